#pragma once

#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowListener.h"

namespace PelkoParade::UI {

// The banner placement's listener on the puzzle's game view: the game view is shown, the puzzle
// is playable (its loading view has gone and the last tile is not placed) and none of the target
// windows (the video prompt and the in-game guides) is shown over it.
class SpecialJigsawGameViewWindowListener final : public KavoFramWork::WindowListener {
public:
    // The name its template component is registered under.
    static constexpr const char* kComponentName = "SpecialJigsawGameViewWindowListener";

    // The window classes that hide the banner while shown over the game view, in order.
    static void SetTargetWindows(std::vector<std::type_index> windowClasses);
    static const std::vector<std::type_index>& GetTargetWindows() { return s_TargetWindows; }

    void OnWindowInit() override;
    void OnWindowBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnWindowBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;

    bool IsGameViewShown() const { return m_IsGameViewShown; }
    bool IsReady() const { return m_IsReady; }

protected:
    void OnDestroy() override;

private:
    // The handlers of the window manager's show and hide events (equal each time they are made).
    KavoFramWork::UIManager::WindowEvent::Handler ShownHandler();
    KavoFramWork::UIManager::WindowEvent::Handler HiddenHandler();
    void OnAnyWindowShown(KavoFramWork::BaseWindow* const& shown);
    void OnAnyWindowHidden(KavoFramWork::BaseWindow* const& hidden);
    void SetReady(bool ready);
    // Tells the banner placement the game-view condition.
    void Notice();

    static inline std::vector<std::type_index> s_TargetWindows;
    bool m_IsGameViewShown = false;
    bool m_IsReady = false;
    std::vector<Engine::Ref<KavoFramWork::BaseWindow>> hasShownWindow;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace PelkoParade::UI
