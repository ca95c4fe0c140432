#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "services/ads/sdk/AdError.h"
#include "services/ads/sdk/AdRequest.h"

namespace AdsSdk {

// A banner size in density-independent units.
struct AdSize {
    int width = 320;
    int height = 50;

    // The standard banner.
    static constexpr AdSize Banner() { return {320, 50}; }
};

// Where a banner sits on the screen.
enum class AdPosition { Bottom, Top };

class PlaceholderBanner;

// A banner view: created shown, it loads one banner and reports the outcome on the main thread. In
// the backend's desktop mode a loaded banner that is shown is drawn as a placeholder strip.
class BannerView final : public std::enable_shared_from_this<BannerView> {
public:
    // The width of the screen in density-independent units, for the pixel height.
    static constexpr float kScreenWidthUnits = 360.0f;

    BannerView(std::string unitId, AdSize size, AdPosition position);

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;

    // Loads a banner of the view's unit.
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Drops the view: it reports nothing more and is no longer on screen.
    void Destroy();

    bool IsVisible() const { return m_Visible && !m_Destroyed; }
    bool IsLoaded() const { return m_Loaded; }
    // The placeholder on screen, or null.
    PlaceholderBanner* GetPlaceholder() const { return m_Placeholder.Get(); }
    bool IsDestroyed() const { return m_Destroyed; }
    const std::string& GetAdUnitID() const { return m_UnitId; }
    AdPosition GetPosition() const { return m_Position; }
    // The banner's height in screen pixels.
    float GetHeightInPixels() const;

private:
    // Puts the placeholder on screen or takes it off, as the view's state asks.
    void ShowPlaceholder();

    std::string m_UnitId;
    AdSize m_Size;
    AdPosition m_Position;
    bool m_Visible = true;
    bool m_Destroyed = false;
    bool m_Loaded = false;
    Engine::Ref<PlaceholderBanner> m_Placeholder;
};

}  // namespace AdsSdk
