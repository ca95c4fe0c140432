/*
 * Opens the banner strip from its template and keeps it laid out against the canvas.
 * PlaceholderTemplate::Open calls Bind, which finds the Strip child and places it at once. From
 * then on LateUpdate repeats Place, until the weak reference to the view expires and the whole
 * object is destroyed.
 */
#include "services/ads/sdk/PlaceholderBanner.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "services/ads/sdk/BannerView.h"
#include "services/ads/sdk/PlaceholderTemplate.h"

namespace AdsSdk {

PlaceholderBanner* PlaceholderBanner::Open(const std::shared_ptr<const BannerView>& view) {
    PlaceholderBanner* banner = PlaceholderTemplate::Open<PlaceholderBanner>(kTemplatePath, view);
    if (banner != nullptr) {
        Engine::Runtime::Current().GetSceneManager().KeepAcrossScenes(banner->GetSceneObject());
    }
    return banner;
}

bool PlaceholderBanner::Bind(const std::shared_ptr<const BannerView>& view) {
    Engine::SceneObject* strip = GetSceneObject()->FindChild("Strip");
    if (strip == nullptr) {
        Engine::Log::Error("PlaceholderBanner: the template lacks Strip");
        return false;
    }
    m_View = view;
    m_Strip = static_cast<Engine::RectTransform*>(strip->GetTransform());
    Place();
    return true;
}

float PlaceholderBanner::GetStripHeight() const {
    return m_Strip ? m_Strip->GetSizeDelta().y : 0.0f;
}

void PlaceholderBanner::LateUpdate() {
    if (m_View.expired()) {
        Engine::Object::Destroy(GetSceneObject());
        return;
    }
    Place();
}

void PlaceholderBanner::Place() {
    const std::shared_ptr<const BannerView> view = m_View.lock();
    const Engine::Canvas* canvas = GetSceneObject()->GetComponent<Engine::Canvas>();
    if (!view || !m_Strip || canvas == nullptr) {
        return;
    }
    const float scale = canvas->GetScaleFactor();
    // Pixels become canvas units through the scale factor: 100 pixels at scale 2 give 50 units. A
    // scale of zero or less gives height 0 instead of a division by zero.
    const float height = scale > 0.0f ? view->GetHeightInPixels() / scale : 0.0f;
    const float edge = view->GetPosition() == AdPosition::Top ? 1.0f : 0.0f;
    // The transform is written only when height or edge has changed. Anchors from x 0 to 1 with a
    // width delta of 0 stretch the strip across its parent.
    if (m_Strip->GetSizeDelta().y != height || m_Strip->GetPivot().y != edge) {
        m_Strip->SetAnchors({0.0f, edge}, {1.0f, edge});
        m_Strip->SetPivot({0.5f, edge});
        m_Strip->SetAnchoredPosition({0.0f, 0.0f});
        m_Strip->SetSizeDelta({0.0f, height});
    }
}

}  // namespace AdsSdk
