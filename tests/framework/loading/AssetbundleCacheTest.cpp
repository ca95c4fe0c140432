/*
 * Checks how long a cached bundle lives. Retain and Release move a reference count, and a release
 * at zero starts a delay of 2 s, after which the manager unloads the bundle unless it was retained
 * again or an asynchronous load still runs. The tests hold the bundle in a Ref, which turns false
 * once the bundle is destroyed, and move game time by stepping frames. Assets loaded through a
 * cache are kept in it and go with the bundle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleBuilder.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Texture2D.h"
#include "framework/loading/AssetbundleCacheManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace KavoFramWork;

class AssetbundleCacheTest : public TestSupport::EngineFixture {
protected:
    // A bundle as it would come from downloaded bytes.
    static Engine::AssetBundle* LoadBundle(const std::string& name) {
        // The assets are added by path, while the tests ask for them by bare name: "a" finds
        // notes/a.txt.
        Engine::AssetBundleBuilder builder(name);
        builder.AddText("notes/a.txt", "first note");
        builder.AddText("notes/b.txt", "second note");
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(builder.Build(bytes, error)) << error;
        return Engine::AssetBundle::LoadFromMemory(std::move(bytes));
    }
    // Steps frames of 1/60 s for the game seconds.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f)); }

    // Initialised after the base fixture, so the runtime is up when the manager is first asked
    // for.
    AssetbundleCacheManager* manager = AssetbundleCacheManager::Instance();
};

TEST_F(AssetbundleCacheTest, AReleasedBundleGoesAfterTheDelayUnlessRetained) {
    Engine::Ref<Engine::AssetBundle> bundle = LoadBundle("pics");
    auto cache = manager->CacheBundle("pics", bundle.Get());
    ASSERT_TRUE(cache);
    EXPECT_EQ(manager->CacheBundle("pics", LoadBundle("other")), cache) << "the stored cache is kept";
    // Names are matched without regard to case, and the bundle pointer finds the same cache.
    EXPECT_EQ(manager->GetBundleCache("PICS"), cache);
    EXPECT_EQ(manager->GetBundleCache(bundle.Get()), cache);

    cache->Retain();
    Engine::Ref<Engine::TextAsset> note = cache->LoadAssetSync<Engine::TextAsset>("a");
    ASSERT_TRUE(note);
    cache->Release();
    // 90 frames, still inside the 2 s delay. The Retain that follows cancels it, so the 4 s after
    // that do no harm.
    StepSeconds(1.5f);
    cache->Retain();
    StepSeconds(4.0f);
    EXPECT_TRUE(bundle) << "retained within the delay";
    EXPECT_EQ(cache->LoadAssetSync<Engine::TextAsset>("a"), note.Get()) << "the cached asset is kept";

    cache->Release();
    // 1.9 s is just short of the delay; 1.2 s more make 3.1 s, past the latest moment at which the
    // bundle may go.
    StepSeconds(1.9f);
    EXPECT_TRUE(bundle);
    StepSeconds(1.2f);
    EXPECT_FALSE(bundle) << "gone 2 to 3 s after the last release";
    EXPECT_FALSE(note) << "its assets go with it";
    EXPECT_EQ(manager->GetBundleCache("pics"), nullptr);
    // The test still holds the cache object after its bundle has gone. It must answer with empty
    // results and not reach into the destroyed bundle.
    EXPECT_EQ(cache->GetBundleName(), "");
    EXPECT_EQ(cache->LoadAssetSync<Engine::TextAsset>("a"), nullptr);
    EXPECT_FALSE(cache->GetAllAssetNames());
}

TEST_F(AssetbundleCacheTest, ABundleStaysWhileAnAsynchronousLoadRuns) {
    Engine::Ref<Engine::AssetBundle> bundle = LoadBundle("async");
    auto cache = std::make_shared<AssetbundleCache>(bundle.Get());  // ticked by hand here
    // The count is already zero, as nothing was retained, yet this release still starts the delay.
    cache->Release();
    StepSeconds(2.5f);
    Engine::TextAsset* loaded = nullptr;
    bool finished = false;
    cache->LoadAssetAsync<Engine::TextAsset>("b", [&](Engine::TextAsset* asset) {
        loaded = asset;
        finished = true;
    });
    // The request is counted within the call, before a frame passes. That count is what holds the
    // release back.
    EXPECT_EQ(cache->asyncLoadAssetsRequestCount(), 1);
    cache->Tick();
    EXPECT_FALSE(cache->shouldRelease()) << "the delay has passed, but the load still runs";
    ASSERT_TRUE(StepUntilInRealTime([&finished] { return finished; }, true));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetText(), "second note");
    EXPECT_EQ(cache->asyncLoadAssetsRequestCount(), 0);
    // The end of the load alone makes the cache ready for release, with no further Tick by hand.
    EXPECT_TRUE(cache->shouldRelease());
}

TEST_F(AssetbundleCacheTest, TheManagerUnloadsOnlyAfterTheAsynchronousLoadEnded) {
    Engine::Ref<Engine::AssetBundle> bundle = LoadBundle("async");
    auto cache = manager->CacheBundle("async", bundle.Get());
    bool finished = false;
    cache->LoadAssetAsync<Engine::TextAsset>("b", [&](Engine::TextAsset*) { finished = true; });
    cache->Release();
    ASSERT_TRUE(StepUntilInRealTime([&finished] { return finished; }, true));
    EXPECT_TRUE(bundle);
    // Longer than the 3 s a released bundle can last at most, counted here from the end of the
    // load.
    StepSeconds(3.2f);
    EXPECT_FALSE(bundle);
    EXPECT_EQ(manager->GetBundleCache("async"), nullptr);
}

TEST_F(AssetbundleCacheTest, ANameCachedUnderAnotherTypeIsLoadedAgainAndKept) {
    Engine::Ref<Engine::AssetBundle> bundle = LoadBundle("types");
    auto cache = manager->CacheBundle("types", bundle.Get());
    Engine::TextAsset* note = cache->LoadAssetSync<Engine::TextAsset>("a");
    ASSERT_NE(note, nullptr);
    // The name exists but is no texture, so the answer is null. This failed try must not push the
    // cached text asset out, as the next line checks.
    EXPECT_EQ(cache->LoadAssetSync<Engine::Texture2D>("a"), nullptr);
    EXPECT_EQ(cache->LoadAssetSync<Engine::TextAsset>("a"), note);
    ASSERT_TRUE(cache->GetAllAssetNames());
    EXPECT_EQ(cache->GetAllAssetNames()->size(), 2u);
    bool called = false;
    cache->LoadAssetAsync<Engine::TextAsset>("a", [&](Engine::TextAsset* asset) {
        called = true;
        EXPECT_EQ(asset, note) << "a cached asset is handed over at once";
    });
    // No frame was stepped, so the callback ran inside the call.
    EXPECT_TRUE(called);
}

TEST_F(AssetbundleCacheTest, ReleaseImmediateDestroysAtZeroUnderTheBundleName) {
    Engine::Ref<Engine::AssetBundle> bundle = LoadBundle("now");
    auto cache = manager->CacheBundle("now", bundle.Get());
    cache->Retain();
    cache->Retain();
    // The count goes from 2 to 1 here and to 0 at the second call, which destroys the bundle with
    // no delay.
    EXPECT_TRUE(manager->ReleaseBundleImmediate(bundle.Get()));
    EXPECT_TRUE(bundle);
    EXPECT_TRUE(manager->ReleaseBundleImmediate(bundle.Get()));
    EXPECT_FALSE(bundle);
    EXPECT_EQ(manager->GetBundleCache("now"), nullptr);
    EXPECT_FALSE(manager->ReleaseBundleImmediate(nullptr));
    EXPECT_EQ(manager->CacheBundle("none", nullptr), nullptr);
    EXPECT_EQ(manager->GetBundleCache(""), nullptr);
}

}  // namespace
