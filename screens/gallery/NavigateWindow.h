#pragma once

#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/UserClickNavigateArgs.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "screens/gallery/NavigateItem.h"

namespace PelkoParade::UI {

// The bottom navigation: one tab per page that the main window hosts, built from the tab template
// ("TabTemplate") under the bar ("Bar"), whose height is the navigation height. The highlight
// follows every tab-click event, also while the window is hidden. With nothing above it, it is
// the top window, and the back key then ends the app.
class NavigateWindow final : public KavoFramWork::BaseWindow {
public:
    // Each tab takes 45 % of the canvas width.
    static constexpr float kTabWidthFactor = 0.5f * 0.9f;

    // Moves the highlight to the type; for the current type only runs onTweenFinish.
    void ChangePanel(GameMainWindowNavigateType targetType, std::function<void()> onTweenFinish);
    GameMainWindowNavigateType GetCurrentNavigateType() const { return curSelectIndex; }
    NavigateItem* GetNavigateItem(GameMainWindowNavigateType type) const;
    // False while the main window's animated page change runs.
    bool CanClick() const;
    // Raises the tab-click event for the type.
    void OnNavigateItemClick(GameMainWindowNavigateType type);
    // The current tab selected, every other tab unselected.
    void RefreshImmediately();
    Engine::RectTransform* BottomSpawn() const { return rect_bottomSpawn.Get(); }
    std::size_t TabCount() const { return dic.size(); }

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    // Builds the tabs.
    void OnInit() override;
    // A data object holding a navigation type selects that tab.
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    // Quits the app when it is the unlocked top window.
    void OnAndroidBackDown() override;

private:
    void BuildTabs();
    void OnUserClickNavigate(const std::shared_ptr<KestinGame::UserClickNavigateArgs>& arg);

    Engine::Ref<Engine::RectTransform> rect_bottomSpawn;
    Engine::Ref<Engine::SceneObject> tabTemplate;
    GameMainWindowNavigateType curSelectIndex = GameMainWindowNavigateType::Gallery;
    std::map<GameMainWindowNavigateType, Engine::Ref<NavigateItem>> dic;
    KavoFramWork::Subscription m_NavigateClick;
};

}  // namespace PelkoParade::UI
