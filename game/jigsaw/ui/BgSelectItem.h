#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"

namespace KestinGame::Pelko::UI {

// One background's toggle in the selector: turned on, it calls back with its index; its
// "Selected" child follows the toggle.
class BgSelectItem final : public Engine::Behaviour {
public:
    void OnInit(int bgIndex, std::function<void(int)> onToggleSelected);
    Engine::Toggle* GetToggle() const { return toggle.Get(); }
    int Index() const { return index; }

private:
    void OnValueChanged(bool on);

    Engine::Ref<Engine::SceneObject> selectObj;
    int index = 0;
    Engine::Ref<Engine::Toggle> toggle;
    std::function<void(int)> onToggleSelected;
};

}  // namespace KestinGame::Pelko::UI
