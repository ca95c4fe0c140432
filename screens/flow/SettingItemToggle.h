#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace PelkoParade::UI {

// The on/off switch of a settings row: the on look ("On"), the off look ("Off") and the knob
// ("Knob"), which sits at x 60 when on and -60 when off.
class SettingItemToggle final : public Engine::Behaviour {
public:
    static constexpr float kKnobX = 60.0f;
    static constexpr float kToggleSeconds = 0.3f;

    // Once, by the owning row: finds the looks.
    void Init();
    // Completes a running change at once, then shows the status, over 0.3 s when animated.
    void SetStatus(bool status, bool ani);
    Engine::RectTransform* circleIcon() const { return m_circleIcon.Get(); }
    Engine::CanvasGroup* enablePanel() const { return m_enablePanel.Get(); }

private:
    Engine::Ref<Engine::CanvasGroup> m_enablePanel;
    Engine::Ref<Engine::CanvasGroup> m_disablePanel;
    Engine::Ref<Engine::RectTransform> m_circleIcon;
};

}  // namespace PelkoParade::UI
