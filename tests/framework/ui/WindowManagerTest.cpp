#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/render/RenderPipeline.h"
#include "framework/core/events/CEventManager.h"
#include "framework/core/tools/CanvasMetrics.h"
#include "tests/framework/ui/WindowFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;
using namespace WindowTestSupport;

class WindowManagerTest : public WindowFixture {
protected:
    int CountBack(const std::string& window) { return Journal::Count(window + ":back"); }
};

// The back key reaches the top window only: the shown window of the highest depth that may
// become top, also while its enter animation locks it; a window in its exit animation is no longer
// top.
TEST_F(WindowManagerTest, TheBackKeyReachesOnlyTheTopWindow) {
    Manager().ShowWindow<NormalA>(false);
    NormalB* b = Manager().ShowWindow<NormalB>(false);
    Manager().ShowWindow<NotTopWindow>(false);
    EXPECT_EQ(Manager().GetCurrentTopWindow(), b);
    PressBack();
    EXPECT_EQ(CountBack("NormalB"), 1);
    EXPECT_EQ(CountBack("NormalA"), 0);
    EXPECT_EQ(CountBack("NotTopWindow"), 0);

    AnimatedWindow* animated = Manager().ShowWindow<AnimatedWindow>(true);
    ASSERT_TRUE(animated->IsLock());
    PressBack();
    EXPECT_EQ(CountBack("AnimatedWindow"), 1);
    animated->FinishEnter();

    int popChecks = 0;
    CEventManager::Instance()->RegistEvent(CEventType::RequestPopManagerCheckImmediately,
                                           EventHandler::From(b, [&](IEventData*) { ++popChecks; }));
    Manager().HideWindow<AnimatedWindow>(true);
    EXPECT_EQ(popChecks, 1);
    EXPECT_EQ(Manager().GetCurrentTopWindow(), b);
    PressBack();
    EXPECT_EQ(CountBack("NormalB"), 2);
    EXPECT_EQ(CountBack("AnimatedWindow"), 1);
}

// With only windows that may not become top shown, nobody hears the back key.
TEST_F(WindowManagerTest, IneligibleWindowsNeverBecomeTop) {
    Manager().ShowWindow<NotTopWindow>(false);
    EXPECT_EQ(Manager().GetCurrentTopWindow(), nullptr);
    PressBack();
    EXPECT_EQ(CountBack("NotTopWindow"), 0);
    EXPECT_EQ(Manager().GetShownWindowCount(), 1);
    EXPECT_EQ(Manager().GetShownWindowCount(UIWindowType::Top), 1);
    EXPECT_EQ(Manager().GetShownWindowCount(UIWindowType::Normal), 0);
}

// Hide-all hides the windows of every layer, those of the Fixed layer only when asked, without
// events or popup checks.
TEST_F(WindowManagerTest, HideAllHidesFixedWindowsOnlyWhenAskedAndQuietly) {
    FixedWindow* fixed = Manager().ShowWindow<FixedWindow>(false);
    NormalA* normal = Manager().ShowWindow<NormalA>(false);
    int events = 0;
    Manager().AddOnWindowHideImmediate(UIManager::WindowEvent::Handler::From([&](BaseWindow*) { ++events; }));
    CEventManager::Instance()->RegistEvent(CEventType::RequestPopManagerCheckImmediately,
                                           EventHandler::From(normal, [&](IEventData*) { ++events; }));
    Manager().HideAllWindow(false);
    EXPECT_FALSE(normal->GetSceneObject()->GetActiveSelf());
    EXPECT_EQ(Journal::Count("NormalA:hidden"), 1);
    EXPECT_TRUE(fixed->GetSceneObject()->GetActiveSelf());
    EXPECT_TRUE(Manager().IsWindowShown<FixedWindow>());
    EXPECT_EQ(Journal::Count("FixedWindow:hidden"), 0);

    Manager().HideAllWindow(true);
    EXPECT_FALSE(fixed->GetSceneObject()->GetActiveSelf());
    EXPECT_EQ(Journal::Count("FixedWindow:hidden"), 1);
    EXPECT_EQ(Journal::Count("NormalA:hidden"), 1);
    EXPECT_FALSE(Manager().GetAllShownWindows().has_value());
    EXPECT_EQ(events, 0);
}

