/*
 * Takes an ad through a single showing: BeginShow registers it with the backend, EarnReward pays
 * out at most once, and Close or Destroy takes it off screen. Close raises the closed event, while
 * Destroy silences all events.
 */
#include "services/ads/sdk/FullScreenAd.h"

#include "services/ads/sdk/PlaceholderAdOverlay.h"

namespace AdsSdk {

void FullScreenAd::Destroy() {
    m_Destroyed = true;
    m_OnScreen = false;
    // Another ad may be the registered one, so the entry is cleared only when it is this ad.
    if (AdsBackend& backend = AdsBackend::Get(); backend.GetShownAd().get() == this) {
        backend.SetShownAd(nullptr);
    }
    if (m_Overlay) {
        Engine::Object::Destroy(m_Overlay->GetSceneObject());
    }
    m_Overlay.Reset();
}

void FullScreenAd::BeginShow(std::function<void()> onReward) {
    if (m_Destroyed) {
        return;
    }
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    AdsBackend& backend = AdsBackend::Get();
    // A show refused by the backend setting leaves m_Shown false, so the ad can be tried again; a
    // second show of the same ad fails.
    if (m_Shown || backend.GetShowFails()) {
        AdsBackend::Deliver(0.0f, [weak] {
            auto self = weak.lock();
            if (self && !self->m_Destroyed && self->OnAdFullScreenContentFailed) {
                self->OnAdFullScreenContentFailed(AdError{1, "The ad could not be shown."});
            }
        });
        return;
    }
    m_Shown = true;
    m_OnScreen = true;
    m_OnReward = std::move(onReward);
    backend.SetShownAd(shared_from_this());
    if (backend.IsDesktopMode()) {
        m_Overlay = PlaceholderAdOverlay::Open(shared_from_this());
    }
    AdsBackend::Deliver(0.0f, [weak] {
        if (auto self = weak.lock()) {
            self->Raise(self->OnAdFullScreenContentOpened);
        }
    });
}

void FullScreenAd::EarnReward() {
    if (!m_OnScreen || m_Destroyed || !m_OnReward) {
        return;
    }
    // Moved out and cleared before the call, so a callback that re-enters EarnReward finds nothing
    // to pay.
    std::function<void()> reward = std::move(m_OnReward);
    m_OnReward = nullptr;
    reward();
}

void FullScreenAd::Close() {
    if (!m_OnScreen) {
        return;
    }
    m_OnScreen = false;
    m_OnReward = nullptr;
    if (m_Overlay) {
        Engine::Object::Destroy(m_Overlay->GetSceneObject());
    }
    m_Overlay.Reset();
    AdsBackend::Get().SetShownAd(nullptr);
    // Raised last, so a handler sees the ad already off screen and can show another one.
    Raise(OnAdFullScreenContentClosed);
}

void FullScreenAd::Raise(const std::function<void()>& event) const {
    if (!m_Destroyed && event) {
        event();
    }
}

}  // namespace AdsSdk
