#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace KavoFramWork {

// Sets its label's width to the label's preferred width within a minimum and a maximum (and the
// layout element's preferred width with it, so layout groups follow).
class TextWidthCtrl final : public Engine::Behaviour {
public:
    float maxWidht = 0.0f;
    float minWidht = 0.0f;
    // Takes the label's width at creation as the maximum.
    bool UseRectWidhtAsMax = false;

    // Nothing while the maximum is 0 or less, or below the minimum.
    void RefreshWidth();
    // Sets the maximum (and a minimum of 0 or more), then refreshes.
    void RefreshWidth(float max, float min);
    void SetRectWidht(float width);

protected:
    void Awake() override;
    void Start() override { RefreshWidth(); }

private:
    void CheckInit();

    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::LayoutElement> m_layoutElement;
    bool m_IsInit = false;
};

}  // namespace KavoFramWork