// A hook that hides another shown window during hide-all leaves that window's steps to its own hide.
TEST_F(WindowManagerTest, HideAllRunsEachHideOnceWhenAHookHidesAnotherWindow) {
    Manager().ShowWindow<HookedPlainWindow>(false);
    NormalA* normal = Manager().ShowWindow<NormalA>(false);
    HookedWindow::hookStep = "BeforeHide";
    HookedWindow::hook = [] { Manager().HideWindow<NormalA>(false); };
    Manager().HideAllWindow(true);
    HookedWindow::hook = nullptr;
    EXPECT_FALSE(normal->GetSceneObject()->GetActiveSelf());
    EXPECT_EQ(Journal::Count("NormalA:hidden"), 1);
    EXPECT_EQ(Journal::Count("HookedPlainWindow:AfterHide"), 1);
    EXPECT_FALSE(Manager().GetAllShownWindows().has_value());
}

// Destroy-all spares dontDestroy windows; a destroyed window comes back from its template.
TEST_F(WindowManagerTest, DestroyAndDestroyAll) {
    {
        TestSupport::LogCapture log;
        Manager().DestroyWindow<NormalB>();
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                                 "the window is not exist, can't destroy it! window = NormalB"));
    }
    Engine::Ref<NormalA> normal = Manager().ShowWindow<NormalA>(false);
    Engine::Ref<KeptWindow> kept = Manager().ShowWindow<KeptWindow>(false);
    Engine::Ref<FixedWindow> fixed = Manager().PreLoadWindow<FixedWindow>();
    std::vector<std::string> destroyed;
    Manager().AddOnWindowDestroyImmediate(UIManager::WindowEvent::Handler::From(
        [&](BaseWindow* window) { destroyed.push_back(TypeName::Short(typeid(*window))); }));
    Manager().DestroyAllWindow();
    Step();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"NormalA", "FixedWindow"}));
    EXPECT_FALSE(normal);
    EXPECT_FALSE(fixed);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(Manager().IsWindowShown<KeptWindow>());
    EXPECT_FALSE(Manager().IsWindowShown<NormalA>());

    NormalA* again = Manager().ShowWindow<NormalA>(false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Journal::Count("NormalA:show"), 2);
}

// GetWindow creates and shows when asked to create; preload leaves a window hidden with its depth.
TEST_F(WindowManagerTest, GetAndPreload) {
    EXPECT_EQ(Manager().GetWindow<NormalA>(false, true), nullptr);
    NormalA* a = Manager().GetWindow<NormalA>(true, false);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(Manager().IsWindowShown<NormalA>());

    NormalB* b = Manager().PreLoadWindow<NormalB>();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->GetSceneObject()->GetActiveSelf());
    EXPECT_FALSE(Manager().IsWindowShown<NormalB>());
    EXPECT_EQ(b->MinPanelDepth(), 102);
    EXPECT_EQ(Journal::Count("NormalB:show"), 0);
    EXPECT_EQ(Manager().GetWindow<NormalB>(false, false), b);
    EXPECT_FALSE(Manager().IsWindowShown<NormalB>());
    EXPECT_EQ(Manager().GetWindow<NormalB>(false, true), b);
    EXPECT_TRUE(Manager().IsWindowShown<NormalB>());
    EXPECT_EQ(Manager().PreLoadWindow<NormalB>(), b);
    EXPECT_TRUE(b->GetSceneObject()->GetActiveSelf());
}

// Hide-and-destroy destroys a shown window a frame after it hid, and leaves a hidden one alone.
TEST_F(WindowManagerTest, HideAndDestroy) {
    Engine::Ref<NormalA> a = Manager().ShowWindow<NormalA>(false);
    Engine::Ref<NormalB> b = Manager().PreLoadWindow<NormalB>();
    Manager().HideWindowAndDestroy<NormalA>();
    Manager().HideWindowAndDestroy<NormalB>();
    EXPECT_TRUE(a);
    Step(2);
    EXPECT_FALSE(a);
    EXPECT_EQ(Manager().GetWindow<NormalA>(false, false), nullptr);
    EXPECT_TRUE(b);
}

TEST_F(WindowManagerTest, AClassWithoutATemplatePathIsNotCreated) {
    TestSupport::LogCapture log;
    EXPECT_EQ(Manager().ShowWindow<NoPathWindow>(false), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "can't get windowPrefabPath from Attribute! windowId = NoPathWindow"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "CreateWindow() failed! window = NoPathWindow"));
    EXPECT_EQ(Manager().ShowWindow(nullptr), nullptr);
}

