/*
 * Ignores the event data and lets Press decide, at click time, whether listeners hear it.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    Press();
}

void Button::Press() {
    if (IsInteractable()) {
        m_OnClick.Invoke();
    }
}

}  // namespace Engine
