/*
 * Checks list, bit-flag, text and transform helpers against small literal inputs, with most
 * attention on arguments out of range. The plain tests need no engine objects, while the last one
 * runs on a fixture because it creates scene objects. Shuffles share the global random generator,
 * so the shuffle test reseeds it before comparing draws.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "framework/core/tools/BaseExtensions.h"
#include "framework/core/tools/BitField.h"
#include "framework/core/tools/ListExtensions.h"
#include "tests/support/EngineFixture.h"

namespace KavoFramWork {
namespace {

TEST(ExtensionsLists, SubListSwapAndCopies) {
    // The last argument is an end index, not a count: a count of 1 from index 2 would give {3},
    // yet that call returns nothing. An end past the list is cut to its size.
    EXPECT_EQ(BaseExtensions::SubList({1, 2, 3}, 1, 5), (std::vector<int>{2, 3}));
    EXPECT_TRUE(BaseExtensions::SubList({1, 2, 3}, 2, 1).empty());
    std::vector<int> list{1, 2, 3};
    // Index 3 is one past the end and -1 lies before the start; either one must leave the whole
    // list untouched.
    ListExtensions::Swap(list, 0, 3);
    ListExtensions::Swap(list, -1, 0);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    ListExtensions::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    BaseExtensions::ListSwap(&list, 0, 3);
    BaseExtensions::ListSwap(nullptr, 0, 1);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

TEST(ExtensionsLists, ShufflesKeepTheElements) {
    std::vector<int> base{4, 7, 9, 11, 13, 2};
    for (unsigned seed : {0u, 1u, 42u}) {
        std::vector<int> a = base;
        std::vector<int> b = base;
        BaseExtensions::DisruptList(a, seed);
        BaseExtensions::DisruptList(b, seed);
        // The order depends on the seed alone, so a caller can reproduce a shuffle.
        EXPECT_EQ(a, b);
        EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), base.begin()));
        std::vector<int> special{4, 7, 9};
        BaseExtensions::DisruptList_Special(special, seed);
        EXPECT_EQ(special.back(), 9);
    }
    std::vector<int> one{5};
    Engine::Random::InitState(3);
    int expected = Engine::Random::Range(0, 1000);
    // Rewinding to the same seed means the later draw equals the expected value only if shuffling
    // one or zero elements draws nothing from the shared generator.
    Engine::Random::InitState(3);
    ListExtensions::RandomList_Shuffle(one);
    std::vector<int> none;
    ListExtensions::RandomList_Shuffle(none);
    EXPECT_EQ(Engine::Random::Range(0, 1000), expected);
    std::vector<int> many = base;
    ListExtensions::RandomList_Shuffle(many);
    EXPECT_TRUE(std::is_permutation(many.begin(), many.end(), base.begin()));
}

TEST(ExtensionsBits, FlagsRoundTrip) {
    // Bits 0 and 2 are set, so the value is 1 + 4 = 5.
    EXPECT_EQ(BitField::ParseToInt({true, false, true}), 5);
    EXPECT_EQ(BitField::ParseToInt({}), 0);
    EXPECT_EQ(BitField::ParseToListBool(5, 3), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(BitField::ParseToListBool(5, 0).empty());
    // 32 flags fill the int including its sign bit, so the value turns negative and must still
    // unpack to the same flags.
    std::vector<bool> full(32, false);
    full[0] = true;
    full[31] = true;
    EXPECT_LT(BitField::ParseToInt(full), 0);
    EXPECT_EQ(BitField::ParseToListBool(BitField::ParseToInt(full), 32), full);
}

TEST(ExtensionsTexts, FormatAndForeach) {
    EXPECT_EQ(BaseExtensions::Format("{0} of {1}", {"3", "5"}), "3 of 5");
    // A placeholder with no matching argument stays in the text as written.
    EXPECT_EQ(BaseExtensions::Format("{2}", {"3"}), "{2}");
    std::map<std::string, int> headers{{"a", 1}, {"b", 2}};
    int sum = 0;
    BaseExtensions::Foreach(headers, [&sum](const std::string&, int value) { sum += value; });
    EXPECT_EQ(sum, 3);
}

class ExtensionsScene : public TestSupport::EngineFixture {};

TEST_F(ExtensionsScene, SettersAndReparenting) {
    auto* parent = Engine::SceneObject::Create("parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    auto* child = Engine::SceneObject::Create("child");
    child->GetTransform()->SetPosition({1, 2, 3});
    BaseExtensions::ChangePositionY(child->GetTransform(), 7);
    EXPECT_EQ(child->GetTransform()->GetPosition(), (Engine::Vector3{1, 7, 3}));
    BaseExtensions::ChangePositionX(nullptr, 1);
    // The child drops its world position (1, 7, 3) and lands on the parent, because its local
    // position is reset.
    BaseExtensions::SetParentIdentity(*child->GetTransform(), parent->GetTransform());
    EXPECT_EQ(child->GetParent(), parent);
    EXPECT_EQ(child->GetTransform()->GetLocalPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(child->GetTransform()->GetPosition(), (Engine::Vector3{10, 0, 0}));
    // The parent's scale of 2 applies to the local offset: 10 + 2 * 1 = 12.
    BaseExtensions::ChangeLocalPositionX(child->GetTransform(), 1);
    EXPECT_EQ(child->GetTransform()->GetPosition(), (Engine::Vector3{12, 0, 0}));
}

}  // namespace
}  // namespace KavoFramWork