// The manager loads the UI root from its template when the scene has none, finds its UI camera and
// hands both to the canvas tools.
TEST_F(WindowManagerTest, TheUIRootComesFromItsTemplate) {
    UIManager& manager = Manager();
    ASSERT_NE(manager.uiRootTrans(), nullptr);
    EXPECT_EQ(manager.uiRootTrans()->GetName(), "UI Root");
    ASSERT_NE(manager.uiCamera(), nullptr);
    ASSERT_NE(manager.uiCamera()->currentCamera(), nullptr);
    EXPECT_EQ(CanvasMetrics::GetUICamera(), manager.uiCamera()->currentCamera());
    EXPECT_EQ(CanvasMetrics::GetRootCanvas(), manager.Root());
    Step();
    EXPECT_EQ(manager.GetCanvasActiveSize(), (Engine::Vector2{1080, 1920}));
    EXPECT_EQ(manager.GetCanvasDesignResolution(), (Engine::Vector2{1080, 1920}));

    // Headless runs draw only when asked; this test watches every frame's drawing.
    Engine::RenderPipeline::Get().SetDrawEveryFrame(true);
    int preRenders = 0;
    manager.uiCamera()->AddPreRenderCallback(UICamera::PreRenderHandler::From([&](UICamera* camera) {
        EXPECT_EQ(camera, manager.uiCamera());
        ++preRenders;
    }));
    Step(2);
    EXPECT_EQ(preRenders, 2);

    // The off-screen copy: drawn into a texture of the screen's size, handed out after drawing.
    Engine::RenderTexture* handed = nullptr;
    manager.uiCamera()->AddPostprocessCallback(
        UICamera::PostprocessHandler::From([&](Engine::RenderTexture* texture) { handed = texture; }));
    manager.uiCamera()->SetUsePostprocessRT(true);
    Step();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->GetWidth(), 1080);
    EXPECT_EQ(manager.uiCamera()->currentCamera()->GetTargetTexture(), handed);
    manager.uiCamera()->SetUsePostprocessRT(false);
    EXPECT_EQ(manager.uiCamera()->currentCamera()->GetTargetTexture(), nullptr);
}

// Windows that already sit under the UI root are taken in at start: registered under their layer
// root with their transforms kept, given their depth when active, but not shown.
TEST_F(WindowManagerTest, WindowsUnderTheRootAreTakenInAtStart) {
    Engine::SceneObject* root =
        Engine::Resources::Load<Engine::Template>("UI/Prefabs/UI Root")->Instantiate();
    root->SetName("UI Root");
    Engine::SceneObject* canvas = root->FindChild("Canvas");
    Engine::SceneObject* placed =
        Engine::Resources::Load<Engine::Template>("UI/Prefabs/Test/Plain")->Instantiate(canvas);
    placed->GetTransform()->SetLocalPosition({10, 20, 0});
    auto* window = placed->AddComponent<NormalA>();

    UIManager& manager = Manager();
    EXPECT_EQ(manager.uiRootTrans(), root);
    EXPECT_EQ(manager.GetWindow(&WindowClass::Of<NormalA>()), window);
    EXPECT_FALSE(manager.IsWindowShown<NormalA>());
    EXPECT_EQ(window->MinPanelDepth(), 101);
    EXPECT_EQ(placed->GetParent()->GetName(), "NormalRoot");
    EXPECT_EQ(placed->GetTransform()->GetLocalPosition(), (Engine::Vector3{10, 20, 0}));
    EXPECT_EQ(Journal::Count("NormalA:show"), 0);
}

// Without a UI root template the start-up stops with its error, logged.
TEST_F(WindowManagerTest, NoUIRootIsAnError) {
    GetRuntime().GetService<Engine::ResourceStore>().SetRoot(Folder().Path().string());
    TestSupport::LogCapture log;
    UIManager::Instance();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UIManager : Can not find UIRoot!"));
}

// A shown window destroyed outside the manager counts as missing: the next show makes a new one.
TEST_F(WindowManagerTest, AWindowDestroyedElsewhereIsMadeAgain) {
    NormalA* first = Manager().ShowWindow<NormalA>(false);
    Engine::Object::DestroyImmediate(first->GetSceneObject());
    NormalA* second = Manager().ShowWindow<NormalA>(false);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Manager().IsWindowShown<NormalA>());
    EXPECT_EQ(Journal::Count("NormalA:show"), 2);
}

// A window's own canvas places it as a root canvas while it is made without a parent; on a screen
// whose scale is not 1 it must still fill its layer once it is under it.
TEST_F(WindowManagerTest, AWindowFillsTheCanvasOnAScreenOfAnotherScale) {
    SetScreen(540, 960);
    Step();
    Manager().ShowWindow<NormalA>(false);
    Step();
    auto* rect =
        static_cast<Engine::RectTransform*>(Manager().GetWindow<NormalA>(false, false)->GetTransform());
    const Engine::Vector2 canvas = Manager().GetCanvasActiveSize();
    EXPECT_FLOAT_EQ(rect->GetRect().width, canvas.x);
    EXPECT_FLOAT_EQ(rect->GetRect().height, canvas.y);
    EXPECT_FLOAT_EQ(canvas.x, 1080.0f);
}

}  // namespace
