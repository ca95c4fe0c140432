#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/UserClickNavigateArgs.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "screens/gallery/IGameMainPanel.h"

namespace PelkoParade::UI {

// The home screen: it hosts one page per navigation type (the first page of its template's page
// list, "ScaleRoot", that answers the type), keeps the bottom navigation on screen while it is
// shown and reports the navigation's height, which every list leaves free at its bottom.
class GameMainWindow final : public KavoFramWork::BaseWindow {
public:
    static constexpr float kPageChangeSeconds = 0.3f;

    // The last main window that finished its init.
    static GameMainWindow* instance() { return s_instance.Get(); }

    // Switches the visible page; false (nothing changes) for a type without a page.
    bool ChangeSelectPanel(GameMainWindowNavigateType navi, std::function<void()> onFinished,
                           bool playAnimation, float durationTime);
    void OnUserClickNavigate(const std::shared_ptr<KestinGame::UserClickNavigateArgs>& arg);
    // The navigation bar's height; 240 without a navigation window.
    float GetBottomMenuHeight() const;
    Engine::RectTransform* GetBottomMenuRt() const;
    // The tab's red dot, shown only when asked and (with checkNotSelceting) not on the current page.
    void SetRedPoint(GameMainWindowNavigateType panelType, bool needShowRedPoint, bool checkNotSelceting);
    bool HasPanel(GameMainWindowNavigateType type) const { return dic_panel.contains(type); }
    IGameMainPanel* GetPanel(GameMainWindowNavigateType type) const;
    GameMainWindowNavigateType curSelectNavigate() const { return m_curSelectNavigate; }
    bool OnPanelChangeAnimation() const { return m_OnPanelChangeAnimation; }

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    // Builds the pages.
    void OnInitEnd() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;

private:
    void AdaptSafeArea();
    void BuildPanels();
    static void PlaceAtZero(IGameMainPanel& panel);
    void ChangeWithAnimation(IGameMainPanel& oldPanel, IGameMainPanel& newPanel, bool forward,
                             std::function<void()> onFinished, float durationTime);

    static inline Engine::Ref<GameMainWindow> s_instance;
    Engine::Ref<Engine::RectTransform> _scaleRoot;
    std::vector<Engine::Ref<Engine::SceneObject>> allPanels;
    std::map<GameMainWindowNavigateType, IGameMainPanel*> dic_panel;
    bool m_OnPanelChangeAnimation = false;
    Engine::Vector2 canvasSize;
    bool haveAdapt = false;
    GameMainWindowNavigateType m_curSelectNavigate = GameMainWindowNavigateType::Gallery;
    GameMainWindowNavigateType preSelectNavigate = GameMainWindowNavigateType::Gallery;
    KavoFramWork::Subscription m_NavigateClick;
};

}  // namespace PelkoParade::UI
