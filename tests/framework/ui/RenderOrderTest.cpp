#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "framework/ui/IRenderOrder.h"
#include "framework/ui/StaticToolRenderOrder.h"
#include "framework/ui/UIAdaptor.h"
#include "framework/ui/UICanvasRenderOrder.h"
#include "framework/ui/UIEventListener.h"
#include "tests/framework/ui/WindowFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;
using namespace WindowTestSupport;
using Engine::SceneObject;

class RenderOrderTest : public WindowFixture {
protected:
    static int Order(BaseWindow* window, const char* child) {
        return window->GetSceneObject()
            ->FindChild(child)
            ->GetComponent<Engine::Canvas>()
            ->GetSortingOrderValue();
    }
    static int CountChildren(SceneObject* object, const std::string& name) {
        int count = 0;
        object->Walk([&](SceneObject& each) {
            count += each.GetName() == name ? 1 : 0;
            return true;
        });
        return count;
    }
};

// A window that sets nothing lives in the Normal layer above its base depth, without a mask, and
// may become the top window.
TEST_F(RenderOrderTest, AWindowThatSetsNothingIsANormalWindow) {
    UIWindowProperty defaults;
    EXPECT_EQ(defaults.bgMaskColor, (Engine::Color{0, 0, 0, 0.8f}));
    EXPECT_FALSE(defaults.dontDestroy);
    EXPECT_TRUE(defaults.removeTemplateCacheWhenDestroyed);

    LifecycleWindow* window = Manager().ShowWindow<LifecycleWindow>(false);
    EXPECT_EQ(window->WindowProperty().windowType, UIWindowType::Normal);
    EXPECT_EQ(window->MinPanelDepth(), 101);
    EXPECT_EQ(window->PanelCanvas()->GetSortingOrderValue(), 101);
    EXPECT_FALSE(window->HasColliderBg());
    EXPECT_EQ(Manager().GetCurrentTopWindow(), window);
    SceneObject* root = window->GetSceneObject()->GetParent();
    EXPECT_EQ(root->GetName(), "NormalRoot");
    EXPECT_EQ(root->GetParent(), Manager().Root()->GetSceneObject());
    auto* rootRect = static_cast<Engine::RectTransform*>(root->GetTransform());
    EXPECT_EQ(rootRect->GetOffsetMin(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(rootRect->GetOffsetMax(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(rootRect->GetAnchorMax(), (Engine::Vector2{1, 1}));
    EXPECT_EQ(window->GetTransform()->GetLocalScale(), (Engine::Vector3{1, 1, 1}));
}

// The first popup goes one above the layer's base; its render-order parts follow its canvas in the
// order they were authored with (5, -2, 0). A popup shown over it goes one above its highest order.
TEST_F(RenderOrderTest, PopupsStackAboveTheHighestOrderOfTheLayer) {
    OrderedPopup* first = Manager().ShowWindow<OrderedPopup>(false);
    EXPECT_EQ(first->MinPanelDepth(), 301);
    EXPECT_EQ(first->PanelCanvas()->GetSortingOrderValue(), 301);
    EXPECT_EQ(Order(first, "MinusTwo"), 302);
    EXPECT_EQ(Order(first, "Zero"), 303);
    EXPECT_EQ(Order(first, "Five"), 304);
    EXPECT_EQ(StaticToolRenderOrder::GetTargetMaxPanelDepth(first->GetSceneObject(), true), 304);

    PlainPopup* second = Manager().ShowWindow<PlainPopup>(false);
    EXPECT_EQ(second->MinPanelDepth(), 305);
    EXPECT_EQ(Manager().GetCurrentTopWindow(), second);
}

// After both hide a show starts again at the base; the other is then re-numbered above it, with the
// same relative orders as before.
TEST_F(RenderOrderTest, ShowingIntoAChangedLayerRenumbers) {
    OrderedPopup* ordered = Manager().ShowWindow<OrderedPopup>(false);
    PlainPopup* plain = Manager().ShowWindow<PlainPopup>(false);
    Manager().HideWindow<OrderedPopup>(false);
    Manager().HideWindow<PlainPopup>(false);

    Manager().ShowWindow<PlainPopup>(false);
    EXPECT_EQ(plain->MinPanelDepth(), 301);
    EXPECT_EQ(plain->PanelCanvas()->GetSortingOrderValue(), 301);
    Manager().ShowWindow<OrderedPopup>(false);
    EXPECT_EQ(ordered->MinPanelDepth(), 302);
    EXPECT_EQ(Order(ordered, "MinusTwo"), 303);
    EXPECT_EQ(Order(ordered, "Zero"), 304);
    EXPECT_EQ(Order(ordered, "Five"), 305);
}

// A window shown again into an unchanged layer keeps its depth and is not re-numbered.
TEST_F(RenderOrderTest, AnUnchangedLayerIsNotRenumbered) {
    OrderedPopup* ordered = Manager().ShowWindow<OrderedPopup>(false);
    Manager().HideWindow<OrderedPopup>(false);
    ordered->GetSceneObject()->FindChild("Five")->GetComponent<UICanvasRenderOrder>()->SetSortingOrder(999);
    Manager().ShowWindow<OrderedPopup>(false);
    EXPECT_EQ(ordered->MinPanelDepth(), 301);
    EXPECT_EQ(Order(ordered, "Five"), 999);
    // Re-numbering on purpose restores the authored order.
    StaticToolRenderOrder::ReCalcRenderOrder(ordered);
    EXPECT_EQ(Order(ordered, "Five"), 304);
}

// "_WindowBg" is made once, as the first child of the window's lowest canvas, in the mask colour,
// and taken over by the window; later shows find it again.
TEST_F(RenderOrderTest, TheBackgroundMaskIsMadeOnce) {
    BlackMaskWindow* window = Manager().ShowWindow<BlackMaskWindow>(false);
    SceneObject* mask = window->GetSceneObject()->GetChild(0);
    EXPECT_EQ(mask->GetName(), "_WindowBg");
    ASSERT_NE(window->BgMask(), nullptr);
    EXPECT_EQ(window->BgMask()->GetSceneObject(), mask);
    EXPECT_EQ(window->BgMask()->GetColor(), (Engine::Color{0, 0, 0, 0.8f}));
    auto* rect = static_cast<Engine::RectTransform*>(mask->GetTransform());
    EXPECT_EQ(rect->GetRect().Size(), (Engine::Vector2{1080, 1920}));

    Manager().HideWindow<BlackMaskWindow>(false);
    Manager().ShowWindow<BlackMaskWindow>(false);
    EXPECT_EQ(CountChildren(window->GetSceneObject(), "_WindowBg"), 1);
    EXPECT_EQ(Journal::Count("BlackMaskWindow:addmask"), 1);
    bool isNew = true;
    EXPECT_EQ(StaticToolRenderOrder::AddBgColliderToTarget(window->GetSceneObject(), false, isNew, {}), mask);
    EXPECT_FALSE(isNew);

    ClearMaskWindow* clear = Manager().ShowWindow<ClearMaskWindow>(false);
    EXPECT_EQ(clear->BgMask()->GetColor().a, 0.0f);
}

// A template that brings its own "_WindowBg" keeps it unwired; a window without a canvas gets its
// mask as its own first child, after a warning.
TEST_F(RenderOrderTest, PresetAndCanvaslessMasks) {
    PresetBgWindow* preset = Manager().ShowWindow<PresetBgWindow>(false);
    EXPECT_FALSE(preset->HasColliderBg());
    Manager().HideWindow<PresetBgWindow>(false);
    Manager().ShowWindow<PresetBgWindow>(false);
    EXPECT_EQ(CountChildren(preset->GetSceneObject(), "_WindowBg"), 1);
    EXPECT_EQ(Journal::Count("PresetBgWindow:addmask"), 0);

    TestSupport::LogCapture log;
    NoCanvasWindow* bare = Manager().ShowWindow<NoCanvasWindow>(false);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Warning, "can not find Canvas on window, window = NoCanvasWindow"));
    EXPECT_EQ(bare->GetSceneObject()->GetChild(0)->GetName(), "_WindowBg");
    EXPECT_TRUE(bare->HasColliderBg());
}

// A tap on the mask reaches the window's hook and leaves the window open.
TEST_F(RenderOrderTest, AMaskClickDoesNotCloseTheWindow) {
    Manager().ShowWindow<BlackMaskWindow>(false);
    Step();
    Press({100, 100});
    Release({100, 100});
    EXPECT_EQ(Journal::Count("BlackMaskWindow:bgclick"), 1);
    EXPECT_TRUE(Manager().IsWindowShown<BlackMaskWindow>());
    // The panel in the middle is not the mask.
    Press({540, 960});
    Release({540, 960});
    EXPECT_EQ(Journal::Count("BlackMaskWindow:bgclick"), 1);
}

TEST_F(RenderOrderTest, SceneToolsOnPlainObjects) {
    SceneObject* root = SceneObject::CreateWith<Engine::RectTransform>("root");
    SceneObject* a = SceneObject::CreateWith<Engine::RectTransform>("a", root);
    SceneObject* b = SceneObject::CreateWith<Engine::RectTransform>("b", root);
    SceneObject* deep = SceneObject::CreateWith<Engine::RectTransform>("target", a);
    SceneObject* shallow = SceneObject::CreateWith<Engine::RectTransform>("target", b);
    SceneObject::CreateWith<Engine::RectTransform>("leaf", deep);
    EXPECT_EQ(StaticToolRenderOrder::GetTargetMaxPanelDepth(root, true), -1);
    EXPECT_EQ(StaticToolRenderOrder::GetTargetMaxPanelDepth(nullptr, true), -1);
    // Depth first: a's subtree is searched before b.
    EXPECT_EQ(StaticToolRenderOrder::FindDeepChild(root, "target"), deep->GetTransform());
    EXPECT_EQ(StaticToolRenderOrder::FindDeepChild(root, "b/target"), shallow->GetTransform());
    EXPECT_EQ(StaticToolRenderOrder::FindDeepChild(root, "leaf")->GetSceneObject()->GetParent(), deep);
    EXPECT_EQ(StaticToolRenderOrder::FindDeepChild(root, ""), nullptr);

    b->GetTransform()->SetLocalScale({3, 3, 3});
    b->GetTransform()->SetLocalPosition({5, 5, 0});
    root->SetLayer(5);
    StaticToolRenderOrder::AddChildToTarget(deep->GetTransform(), b->GetTransform(), true, true);
    EXPECT_EQ(b->GetParent(), deep);
    EXPECT_EQ(b->GetTransform()->GetLocalScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(b->GetTransform()->GetLocalPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(shallow->GetLayer(), deep->GetLayer());

    // Parts with no canvas of their own read 0; a canvas part keeps its first order as its original.
    auto* canvas = a->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(7);
    auto* part = a->AddComponent<UICanvasRenderOrder>();
    canvas->SetSortingOrder(9);
    EXPECT_EQ(part->originalValue(), 7);
    EXPECT_EQ(part->sortingOrder(), 9);
    auto* lonely = b->AddComponent<UICanvasRenderOrder>();
    EXPECT_EQ(lonely->sortingOrder(), 0);
    EXPECT_EQ(StaticToolRenderOrder::GetTargetMaxPanelDepth(root, true), 9);
}

// The canvas scaler fits the width of a narrower screen and the height of a wider or equal one.
TEST_F(RenderOrderTest, TheAdaptorMatchesByAspect) {
    struct Case {
        int width;
        int height;
        float match;
    };
    Engine::Canvas* canvas = MakeCanvas("Adapted", 0.5f);
    auto* scaler = canvas->GetComponent<Engine::CanvasScaler>();
    canvas->GetSceneObject()->AddComponent<UIAdaptor>();
    for (Case c : {Case{1080, 2340, 0.0f}, Case{1536, 2048, 1.0f}, Case{1080, 1920, 1.0f},
                   Case{720, 1280, 1.0f}, Case{1000, 1920, 0.0f}}) {
        SetScreen(c.width, c.height);
        Step();
        EXPECT_EQ(scaler->GetMatchWidthOrHeight(), c.match) << c.width << " x " << c.height;
    }
}

// A press and release over a relay with only its click callback set reach that callback once.
TEST_F(RenderOrderTest, TheRelayCallsOnlyWhatIsSet) {
    Engine::Canvas* canvas = MakeCanvas();
    Engine::Image* image =
        MakeImage("button", canvas->GetSceneObject(), {0, 0}, {400, 400}, Engine::Color::White());
    int clicks = 0;
    UIEventListener* relay = UIEventListener::Get(image->GetSceneObject());
    EXPECT_EQ(UIEventListener::Get(image->GetSceneObject()), relay);
    EXPECT_EQ(UIEventListener::Get(nullptr), nullptr);
    relay->onClick = [&](SceneObject* go, Engine::PointerEventData&) {
        EXPECT_EQ(go, image->GetSceneObject());
        ++clicks;
    };
    Step();
    Press({540, 960});
    Release({540, 960});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
