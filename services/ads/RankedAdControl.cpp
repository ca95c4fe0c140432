/*
 * Runs one chain from consent to loaded ads: InitAdSDK, the consent steps, then OnAdsStarted,
 * which launches the coroutines. A full-screen cycle walks its tiers downwards and stores the
 * first ad that loads in its slot. Closing or failing to show puts the format in mLoadFaidQueue,
 * as does the back-off after a cycle without success, and ADCheckLoop takes entries out and starts
 * the next cycle. The banner stays outside the queue and reloads in its own endless loop. SDK
 * callbacks and delayed actions hold an Engine::Ref and test it before touching the controller.
 */
#include "services/ads/RankedAdControl.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/core/kernel/TemplateIEnumerator.h"
#include "services/ads/AdDefineForRanked.h"
#include "services/ads/sdk/ConsentInformation.h"
#include "services/ads/sdk/MobileAds.h"

namespace SDK {

using KavoFramWork::TemplateIEnumerator;

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

RankedAdControl::RankedAdControl()
    : m_IV{ADType::IV,
           RankedTier("IV", kCurIVRankKey, AdDefineForRanked::IVRankLength(),
                      &AdDefineForRanked::GetIVByIndex),
           nullptr, 0},
      m_RV{ADType::RV,
           RankedTier("RV", kCurRVRankKey, AdDefineForRanked::RVRankLength(),
                      &AdDefineForRanked::GetRVByIndex),
           nullptr, 0},
      m_Banner("Banner", kCurBannerRankKey, AdDefineForRanked::BannerRankLength(),
               &AdDefineForRanked::GetBannerByIndex) {}

void RankedAdControl::InitAdSDK() {
    // The tiers are read before any loader can start, because each cycle begins at GradeStart.
    m_Banner.LoadSaved();
    m_IV.tier.LoadSaved();
    m_RV.tier.LoadSaved();
    // Ad callbacks change members without locks, so they have to arrive on the main thread.
    AdsSdk::MobileAds::SetRaiseAdEventsOnMainThread(true);
    // The mediation adapter hears consent only once the consent flow has given it.
    AdsSdk::MobileAds::SetMediationConsent(kConsentKey, false);
    AdsSdk::ConsentInformation::Update({}, WhileAlive(&RankedAdControl::OnConsentUpdated));
}

AdsSdk::ConsentInformation::Completion RankedAdControl::WhileAlive(ConsentStep step) {
    Engine::Ref<RankedAdControl> self(this);
    return [self, step](const std::optional<AdsSdk::AdError>& error) {
        if (RankedAdControl* control = self.Get()) {
            (control->*step)(error);
        }
    };
}

bool RankedAdControl::Failed(const std::optional<AdsSdk::AdError>& error, const char* step) {
    if (error) {
        Engine::Log::Error(std::string("RankedAdControl: consent ") + step + " failed: " + error->message);
    }
    return error.has_value();
}

void RankedAdControl::OnConsentUpdated(const std::optional<AdsSdk::AdError>& error) {
    // An error ends the chain here: no form is shown, the SDK is not initialised and no loader
    // starts.
    if (!Failed(error, "information update")) {
        AdsSdk::ConsentInformation::LoadAndShowConsentFormIfRequired(
            WhileAlive(&RankedAdControl::OnConsentFormDismissed));
    }
}

void RankedAdControl::OnConsentFormDismissed(const std::optional<AdsSdk::AdError>& error) {
    if (Failed(error, "form") || !AdsSdk::ConsentInformation::CanRequestAds()) {
        return;
    }
    // Consent is passed on before Initialize, so the SDK starts with the flag already true.
    AdsSdk::MobileAds::SetMediationConsent(kConsentKey, true);
    Engine::Ref<RankedAdControl> self(this);
    AdsSdk::MobileAds::Initialize([self] {
        if (self) {
            self->OnAdsStarted();
        }
    });
}

void RankedAdControl::OnAdsStarted() {
    StartRoutine(ADCheckLoop());
    StartRoutine(LoadIV());
    StartRoutine(LoadRV());
    StartRoutine(LoadBannerAd());
}

void RankedAdControl::PlayIV() {
    if (IsIVReady()) {
        m_IV.ad->Show();
    }
}

void RankedAdControl::PlayRV(std::function<void(bool)> callback) {
    // Kept even when no ad can show, replacing the callback of an earlier call.
    _curRVAction = std::move(callback);
    // Cleared before showing, so a reward from an earlier ad does not count for this one.
    _isReward = false;
    if (!IsRVReady()) {
        return;
    }
    Engine::Ref<RankedAdControl> self(this);
    // The reward event only records the reward; OnRVClosed hands the result to the callback.
    m_RV.ad->Show([self](const AdsSdk::Reward&) {
        if (self) {
            self->_isReward = true;
        }
    });
}

bool RankedAdControl::IsIVReady() const {
    return m_IV.ad && m_IV.ad->CanShowAd();
}

bool RankedAdControl::IsRVReady() const {
    return m_RV.ad && m_RV.ad->CanShowAd();
}

void RankedAdControl::ShowBannerAd() {
    // The wish is stored even without a loaded banner: OnBannerLoaded reads it and hides the new
    // view only when it is false.
    _isShowBanner = true;
    if (_isBannerReady && _bannerView) {
        _bannerView->Show();
    }
}

void RankedAdControl::HideBannerAd() {
    _isShowBanner = false;
    if (_bannerView) {
        _bannerView->Hide();
    }
}

float RankedAdControl::GetBannerHeight() const {
    return _bannerView ? _bannerView->GetHeightInPixels() : kNoBannerHeight;
}

void RankedAdControl::CreateBannerView() {
    StartRoutine(LoadBannerAd());
}

const RankedTier& RankedAdControl::GetTier(ADType type) const {
    switch (type) {
        case ADType::IV:
            return m_IV.tier;
        case ADType::RV:
            return m_RV.tier;
        default:
            return m_Banner;
    }
}

int RankedAdControl::GetRetryCount(ADType type) const {
    return type == ADType::IV ? m_IV.retryCount : type == ADType::RV ? m_RV.retryCount : 0;
}

Engine::Routine RankedAdControl::LoadIV() {
    return LoadFullScreen(&m_IV);
}

Engine::Routine RankedAdControl::LoadRV() {
    return LoadFullScreen(&m_RV);
}

// One load cycle for a format. From GradeStart 2 it tries tiers 2, 1 and 0, waiting 2 s after each
// failure, the last included, and stops at the first success. If all fail, the retry count rises
// and a later cycle is scheduled. The routine suspends at each co_await and uses the slot
// afterwards, so the slot has to outlive it; both slots are members of the controller.
template <class Ad>
Engine::Routine RankedAdControl::LoadFullScreen(FullScreenSlot<Ad>* slot) {
    bool loaded = false;
    // The old ad goes first, so the format reports not ready until a tier loads.
    if (slot->ad) {
        slot->ad->Destroy();
        slot->ad.reset();
    }
    const std::string& name = slot->tier.Name();
    for (int i = slot->tier.GradeStart(); i >= 0; --i) {
        const std::string unitId = slot->tier.UnitAt(i);
        if (unitId.empty()) {
            continue;
        }
        Engine::Log::Error(fmt::format("开始加载第{0}档{2}, adUnit={1}", i, unitId, name));
        Engine::Ref<RankedAdControl> self(this);
        // Shared with the callback, which writes the outcome that the routine reads after the
        // wait.
        auto result = std::make_shared<bool>(false);
        auto wait = TemplateIEnumerator::Create([&](const std::shared_ptr<TemplateIEnumerator>& done) {
            Ad::Load(unitId, AdsSdk::AdRequest{},
                     [self, slot, result, done, i, unitId](std::shared_ptr<Ad> ad,
                                                           const std::optional<AdsSdk::AdError>& error) {
                         if (self) {
                             *result = self->OnFullScreenLoaded(*slot, std::move(ad), error, i, unitId);
                         }
                         // Runs even when the controller is gone, so the wait is completed either
                         // way.
                         done->Finished();
                     });
        });
        co_await wait;
        if (*result) {
            loaded = true;
            break;
        }
        co_await Engine::WaitForSeconds{kStepWaitSeconds};
    }
    if (!loaded) {
        // Raised before scheduling, so the first failed cycle passes 1 and waits 2 s.
        ++slot->retryCount;
        ScheduleRetry(slot->type, slot->retryCount);
        slot->tier.CountCycleFailed();
    }
}

template <class Ad>
bool RankedAdControl::OnFullScreenLoaded(FullScreenSlot<Ad>& slot, std::shared_ptr<Ad> ad,
                                         const std::optional<AdsSdk::AdError>& error, int tier,
                                         const std::string& unitId) {
    const std::string& name = slot.tier.Name();
    if (!ad || error) {
        Engine::Log::Error(fmt::format("加载第{0}档{2}失败, adUnit={1}", tier, unitId, name));
        return false;
    }
    slot.ad = std::move(ad);
    // Handlers belong to the ad object, so each newly loaded ad needs its own; the ad type picks
    // the rewarded or the interstitial set at compile time.
    if constexpr (std::is_same_v<Ad, AdsSdk::RewardedAd>) {
        RegisterRVEventHandlers(slot.ad);
    } else {
        RegisterEventHandlers(slot.ad);
    }
    slot.tier.CountLoaded(tier);
    Engine::Log::Error(fmt::format("加载第{0}档{2}成功, adUnit={1}", tier, unitId, name));
    return true;
}

// Unlike a full-screen cycle, this one never ends and schedules no retry. After success or failure
// it waits 32 s and walks the tiers again from GradeStart; two failed tiers add 2 s each, so such
// a round has 36 s of fixed waits.
Engine::Routine RankedAdControl::LoadBannerAd() {
    for (;;) {
        bool loaded = false;
        for (int i = m_Banner.GradeStart(); i >= 0; --i) {
            const std::string unitId = m_Banner.UnitAt(i);
            if (unitId.empty()) {
                continue;
            }
            Engine::Log::Error(fmt::format("开始加载第{0}档Banner, adUnit={1}", i, unitId));
            // The previous view is destroyed before its successor replaces it, so no old banner is
            // left on screen.
            if (_bannerView) {
                _bannerView->Destroy();
                _bannerView.reset();
            }
            _bannerView = std::make_shared<AdsSdk::BannerView>(unitId, AdsSdk::AdSize::Banner(),
                                                               AdsSdk::AdPosition::Bottom);
            Engine::Ref<RankedAdControl> self(this);
            auto result = std::make_shared<bool>(false);
            auto wait = TemplateIEnumerator::Create([&](const std::shared_ptr<TemplateIEnumerator>& done) {
                // Both handlers are in place before LoadAd, so no outcome is missed, and both
                // finish the wait.
                _bannerView->OnBannerAdLoaded = [self, result, done, i, unitId] {
                    if (self) {
                        *result = true;
                        self->OnBannerLoaded(i, unitId);
                    }
                    done->Finished();
                };
                _bannerView->OnBannerAdLoadFailed = [self, done, i, unitId](const AdsSdk::AdError&) {
                    if (self) {
                        self->_isBannerReady = false;
                        Engine::Log::Error(fmt::format("加载第{0}档Banner失败, adUnit={1}", i, unitId));
                    }
                    done->Finished();
                };
                _bannerView->LoadAd(AdsSdk::AdRequest{});
            });
            co_await wait;
            if (*result) {
                loaded = true;
                break;
            }
            co_await Engine::WaitForSeconds{kStepWaitSeconds};
        }
        if (!loaded) {
            m_Banner.CountCycleFailed();
        }
        co_await Engine::WaitForSeconds{kBannerCycleSeconds};
    }
}

void RankedAdControl::OnBannerLoaded(int tier, const std::string& unitId) {
    _isBannerReady = true;
    m_Banner.CountLoaded(tier);
    Engine::Log::Error(fmt::format("加载第{0}档Banner成功, adUnit={1}", tier, unitId));
    // A fresh view has to be hidden explicitly when ShowBannerAd has not been called or
    // HideBannerAd came last.
    if (!_isShowBanner && _bannerView) {
        _bannerView->Hide();
    }
}

// Once a second this tells the UI whether a rewarded ad can show, changed or not, and serves at
// most one reload. With IV and RV both queued, the second starts a pass later.
Engine::Routine RankedAdControl::ADCheckLoop() {
    for (;;) {
        co_await Engine::WaitForSeconds{kCheckIntervalSeconds};
        if (KestinGame::UIBridge::OnAdVideoUIStatusChanged.HasSubscribers()) {
            RaiseRVStatus(IsRVReady());
        }
        if (mLoadFaidQueue.empty()) {
            continue;
        }
        ADType type = mLoadFaidQueue.front();
        // Removed before loading starts, so a request made during the load can be queued again.
        mLoadFaidQueue.pop_front();
        if (type == ADType::RV) {
            StartRoutine(LoadRV());
        } else if (type == ADType::IV) {
            StartRoutine(LoadIV());
        }
    }
}

// An interstitial object shows once, so both closing and failing to show ask for a new one.
void RankedAdControl::RegisterEventHandlers(const std::shared_ptr<AdsSdk::InterstitialAd>& ad) {
    Engine::Ref<RankedAdControl> self(this);
    ad->OnAdFullScreenContentClosed = [self] {
        if (self) {
            self->EnqueueReload(ADType::IV);
        }
    };
    ad->OnAdFullScreenContentFailed = [self](const AdsSdk::AdError&) {
        if (self) {
            self->EnqueueReload(ADType::IV);
        }
    };
}

void RankedAdControl::RegisterRVEventHandlers(const std::shared_ptr<AdsSdk::RewardedAd>& ad) {
    Engine::Ref<RankedAdControl> self(this);
    // Tells the UI at once instead of leaving it to the next pass of ADCheckLoop.
    ad->OnAdFullScreenContentOpened = [self] {
        if (self && KestinGame::UIBridge::OnAdVideoUIStatusChanged.HasSubscribers()) {
            self->RaiseRVStatus(false);
        }
    };
    ad->OnAdFullScreenContentClosed = [self] {
        // The reward flag is read only after the delay, so a reward event arriving within 0.1 s
        // after closing still counts.
        KavoFramWork::RoutineController::DelayDoAction(kCloseDelaySeconds, [self] {
            if (self) {
                self->OnRVClosed();
            }
        });
    };
    ad->OnAdFullScreenContentFailed = [self](const AdsSdk::AdError&) {
        if (self) {
            self->EnqueueReload(ADType::RV);
        }
    };
}

void RankedAdControl::OnRVClosed() {
    if (KestinGame::UIBridge::OnAdVideoUIStatusChanged.HasSubscribers()) {
        RaiseRVStatus(false);
    }
    if (_curRVAction) {
        _curRVAction(_isReward);
    }
    EnqueueReload(ADType::RV);
}

void RankedAdControl::EnqueueReload(ADType type) {
    if (std::find(mLoadFaidQueue.begin(), mLoadFaidQueue.end(), type) == mLoadFaidQueue.end()) {
        mLoadFaidQueue.push_back(type);
    }
}

void RankedAdControl::ScheduleRetry(ADType type, int retryCount) {
    // Doubles per failed cycle up to a cap: count 1 gives 2 s, 3 gives 8 s, 6 and above give 64 s.
    const float delay = static_cast<float>(1 << std::min(retryCount, kMaxBackoffPower));
    Engine::Ref<RankedAdControl> self(this);
    KavoFramWork::RoutineController::DelayDoAction(delay, [self, type] {
        if (!self) {
            return;
        }
        const auto& queue = self->mLoadFaidQueue;
        // The format was queued by another path during the delay; leaving here also skips the log
        // line.
        if (std::find(queue.begin(), queue.end(), type) != queue.end()) {
            return;
        }
        Engine::Log::Error(fmt::format("all {0} load failed, retry", Lower(self->GetTier(type).Name())));
        self->EnqueueReload(type);
    });
}

void RankedAdControl::RaiseRVStatus(bool status) const {
    auto args = std::make_shared<KestinGame::AdVideoUIStatusChangedArgs>();
    args->status = status;
    KestinGame::UIBridge::OnAdVideoUIStatusChanged.Invoke(args);
}

}  // namespace SDK
