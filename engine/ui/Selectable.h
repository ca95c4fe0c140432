#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

// Base of the controls: an interactable switch (also off under a canvas group that is not
// interactable) and whether a pointer is over it or holds it down. It changes no colours.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool GetInteractable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    // Interactable, enabled, and no canvas group above forbids it.
    bool IsInteractable() const;
    bool IsPressed() const { return m_Pressed; }
    bool IsHovered() const { return m_Hovered; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    bool m_Interactable = true;
    bool m_Pressed = false;
    bool m_Hovered = false;
};

}  // namespace Engine
