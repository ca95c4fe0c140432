/*
 * Finds a button once and gives it a single click listener, which runs the action and then the
 * companions' OnAfterClicked.
 */
#include "framework/ui/BaseButtonItem.h"

#include <vector>

#include "engine/core/SceneObject.h"

namespace KavoFramWork {

void BaseButtonItem::OnInit(std::function<void()> action) {
    if (haveInit) {
        return;
    }
    haveInit = true;
    btn_main = GetComponent<Engine::Button>();
    if (!btn_main) {
        btn_main = GetSceneObject()->GetComponentInChildren<Engine::Button>(true);
    }
    // With an empty action the button keeps its listeners; as OnInit will not run again, a later
    // action has to come through ChangeBtnAct.
    ChangeBtnAct(std::move(action));
}

void BaseButtonItem::ChangeBtnAct(std::function<void()> action) {
    Engine::Button* button = btn_main.Get();
    if (button == nullptr || !action) {
        return;
    }
    button->GetOnClick().RemoveAllListeners();
    Engine::Ref<BaseButtonItem> self(this);
    button->GetOnClick().AddListener([self, action = std::move(action)] {
        action();
        // The action may have destroyed this item, so it is tested before the companions are
        // collected. They are looked up at each click, so late additions are told too.
        if (!self) {
            return;
        }
        std::vector<IBaseButtonItem_Listener*> companions;
        self->GetSceneObject()->GetComponents(companions);
        for (IBaseButtonItem_Listener* companion : companions) {
            companion->OnAfterClicked();
        }
    });
}

}  // namespace KavoFramWork
