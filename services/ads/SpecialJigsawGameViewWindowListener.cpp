/*
 * Combines three conditions into one flag for the banner: the game view is shown, the puzzle is
 * ready, and no target window is open. Window manager events maintain the list of open target
 * windows, while the loading-exit and pre-completed events switch readiness. Every change of state
 * ends in Notice, which recomputes the whole flag, so handlers need not know what the others did.
 */
#include "services/ads/SpecialJigsawGameViewWindowListener.h"

#include <algorithm>

#include "framework/core/events/UIBridge.h"
#include "framework/ui/UIManager.h"
#include "services/ads/AdBannerUICtrl.h"
#include "services/seams/JigsawServiceEvents.h"

namespace PelkoParade::UI {

using KavoFramWork::BaseWindow;
using KavoFramWork::UIManager;

void SpecialJigsawGameViewWindowListener::SetTargetWindows(std::vector<std::type_index> windowClasses) {
    // The list is static and so shared by all listeners. Replacing it affects later show events
    // only; windows already tracked stay tracked.
    s_TargetWindows = std::move(windowClasses);
}

void SpecialJigsawGameViewWindowListener::OnWindowInit() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->AddOnWindowShowImmediate(ShownHandler());
        manager->AddOnWindowHideImmediate(HiddenHandler());
    }
    m_Subscriptions.push_back(KestinGame::UIBridge::onGameLoadingViewExit.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::GameLoadingViewExitArgs>&) { SetReady(true); }));
    m_Subscriptions.push_back(
        KestinGame::JigsawServiceEvents::onJigsawPreCompleted.Subscribe(this, [this] { SetReady(false); }));
}

void SpecialJigsawGameViewWindowListener::OnDestroy() {
    if (UIManager* manager = UIManager::InstanceNotAutoCreate()) {
        // Removal passes newly made handlers, which works because they equal the ones added in
        // OnWindowInit.
        manager->RemoveOnWindowShowImmediate(ShownHandler());
        manager->RemoveOnWindowHideImmediate(HiddenHandler());
    }
    m_Subscriptions.clear();
}

UIManager::WindowEvent::Handler SpecialJigsawGameViewWindowListener::ShownHandler() {
    return UIManager::WindowEvent::Handler::Bind(this,
                                                 &SpecialJigsawGameViewWindowListener::OnAnyWindowShown);
}

UIManager::WindowEvent::Handler SpecialJigsawGameViewWindowListener::HiddenHandler() {
    return UIManager::WindowEvent::Handler::Bind(this,
                                                 &SpecialJigsawGameViewWindowListener::OnAnyWindowHidden);
}

void SpecialJigsawGameViewWindowListener::OnWindowBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    m_IsGameViewShown = true;
    // Readiness starts over with each showing, so the loading view's exit must come after this
    // call for the banner condition to become true.
    m_IsReady = false;
    // Entries from an earlier showing must not linger, since hide events are ignored while the
    // game view is hidden and would never remove them.
    hasShownWindow.clear();
    Notice();
}

void SpecialJigsawGameViewWindowListener::OnWindowBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    m_IsGameViewShown = false;
    hasShownWindow.clear();
    Notice();
}

void SpecialJigsawGameViewWindowListener::OnAnyWindowShown(BaseWindow* const& shown) {
    if (!m_IsGameViewShown || shown == nullptr) {
        return;
    }
    // The null check above has to come first, as typeid on a dereferenced null pointer throws. The
    // match is on the exact class, so a window derived from a target class does not count.
    const std::type_index type(typeid(*shown));
    if (std::find(s_TargetWindows.begin(), s_TargetWindows.end(), type) == s_TargetWindows.end()) {
        return;
    }
    hasShownWindow.emplace_back(shown);
    Notice();
}

void SpecialJigsawGameViewWindowListener::OnAnyWindowHidden(BaseWindow* const& hidden) {
    if (!m_IsGameViewShown || hidden == nullptr) {
        return;
    }
    // Matched by pointer rather than class, so hiding one window leaves another of the same class
    // tracked. Windows that are not targets were never added and end here without a notice.
    auto found =
        std::find_if(hasShownWindow.begin(), hasShownWindow.end(),
                     [hidden](const Engine::Ref<BaseWindow>& window) { return window.Get() == hidden; });
    if (found == hasShownWindow.end()) {
        return;
    }
    hasShownWindow.erase(found);
    Notice();
}

void SpecialJigsawGameViewWindowListener::SetReady(bool ready) {
    m_IsReady = ready;
    Notice();
}

void SpecialJigsawGameViewWindowListener::Notice() {
    if (auto* banner = KestinGame::UI::AdBannerUICtrl::Instance()) {
        // For example, a ready, shown game view with one guide open sends false; hiding that guide
        // empties the list and sends true.
        banner->SetSpecialJigsawGameViewCondition(m_IsReady && m_IsGameViewShown && hasShownWindow.empty());
    }
}

}  // namespace PelkoParade::UI
