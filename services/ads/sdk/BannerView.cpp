#include "services/ads/sdk/BannerView.h"

#include "engine/core/Runtime.h"
#include "services/ads/sdk/AdsBackend.h"

namespace AdsSdk {

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : m_UnitId(std::move(unitId)), m_Size(size), m_Position(position) {}

void BannerView::LoadAd(const AdRequest&) {
    LoadOutcome outcome = AdsBackend::Get().TakeLoad(m_UnitId);
    std::weak_ptr<BannerView> weak = weak_from_this();
    AdsBackend::Deliver(outcome.delaySeconds, [weak, outcome] {
        auto self = weak.lock();
        if (!self || self->m_Destroyed) {
            return;
        }
        if (outcome.loads) {
            if (self->OnBannerAdLoaded) {
                self->OnBannerAdLoaded();
            }
        } else if (self->OnBannerAdLoadFailed) {
            self->OnBannerAdLoadFailed(AdError{3, "No fill."});
        }
    });
}

void BannerView::Destroy() {
    m_Destroyed = true;
    m_Visible = false;
}

float BannerView::GetHeightInPixels() const {
    const float screenWidth = static_cast<float>(Engine::Runtime::Current().GetPlatform().GetScreenSize().x);
    return static_cast<float>(m_Size.height) * screenWidth / kScreenWidthUnits;
}

}  // namespace AdsSdk
