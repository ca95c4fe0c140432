#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "screens/flow/SettingItemToggle.h"

namespace PelkoParade::UI {

// One on/off row of the settings: a button ("Button") and its switch ("Toggle"). A row with an
// "IconOff" shows it in place of its "Icon" while off.
class PaintSettingItem final : public Engine::Behaviour {
public:
    std::function<void()> btnHandler;

    // Once, by the owning window: finds the switch and wires the button.
    void Init();
    void SetStatus(bool status, bool ani);
    bool status() const { return m_status; }
    SettingItemToggle* itemToggle() const { return m_itemToggle.Get(); }
    void OnClick();

private:
    Engine::Ref<SettingItemToggle> m_itemToggle;
    Engine::Ref<Engine::SceneObject> m_iconOn;
    Engine::Ref<Engine::SceneObject> m_iconOff;
    bool m_status = false;
};

}  // namespace PelkoParade::UI
