#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Engine;

struct IFirst {
    virtual ~IFirst() = default;
    virtual int First() const = 0;
};

struct ISecond {
    virtual ~ISecond() = default;
    virtual int Second() const = 0;
};

// Interfaces at offsets other than the component's own, in two orders.
class Both : public Component, public IFirst, public ISecond {
public:
    int First() const override { return 1; }
    int Second() const override { return 2; }
};

class SecondFirst : public ISecond, public Component {
public:
    int Second() const override { return 20; }
};

class ComponentCastTest : public TestSupport::EngineFixture {};

// Each type pair is looked up once and then served from the cache: the second round must give
// the same subobjects as dynamic_cast, whichever type was seen first.
TEST_F(ComponentCastTest, CastsMatchDynamicCastForEveryLayoutAndRepeat) {
    SceneObject* object = SceneObject::Create("holder");
    Both* both = object->AddComponent<Both>();
    SecondFirst* second = object->AddComponent<SecondFirst>();
    for (int round = 0; round < 2; ++round) {
        std::vector<ISecond*> seconds;
        object->GetComponents(seconds);
        ASSERT_EQ(seconds.size(), 2u);
        EXPECT_EQ(seconds[0], static_cast<ISecond*>(both));
        EXPECT_EQ(seconds[1], static_cast<ISecond*>(second));
        EXPECT_EQ(seconds[0]->Second() + seconds[1]->Second(), 22);
        EXPECT_EQ(object->GetComponent<IFirst>(), static_cast<IFirst*>(both));
        EXPECT_EQ(ComponentCast::To<Component>(seconds[1]), static_cast<Component*>(second))
            << "back from an interface";
        EXPECT_EQ(ComponentCast::To<IFirst>(static_cast<Component*>(second)), nullptr)
            << "not one of its types";
        EXPECT_EQ(ComponentCast::To<IFirst>(static_cast<Component*>(nullptr)), nullptr);
    }
}

}  // namespace
