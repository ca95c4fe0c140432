/*
 * Keeps a duplicate-free list of plain toggle pointers and turns siblings off when one goes on.
 * Toggle::Set calls in here after storing its own state, and SetAllTogglesOff calls back into Set.
 * Loops that raise events walk a copy, because a listener may register or unregister toggles.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), toggle) == m_Toggles.end()) {
        m_Toggles.push_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(m_Toggles, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    std::vector<Toggle*> toggles = m_Toggles;
    for (Toggle* other : toggles) {
        if (other != toggle && other->GetIsOn()) {
            // Written directly instead of through Set, so the rule that holds the last toggle on
            // is not consulted.
            other->m_IsOn = false;
            other->ShowGraphic();
            if (sendCallback) {
                other->m_OnValueChanged.Invoke(false);
            }
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](Toggle* t) { return t->GetIsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    std::copy_if(m_Toggles.begin(), m_Toggles.end(), std::back_inserter(on),
                 [](Toggle* t) { return t->GetIsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allow = m_AllowSwitchOff;
    // Set refuses to turn off the only toggle left on, so switching off is allowed for the loop
    // and the old setting put back after it.
    m_AllowSwitchOff = true;
    std::vector<Toggle*> toggles = m_Toggles;
    for (Toggle* toggle : toggles) {
        toggle->Set(false, sendCallback);
    }
    m_AllowSwitchOff = allow;
}

void ToggleGroup::OnDestroy() {
    std::vector<Toggle*> toggles = m_Toggles;
    for (Toggle* toggle : toggles) {
        toggle->m_Group = nullptr;
    }
    m_Toggles.clear();
}

}  // namespace Engine
