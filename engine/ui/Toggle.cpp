/*
 * Holds the on/off state and sends its own changes through Set, which asks the group, stores the
 * value, turns siblings off, updates the graphic and raises the event last. The group stores plain
 * pointers, so a toggle unregisters when it leaves or is destroyed.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetGraphic(Graphic* graphic) {
    m_Graphic = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_Group.Get()) {
        old->UnregisterToggle(this);
    }
    m_Group = group;
    if (group != nullptr) {
        group->RegisterToggle(this);
        // A toggle that joins while on wins: those already on go off, with their events.
        if (m_IsOn) {
            group->NotifyToggleOn(this);
        }
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = m_Graphic.Get()) {
        graphic->SetEnabled(m_IsOn);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (value == m_IsOn) {
        return;
    }
    ToggleGroup* group = m_Group.Get();
    // With A alone on, clicking A ends here, with no event.
    if (!value && group != nullptr && group->IsActiveAndEnabled() && !group->GetAllowSwitchOff() &&
        group->ActiveToggles().size() == 1) {
        return;  // the group keeps its last toggle on
    }
    // Stored before the group is told, so listeners of the toggles going off already see this one
    // on.
    m_IsOn = value;
    if (value && group != nullptr && group->IsActiveAndEnabled()) {
        group->NotifyToggleOn(this, sendCallback);
    }
    ShowGraphic();
    if (sendCallback) {
        m_OnValueChanged.Invoke(m_IsOn);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    if (IsInteractable()) {
        SetIsOn(!m_IsOn);
    }
}

void Toggle::OnEnable() {
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = m_Group.Get()) {
        group->UnregisterToggle(this);
    }
}

}  // namespace Engine
