/*
 * Lets the base slider update first, then sets the fill's right anchor to the raised fraction.
 */
#include "framework/ui/SliceSlider.h"

#include <algorithm>

namespace KavoFramWork {

namespace {

constexpr float kEmpty = 0.00001f;

}  // namespace

void SliceSlider::OnEnable() {
    m_fillRect = GetFillRect();
    Slider::OnEnable();
}

float SliceSlider::ShownFraction(float normalizedValue) const {
    // With the default minimum of 0.1, a value of 0.03 shows as 0.1, 0.6 stays 0.6 and 0 stays 0.
    return normalizedValue < kEmpty ? 0.0f : std::max(normalizedValue, m_minSliderValue);
}

void SliceSlider::UpdateVisuals() {
    Slider::UpdateVisuals();
    if (!m_fillRect) {
        m_fillRect = GetFillRect();
    }
    if (Engine::RectTransform* fill = m_fillRect.Get()) {
        fill->SetAnchors({0, 0}, {ShownFraction(GetNormalizedValue()), 1});
    }
}

}  // namespace KavoFramWork
