#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace AdsSdk {

class BannerView;

// The desktop stand-in of a loaded banner: a strip drawn with the UI art along the screen's edge,
// as high as the banner, over the game's screens and under a full-screen ad. It follows its view's
// height as the screen changes and goes when the view is gone. It lives across scene changes.
class PlaceholderBanner final : public Engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Ads/PlaceholderBanner";

    // Puts the view's banner on screen; null (logged) when its template does not load.
    static PlaceholderBanner* Open(const std::shared_ptr<const BannerView>& view);
    // The strip's height in canvas units.
    float GetStripHeight() const;

protected:
    void LateUpdate() override;

private:
    friend class PlaceholderTemplate;

    bool Bind(const std::shared_ptr<const BannerView>& view);
    void Place();

    std::weak_ptr<const BannerView> m_View;
    Engine::Ref<Engine::RectTransform> m_Strip;
};

}  // namespace AdsSdk
