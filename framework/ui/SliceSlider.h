#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace KavoFramWork {

// A slider whose fill never shows less than a minimum fraction once its value is above zero (a
// sliced fill too short for its borders would look broken).
class SliceSlider final : public Engine::Slider {
public:
    float m_minSliderValue = 0.1f;

    // The fraction the fill shows for a normalized value.
    float ShownFraction(float normalizedValue) const;

protected:
    void OnEnable() override;
    void UpdateVisuals() override;

private:
    Engine::Ref<Engine::RectTransform> m_fillRect;
};

}  // namespace KavoFramWork
