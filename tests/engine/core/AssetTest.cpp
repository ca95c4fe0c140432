/*
 * Checks the lifetime of assets through Blob, which counts its own destruction in an int owned by
 * the test. A Ref marks an asset as used but does not keep it alive: destroying the asset frees it
 * and turns the remaining handles null.
 */
#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Engine;

class Blob : public Asset {
public:
    explicit Blob(int* freed) : m_Freed(freed) {}
    ~Blob() override { ++*m_Freed; }

private:
    int* m_Freed;
};

class AssetTest : public TestSupport::EngineFixture {};

TEST_F(AssetTest, HandlesTellUseAndDestroyFrees) {
    int freed = 0;
    Blob* blob = Asset::Create<Blob>(&freed);
    EXPECT_TRUE(blob->IsUnused());
    Ref<Blob> held(blob);
    Ref<Blob> second = held;
    EXPECT_FALSE(blob->IsUnused());
    second.Reset();
    Object::DestroyImmediate(blob);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(GetRuntime().GetService<AssetStore>().GetCount(), 0u);
}

TEST_F(AssetTest, DeferredDestroyAndEndOfRun) {
    int freed = 0;
    Ref<Blob> later(Asset::Create<Blob>(&freed));
    // No handle holds this one, yet it outlives the step and is freed only by Restart.
    Asset::Create<Blob>(&freed);
    Object::Destroy(later.Get());
    EXPECT_NE(later, nullptr);
    Step();
    EXPECT_EQ(later, nullptr);
    EXPECT_EQ(freed, 1);
    Restart();
    EXPECT_EQ(freed, 2);
}

}  // namespace
