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
    // Sets the toggle without calling back; the mark follows.
    void SetSelected(bool on);
    int Index() const { return index; }

private:
    void OnValueChanged(bool on);
    void RefreshMark();

    Engine::Ref<Engine::SceneObject> selectObj;
    int index = 0;
    Engine::Ref<Engine::Toggle> toggle;
    std::function<void(int)> onToggleSelected;
};

}  // namespace KestinGame::Pelko::UI
