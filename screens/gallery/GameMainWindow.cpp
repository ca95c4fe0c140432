/*
 * Hosts the home screen's pages and swaps them as the user taps the bottom bar. OnInit collects
 * the children of the scale root, then OnInitEnd measures the canvas, insets the root and fills
 * dic_panel, where the later methods find a page through GetPanel. m_curSelectNavigate names the
 * page that receives the window's own show and hide calls. Taps arrive through a subscription held
 * from OnBeforeShow to OnBeforeHide, and a page change either switches at once or slides both
 * pages across the canvas.
 */
#include "screens/gallery/GameMainWindow.h"

#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/PopManager.h"
#include "framework/ui/UIConst.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "screens/flow/PopWindowShowCtrl.h"
#include "screens/gallery/NavigateWindow.h"

namespace PelkoParade::UI {

using KavoFramWork::UIManager;
using KestinGame::GameResponse;

namespace {

// The constant exists so that the call runs during static initialisation; its value is not read
// here.
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<GameMainWindow>("UI/Prefabs/GameMainView/GameMainWindow");

// BuildPanels looks for a page for these types alone, in this order; a type left out gets no page,
// and ChangeSelectPanel then returns false for it.
constexpr GameMainWindowNavigateType kNavigateTypes[] = {GameMainWindowNavigateType::Gallery,
                                                         GameMainWindowNavigateType::Mine};

void SetPopMenuActive(bool active) {
    if (auto* pops = KavoFramWork::PopManager::Instance()) {
        pops->SetActive(KavoFramWork::PopWindowScene::Menu, active);
    }
}

}  // namespace

void GameMainWindow::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Normal;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

// Without the scale root allPanels stays empty, so GetPanel gives null for every type and the
// callers skip their page work.
void GameMainWindow::OnInit() {
    _scaleRoot = BindField<Engine::RectTransform>("ScaleRoot");
    if (!_scaleRoot) {
        return;
    }
    Engine::SceneObject* pages = _scaleRoot->GetSceneObject();
    for (std::size_t i = 0; i < pages->GetChildCount(); ++i) {
        allPanels.emplace_back(pages->GetChild(i));
    }
}

void GameMainWindow::OnInitEnd() {
    // Set before BuildPanels, so a page can already reach the window through instance() in its
    // PanelInit.
    s_instance = this;
    canvasSize = UIManager::Instance()->GetCanvasActiveSize();
    AdaptSafeArea();
    PopWindowShowCtrl::Instance()->OnGameMainInit();
    BuildPanels();
}

void GameMainWindow::AdaptSafeArea() {
    // The inset is subtracted from the current offset, so a second run would add to the first:
    // with a drop of 60, the top would go from 0 to -60 and then to -120. The flag keeps it to one
    // run.
    if (haveAdapt || !_scaleRoot) {
        return;
    }
    haveAdapt = true;
    auto& rect = static_cast<Engine::RectTransform&>(*GetSceneObject()->GetTransform());
    const float drop = KavoFramWork::GameUtil::GetSafeAreaToUIMoveLow_FullCanvasSize(rect);
    _scaleRoot->SetOffsetMax(_scaleRoot->GetOffsetMax() - Engine::Vector2{0.0f, drop});
}

void GameMainWindow::BuildPanels() {
    dic_panel.clear();
    for (GameMainWindowNavigateType type : kNavigateTypes) {
        // The first child that answers the type wins, so the order of the children in the template
        // matters. The page is stored before its PanelInit, which can therefore find itself
        // through GetPanel, but the page of a later type is not there yet.
        for (const Engine::Ref<Engine::SceneObject>& object : allPanels) {
            IGameMainPanel* panel = object ? object->GetComponent<IGameMainPanel>() : nullptr;
            if (panel != nullptr && panel->GetGameMainPanelType() == type) {
                dic_panel[type] = panel;
                panel->PanelInit();
                panel->OnPanelInitEnd();
                break;
            }
        }
    }
    // Hiding waits for a second pass, so the init calls of all stored pages are over before the
    // selected one is switched on.
    for (auto& [type, panel] : dic_panel) {
        panel->GetPanelObject()->SetActive(false);
    }
    if (IGameMainPanel* current = GetPanel(m_curSelectNavigate)) {
        current->GetPanelObject()->SetActive(true);
        PlaceAtZero(*current);
    }
}

IGameMainPanel* GameMainWindow::GetPanel(GameMainWindowNavigateType type) const {
    auto found = dic_panel.find(type);
    return found == dic_panel.end() ? nullptr : found->second;
}

// Also undoes an earlier slide: a page that left towards the left on a canvas 1080 wide still
// rests at x -1080 and would otherwise be shown out of view.
void GameMainWindow::PlaceAtZero(IGameMainPanel& panel) {
    panel.GetPanelObject()->GetTransform()->SetLocalPosition(Engine::Vector3::Zero());
}

bool GameMainWindow::ChangeSelectPanel(GameMainWindowNavigateType navi, std::function<void()> onFinished,
                                       bool playAnimation, float durationTime) {
    if (navi == m_curSelectNavigate) {
        if (onFinished) {
            onFinished();
        }
        return true;
    }
    IGameMainPanel* newPanel = GetPanel(navi);
    // Tested before any state changes, so a failed request leaves the selection and the visible
    // page as they were.
    if (newPanel == nullptr) {
        return false;
    }
    IGameMainPanel* oldPanel = GetPanel(m_curSelectNavigate);
    // Must be worked out before m_curSelectNavigate is overwritten. A higher enum value counts as
    // lying to the right.
    const bool forward = static_cast<int>(navi) > static_cast<int>(m_curSelectNavigate);
    preSelectNavigate = m_curSelectNavigate;
    // The selection moves on before the page callbacks run and before a slide ends, so
    // curSelectNavigate() already gives the new type inside them.
    m_curSelectNavigate = navi;
    if (playAnimation && oldPanel != nullptr) {
        ChangeWithAnimation(*oldPanel, *newPanel, forward, std::move(onFinished), durationTime);
        return true;
    }
    // The old page leaves completely before the new one gets its first call. OnBeforeHide still
    // sees an active object, OnAfterHide an inactive one.
    if (oldPanel != nullptr) {
        oldPanel->OnBeforeHide();
        oldPanel->GetPanelObject()->SetActive(false);
        oldPanel->OnAfterHide();
    }
    newPanel->OnBeforeShow();
    newPanel->GetPanelObject()->SetActive(true);
    PlaceAtZero(*newPanel);
    newPanel->OnAfterShow();
    return true;
}

// Both pages are active while they slide. Forward on a canvas 1080 wide, the new page goes from x
// 1080 to 0 and the old one from 0 to -1080; backward, the signs swap. The new page gets
// OnAfterShow before the slide starts, while the hide calls of the old page wait for its end.
void GameMainWindow::ChangeWithAnimation(IGameMainPanel& oldPanel, IGameMainPanel& newPanel, bool forward,
                                         std::function<void()> onFinished, float durationTime) {
    m_OnPanelChangeAnimation = true;
    newPanel.OnBeforeShow();
    newPanel.GetPanelObject()->SetActive(true);
    newPanel.OnAfterShow();
    const float width = canvasSize.x;
    Engine::Transform* incoming = newPanel.GetPanelObject()->GetTransform();
    Engine::Transform* outgoing = oldPanel.GetPanelObject()->GetTransform();
    incoming->SetLocalPosition({forward ? width : -width, 0.0f, 0.0f});
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.SetTarget(GetSceneObject());
    sequence.Join(Engine::Tweens::LocalMoveX(incoming, 0.0f, durationTime));
    sequence.Join(Engine::Tweens::LocalMoveX(outgoing, forward ? -width : width, durationTime));
    Engine::Ref<GameMainWindow> self(this);
    IGameMainPanel* leaving = &oldPanel;
    sequence.OnComplete([self, leaving, onFinished] {
        // The window may be gone when the sequence completes. The raw page pointer is used only
        // after this test.
        if (!self) {
            return;
        }
        leaving->OnBeforeHide();
        leaving->GetPanelObject()->SetActive(false);
        leaving->OnAfterHide();
        // Cleared before the callback, so onFinished sees the change as over and may start
        // another.
        self->m_OnPanelChangeAnimation = false;
        if (onFinished) {
            onFinished();
        }
    });
}

void GameMainWindow::OnUserClickNavigate(const std::shared_ptr<KestinGame::UserClickNavigateArgs>& arg) {
    if (!arg) {
        return;
    }
    // A tap on another tab switches without animation, so the duration passed here has no effect.
    // A tap on the current tab sends its page to the top instead.
    if (arg->type != m_curSelectNavigate) {
        ChangeSelectPanel(arg->type, nullptr, false, kPageChangeSeconds);
        return;
    }
    if (IGameMainPanel* current = GetPanel(m_curSelectNavigate)) {
        current->SetToTop();
    }
    Engine::Log::Info("User Click Same Navigate ----> " + std::to_string(static_cast<int>(arg->type)));
}

Engine::RectTransform* GameMainWindow::GetBottomMenuRt() const {
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    auto* navigate = manager != nullptr ? manager->GetWindow<NavigateWindow>(false, false) : nullptr;
    return navigate != nullptr ? navigate->BottomSpawn() : nullptr;
}

// Reads the bar's rectangle at each call, so the result can change once the navigation window
// exists; callers should not keep an early value.
float GameMainWindow::GetBottomMenuHeight() const {
    Engine::RectTransform* bar = GetBottomMenuRt();
    return bar != nullptr ? bar->GetRect().height : KavoFramWork::UIConst::navigateHeight;
}

void GameMainWindow::SetRedPoint(GameMainWindowNavigateType panelType, bool needShowRedPoint,
                                 bool checkNotSelceting) {
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    auto* navigate = manager != nullptr ? manager->GetWindow<NavigateWindow>(false, false) : nullptr;
    NavigateItem* item = navigate != nullptr ? navigate->GetNavigateItem(panelType) : nullptr;
    if (item == nullptr) {
        return;
    }
    // The dot is set either way, so a call with needShowRedPoint false clears an earlier one. With
    // checkNotSelceting, a request for the current page hides the dot as well.
    if (needShowRedPoint && (!checkNotSelceting || panelType != m_curSelectNavigate)) {
        item->ShowRedPoint();
    } else {
        item->HideRedPoint();
    }
}

void GameMainWindow::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    SetPopMenuActive(true);
    UIManager::Instance()->ShowWindow<NavigateWindow>();
    if (IGameMainPanel* current = GetPanel(m_curSelectNavigate)) {
        current->OnBeforeShow();
    }
    // Subscribed last, after the page's OnBeforeShow. The handle is kept because OnBeforeHide ends
    // the subscription through it.
    m_NavigateClick = GameResponse::UI::onUserClickNavigate.Subscribe(
        this,
        [this](const std::shared_ptr<KestinGame::UserClickNavigateArgs>& arg) { OnUserClickNavigate(arg); });
}

void GameMainWindow::OnAfterShow(const KavoFramWork::UIWindowContextPtr&) {
    if (IGameMainPanel* current = GetPanel(m_curSelectNavigate)) {
        current->OnAfterShow();
    }
    // Raised after the page's own OnAfterShow, so listeners find that call done.
    KestinGame::UIBridge::OnGameViewAfterShow.Invoke();
}

void GameMainWindow::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    SetPopMenuActive(false);
    UIManager::Instance()->HideWindow<NavigateWindow>(true);
    // Ended before the page is told to hide, so a tap can no longer change the selected page
    // between its OnBeforeHide and OnAfterHide.
    m_NavigateClick.Unsubscribe();
    if (IGameMainPanel* current = GetPanel(m_curSelectNavigate)) {
        current->OnBeforeHide();
    }
}

void GameMainWindow::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    if (IGameMainPanel* current = GetPanel(m_curSelectNavigate)) {
        current->OnAfterHide();
    }
}

}  // namespace PelkoParade::UI
