/*
 * Runs a banner through load, show, hide and destroy, with one method, ShowPlaceholder, deriving
 * what is on screen from the current flags. Load and Show may come in either order, because both
 * end in that method.
 */
#include "services/ads/sdk/BannerView.h"

#include "engine/core/Runtime.h"
#include "services/ads/sdk/AdsBackend.h"
#include "services/ads/sdk/PlaceholderBanner.h"

namespace AdsSdk {

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : m_UnitId(std::move(unitId)), m_Size(size), m_Position(position) {}

void BannerView::LoadAd(const AdRequest&) {
    // Taken now rather than on delivery, so scripted outcomes follow the order of the LoadAd calls
    // whatever their delays.
    LoadOutcome outcome = AdsBackend::Get().TakeLoad(m_UnitId);
    // The pending answer must not keep the view alive; a view released or destroyed meanwhile gets
    // no callback.
    std::weak_ptr<BannerView> weak = weak_from_this();
    AdsBackend::Deliver(outcome.delaySeconds, [weak, outcome] {
        auto self = weak.lock();
        if (!self || self->m_Destroyed) {
            return;
        }
        if (outcome.loads) {
            self->m_Loaded = true;
            self->ShowPlaceholder();
            if (self->OnBannerAdLoaded) {
                self->OnBannerAdLoaded();
            }
        } else if (self->OnBannerAdLoadFailed) {
            self->OnBannerAdLoadFailed(AdError{3, "No fill."});
        }
    });
}

void BannerView::Show() {
    m_Visible = true;
    ShowPlaceholder();
}

void BannerView::Hide() {
    m_Visible = false;
    ShowPlaceholder();
}

void BannerView::Destroy() {
    m_Destroyed = true;
    m_Visible = false;
    if (m_Placeholder) {
        Engine::Object::Destroy(m_Placeholder->GetSceneObject());
    }
    m_Placeholder.Reset();
}

void BannerView::ShowPlaceholder() {
    const bool shown = IsVisible() && m_Loaded && AdsBackend::Get().IsDesktopMode();
    if (shown && !m_Placeholder) {
        // Needs the view to be owned by a shared_ptr. The placeholder is opened once and
        // afterwards only switched on or off.
        m_Placeholder = PlaceholderBanner::Open(shared_from_this());
    }
    if (m_Placeholder) {
        m_Placeholder->GetSceneObject()->SetActive(shown);
    }
}

float BannerView::GetHeightInPixels() const {
    const float screenWidth = static_cast<float>(Engine::Runtime::Current().GetPlatform().GetScreenSize().x);
    // On a screen 1080 pixels wide, a height of 50 gives 50 * 1080 / 360 = 150 pixels.
    return static_cast<float>(m_Size.height) * screenWidth / kScreenWidthUnits;
}

}  // namespace AdsSdk
