/*
 * Keeps the pressed and hovered flags from pointer events and answers whether the control may
 * react at this moment.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(*GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    (void)eventData;
    // A press on a control that is not interactable leaves the flag false.
    m_Pressed = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    (void)eventData;
    m_Pressed = false;
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    (void)eventData;
    m_Hovered = true;
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
    (void)eventData;
    m_Hovered = false;
}

void Selectable::OnDisable() {
    // Both are cleared so that a control enabled again does not start out pressed or hovered.
    m_Pressed = false;
    m_Hovered = false;
}

}  // namespace Engine
