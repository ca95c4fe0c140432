/*
 * Forwards ad requests to the ranked controller, which is looked up on every call; while there is
 * none, queries answer false and commands do nothing beyond the cold flag. That flag is this
 * class's own state: BeginCold sets it, and PlayIV and IsIVReady obey it.
 */
#include "services/ads/GameADManager.h"

#include "framework/core/kernel/RoutineController.h"
#include "services/ads/RankedAdControl.h"

namespace SDK {

void GameADManager::InitAd() {
    if (RankedAdControl* control = RankedAdControl::Instance()) {
        control->InitAdSDK();
    }
}

bool GameADManager::IsRVReady() const {
    RankedAdControl* control = RankedAdControl::Instance();
    return control != nullptr && control->IsRVReady();
}

void GameADManager::PlayRV(std::function<void(bool)> callback) {
    RankedAdControl* control = RankedAdControl::Instance();
    // Checked before forwarding because the controller's PlayRV replaces its kept callback and
    // clears the reward flag even when no ad can show.
    if (control != nullptr && control->IsRVReady()) {
        control->PlayRV(std::move(callback));
    }
}

bool GameADManager::IsIVReady() const {
    RankedAdControl* control = RankedAdControl::Instance();
    return control != nullptr && control->IsIVReady() && !_isIVCold;
}

void GameADManager::PlayIV() {
    if (_isIVCold) {
        return;
    }
    // Begins before the readiness check, so a call without a ready ad also uses up the 60 s.
    BeginCold(kPlayIVColdSeconds);
    RankedAdControl* control = RankedAdControl::Instance();
    if (control != nullptr && control->IsIVReady()) {
        control->PlayIV();
    }
}

void GameADManager::SetIVCold() {
    BeginCold(kSetIVColdSeconds);
}

void GameADManager::BeginCold(float seconds) {
    _isIVCold = true;
    Engine::Ref<GameADManager> self(this);
    // Timers run independently: PlayIV at 0 s and SetIVCold at 50 s end the cold state at 60 s.
    KavoFramWork::RoutineController::DelayDoAction(seconds, [self] {
        if (self) {
            self->_isIVCold = false;
        }
    });
}

void GameADManager::ShowBanner() {
    if (RankedAdControl* control = RankedAdControl::Instance()) {
        control->ShowBannerAd();
    }
}

void GameADManager::HideBanner() {
    if (RankedAdControl* control = RankedAdControl::Instance()) {
        control->HideBannerAd();
    }
}

bool GameADManager::IsBannerReady() const {
    RankedAdControl* control = RankedAdControl::Instance();
    return control != nullptr && control->IsBannerReady();
}

}  // namespace SDK
