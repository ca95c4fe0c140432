#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

// A control that raises its click event when a pointer goes down and up over it without dragging,
// while it is interactable. Subclasses override OnPointerClick to add to the click.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& GetOnClick() { return m_OnClick; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    // Raises the click event when interactable.
    void Press();

private:
    UIEvent<> m_OnClick;
};

}  // namespace Engine
