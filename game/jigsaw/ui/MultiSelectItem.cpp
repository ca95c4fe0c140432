/*
 * Fills a pooled grid cell with a tile and empties it again. A change of the toggle reports the
 * tile id and the new state, then redraws the tick. Release has to come between two SetData calls,
 * since each accepted call adds a listener.
 */
#include "game/jigsaw/ui/MultiSelectItem.h"

namespace KestinGame::Pelko::UI {

// Rejected data leaves the former tile and listener in place. The checks also let TileId read
// dragItemData whenever data is set.
void MultiSelectItem::SetData(std::shared_ptr<const MultiItemData> itemData) {
    if (!itemData || !itemData->dragItemData || !itemData->act_OnValueChanged) {
        return;
    }
    data = std::move(itemData);
    act_OnValueChanged = data->act_OnValueChanged;
    obj_selectTag = GetSceneObject()->FindChild("Tick");
    obj_selectTagBg = GetSceneObject()->FindChild("TickBg");
    displayItem = GetSceneObject()->GetComponentInChildren<PelkoTileImageItem>(true);
    toggle = GetSceneObject()->GetComponent<Engine::Toggle>();
    if (toggle) {
        Engine::Ref<MultiSelectItem> self(this);
        toggle->GetOnValueChanged().AddListener([self](bool on) {
            if (self && self->act_OnValueChanged) {
                self->act_OnValueChanged(self->TileId(), on);
                // Drawn after the callback, so the tick follows the toggle even if the callback
                // has changed it back.
                self->RefreshMarks();
            }
        });
    }
    if (displayItem) {
        displayItem->SetTile(data->dragItemData->id);
    }
    RefreshMarks();
}

void MultiSelectItem::Release() {
    act_OnValueChanged = nullptr;
    data = nullptr;
    if (toggle) {
        // Unticking without notice keeps the emptying of a cell from looking like a player's
        // choice.
        toggle->SetIsOnWithoutNotify(false);
        toggle->GetOnValueChanged().RemoveAllListeners();
    }
    RefreshMarks();
}

void MultiSelectItem::RefreshMarks() {
    const bool on = toggle && toggle->GetIsOn();
    if (obj_selectTag) {
        obj_selectTag->SetActive(on);
    }
    if (obj_selectTagBg) {
        obj_selectTagBg->SetActive(on);
    }
}

}  // namespace KestinGame::Pelko::UI
