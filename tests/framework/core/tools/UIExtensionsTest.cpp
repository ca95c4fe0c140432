/*
 * Checks the small helpers that change rectangles, images and sprites, walk containers, test a
 * stream for its end, and look up the attributes registered for a class. The interface tests build
 * scene objects through the fixture, set values away from the defaults, call a helper and read the
 * component back. The container and registry tests use no fixture. The attribute registry is
 * static state, so its test clears it at both ends.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/tools/BaseExtension.h"
#include "framework/core/tools/BaseExtensions.h"
#include "framework/core/tools/GameUtil.h"
#include "tests/support/EngineFixture.h"

namespace KavoFramWork {
namespace {

using Engine::RectTransform;
using Engine::Vector2;

class UIExtensions : public TestSupport::EngineFixture {
protected:
    // CreateWith makes the object with a RectTransform as its transform, which is what makes the
    // downcast valid.
    RectTransform& MakeRect(const char* name, Engine::SceneObject* parent = nullptr) {
        auto* object = Engine::SceneObject::CreateWith<RectTransform>(name, parent);
        return static_cast<RectTransform&>(*object->GetTransform());
    }
};

TEST_F(UIExtensions, AnchoredAndScaleSettersChangeOneComponent) {
    RectTransform& rect = MakeRect("panel");
    rect.SetAnchoredPosition({3.0f, 4.0f});
    rect.SetLocalScale({2.0f, 2.0f, 2.0f});
    // The two coordinates differ at each stage, so a setter that overwrote the other one would
    // show: (3, 4) becomes (10, 4), then (10, -6), then (1, 2).
    BaseExtensions::ChangeAnchorPositionX(&rect, 10.0f);
    EXPECT_EQ(rect.GetAnchoredPosition(), Vector2(10.0f, 4.0f));
    BaseExtensions::SetAnchoredPositionY(&rect, -6.0f);
    EXPECT_EQ(rect.GetAnchoredPosition(), Vector2(10.0f, -6.0f));
    BaseExtensions::SetAnchoredPositionX(&rect, 1.0f);
    BaseExtensions::ChangeAnchorPositionY(&rect, 2.0f);
    EXPECT_EQ(rect.GetAnchoredPosition(), Vector2(1.0f, 2.0f));
    BaseExtensions::ChangeScaleY(&rect, 0.5f);
    EXPECT_EQ(rect.GetLocalScale(), (Engine::Vector3{2.0f, 0.5f, 2.0f}));
    // Nothing is compared after the null calls; returning without a crash is the whole check.
    BaseExtensions::ChangeAnchorPositionX(nullptr, 1.0f);
    BaseExtensions::SetAnchoredPositionX(nullptr, 1.0f);
    BaseExtensions::ChangeAnchorPositionY(nullptr, 1.0f);
    BaseExtensions::SetAnchoredPositionY(nullptr, 1.0f);
    BaseExtensions::ChangeScaleY(nullptr, 1.0f);
}

TEST_F(UIExtensions, AlphaIsClampedAndNullSafe) {
    auto* image = MakeRect("image").GetSceneObject()->AddComponent<Engine::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    // Pairs of given and stored alpha: 1.5 is cut to 1, -0.2 is raised to 0, and 0.3 lies in the
    // range and stays.
    for (auto [given, stored] :
         std::vector<std::pair<float, float>>{{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}}) {
        BaseExtensions::SetAlpha(image, given);
        EXPECT_FLOAT_EQ(BaseExtensions::GetAlpha(image), stored) << given;
    }
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.4f);
    BaseExtensions::SetAlpha(nullptr, 0.5f);
    EXPECT_EQ(BaseExtensions::GetAlpha(nullptr), 0.0f);

    // The colour-alpha setters store the value as given.
    BaseExtensions::ChangeColorAlpha(*image, 0.75f);
    EXPECT_EQ(image->GetColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.75f}));
    auto* sprite = Engine::SceneObject::Create("background")->AddComponent<Engine::SpriteRenderer>();
    sprite->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    BaseExtensions::ChangeColorAlpha(*sprite, 0.25f);
    EXPECT_EQ(sprite->GetColor(), (Engine::Color{1.0f, 0.5f, 0.0f, 0.25f}));
}

TEST_F(UIExtensions, RectangleReparentingResetsTheAnchoredPosition) {
    RectTransform& parent = MakeRect("parent");
    RectTransform& child = MakeRect("child");
    // Position and scale start away from zero and one, or the reset could not be told from doing
    // nothing.
    child.SetAnchoredPosition({40.0f, 50.0f});
    child.SetLocalScale({3.0f, 3.0f, 3.0f});
    BaseExtensions::SetParentIdentity(child, &parent);
    EXPECT_EQ(child.GetParent(), &parent);
    EXPECT_EQ(child.GetAnchoredPosition(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(child.GetLocalScale(), (Engine::Vector3{1.0f, 1.0f, 1.0f}));
}

TEST(UIExtensionsWalks, ArraysMapsAndStreams) {
    std::array<int, 3> values{4, 5, 6};
    std::vector<int> seen;
    BaseExtension::ForEach(values, [&seen](int value) { seen.push_back(value); });
    EXPECT_EQ(seen, (std::vector<int>{4, 5, 6}));
    std::vector<std::pair<int, int>> indexed;
    BaseExtension::ForEachNeedIndex(values,
                                    [&indexed](int index, int value) { indexed.emplace_back(index, value); });
    EXPECT_EQ(indexed, (std::vector<std::pair<int, int>>{{0, 4}, {1, 5}, {2, 6}}));
    // Calling an empty std::function throws std::bad_function_call, so the walks have to test the
    // callback before the first element.
    BaseExtension::ForEach(values, std::function<void(int)>());
    BaseExtension::ForEachNeedIndex(values, std::function<void(int, int)>());
    BaseExtensions::Foreach(std::map<int, int>{{1, 2}}, std::function<void(int, int)>());

    std::istringstream reader(std::string("ab", 2));
    EXPECT_FALSE(BaseExtensions::Eof(reader));
    reader.get();
    EXPECT_FALSE(BaseExtensions::Eof(reader));
    reader.get();
    // Both characters are now read but no read has failed, so the stream's own end flag is still
    // clear; Eof has to look ahead to answer true.
    EXPECT_TRUE(BaseExtensions::Eof(reader));
    std::istringstream empty;
    EXPECT_TRUE(BaseExtensions::Eof(empty));
}

struct PathAttribute : TypeAttribute {
    explicit PathAttribute(std::string value) : path(std::move(value)) {}
    std::string path;
};
// Derives from PathAttribute to show that a lookup by the base kind finds it too, while a lookup
// by this kind leaves plain PathAttribute entries out.
struct WindowPathAttribute : PathAttribute {
    using PathAttribute::PathAttribute;
};
struct OtherAttribute : TypeAttribute {};
// Empty classes used only through their type as registry keys; no object of them is made.
struct MainWindow {};
struct ShopWindow {};
struct Plain {};

TEST(TypeAttributes, RegisteredClassesOfAnAttributeKind) {
    TypeAttributeRegistry::Clear();
    TypeAttributeRegistry::Register<MainWindow>(PathAttribute("UI/Main"));
    // A second attribute of the same kind on one class: the lookup below must return the first,
    // UI/Main.
    TypeAttributeRegistry::Register<MainWindow>(PathAttribute("UI/Second"));
    TypeAttributeRegistry::Register<ShopWindow>(WindowPathAttribute("UI/Shop"));
    TypeAttributeRegistry::Register<Plain>(OtherAttribute());
    TypeAttributeRegistry::Register(typeid(Plain), nullptr);

    auto paths = GameUtil::GetAllTypeWithAttribute<PathAttribute>();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths.at(typeid(MainWindow))->path, "UI/Main");
    EXPECT_EQ(paths.at(typeid(ShopWindow))->path, "UI/Shop");
    auto windows = GameUtil::GetAllTypeWithAttribute<WindowPathAttribute>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(windows.contains(typeid(ShopWindow)));
    EXPECT_EQ(GameUtil::GetAllTypeWithAttribute<OtherAttribute>().size(), 1u);
    TypeAttributeRegistry::Clear();
    EXPECT_TRUE(GameUtil::GetAllTypeWithAttribute<PathAttribute>().empty());
}

}  // namespace
}  // namespace KavoFramWork
