/*
 * Ties a toggle to a callback and a mark: a change by notification reports the index when turned
 * on, then the mark is set from the toggle's own state.
 */
#include "game/jigsaw/ui/BgSelectItem.h"

namespace KestinGame::Pelko::UI {

void BgSelectItem::OnInit(int bgIndex, std::function<void(int)> onSelected) {
    index = bgIndex;
    onToggleSelected = std::move(onSelected);
    selectObj = GetSceneObject()->FindChild("Selected");
    if (!toggle) {
        toggle = GetSceneObject()->GetComponent<Engine::Toggle>();
    }
    if (toggle) {
        Engine::Ref<BgSelectItem> self(this);
        toggle->GetOnValueChanged().AddListener([self](bool on) {
            if (self) {
                self->OnValueChanged(on);
            }
        });
        // Brings the mark in line with the toggle at once; passing false keeps the callback from
        // firing during setup.
        OnValueChanged(false);
    }
}

void BgSelectItem::SetSelected(bool on) {
    if (toggle) {
        // The listener is bypassed here, so the mark needs its own refresh.
        toggle->SetIsOnWithoutNotify(on);
        RefreshMark();
    }
}

void BgSelectItem::OnValueChanged(bool on) {
    if (on && onToggleSelected) {
        onToggleSelected(index);
    }
    RefreshMark();
}

void BgSelectItem::RefreshMark() {
    if (selectObj) {
        selectObj->SetActive(toggle->GetIsOn());
    }
}

}  // namespace KestinGame::Pelko::UI
