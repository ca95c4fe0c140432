#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/IBaseButtonItem.h"

namespace KavoFramWork {

// Binds one action to a button (its own, else the first one below it) and tells the companion
// components on its object (IBaseButtonItem_Listener) after each click.
class BaseButtonItem : public Engine::Behaviour, public IBaseButtonItem {
public:
    // Once: finds the button and the companions, then binds the action.
    void OnInit(std::function<void()> action) override;
    // Replaces every click listener of the button with the action; ignored without a button or
    // an action.
    void ChangeBtnAct(std::function<void()> action);
    Engine::Button* GetButton() const { return btn_main.Get(); }

private:
    bool haveInit = false;
    Engine::Ref<Engine::Button> btn_main;
};

}  // namespace KavoFramWork
