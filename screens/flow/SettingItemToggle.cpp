/*
 * Switches a toggle by cross-fading its two looks and sliding the knob, either at once or with
 * tweens bound to its scene object. Init has to run first, since SetStatus does nothing until all
 * three parts are found.
 */
#include "screens/flow/SettingItemToggle.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void SettingItemToggle::Init() {
    m_enablePanel = UIChild::Get<Engine::CanvasGroup>(*this, "On");
    m_disablePanel = UIChild::Get<Engine::CanvasGroup>(*this, "Off");
    m_circleIcon = UIChild::Get<Engine::RectTransform>(*this, "Knob");
}

void SettingItemToggle::SetStatus(bool status, bool ani) {
    if (!m_enablePanel || !m_disablePanel || !m_circleIcon) {
        return;
    }
    // Finds the running tweens by the target set on the sequence below and finishes them, so two
    // changes never pull at the same parts.
    Engine::Tweens::Kill(GetSceneObject(), true);
    const float onAlpha = status ? 1.0f : 0.0f;
    // For status false the on look goes to alpha 0, the off look to 1 and the knob to x -60.
    const Engine::Vector2 knob{status ? kKnobX : -kKnobX, 0.0f};
    if (!ani) {
        m_enablePanel->SetAlpha(onAlpha);
        m_disablePanel->SetAlpha(1.0f - onAlpha);
        m_circleIcon->SetAnchoredPosition(knob);
        return;
    }
    Engine::Sequence& seq = Engine::Tweens::NewSequence();
    seq.SetTarget(GetSceneObject());
    const auto alpha = [](Engine::CanvasGroup& group) { return group.GetAlpha(); };
    const auto setAlpha = [](Engine::CanvasGroup& group, float value) { group.SetAlpha(value); };
    // All three tweens start at 0 and last equally long, so the looks and the knob arrive
    // together.
    seq.Insert(0.0f, Engine::Tweens::Of(m_enablePanel.Get(), alpha, setAlpha, onAlpha, kToggleSeconds));
    seq.Insert(0.0f,
               Engine::Tweens::Of(m_disablePanel.Get(), alpha, setAlpha, 1.0f - onAlpha, kToggleSeconds));
    seq.Insert(
        0.0f, Engine::Tweens::Of(
                  m_circleIcon.Get(), [](Engine::RectTransform& rect) { return rect.GetAnchoredPosition(); },
                  [](Engine::RectTransform& rect, Engine::Vector2 value) { rect.SetAnchoredPosition(value); },
                  knob, kToggleSeconds));
}

}  // namespace PelkoParade::UI
