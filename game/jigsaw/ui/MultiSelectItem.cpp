#include "game/jigsaw/ui/MultiSelectItem.h"

namespace KestinGame::Pelko::UI {

void MultiSelectItem::SetData(const DragItemData& data, Callback onValueChanged) {
    if (!onValueChanged) {
        return;
    }
    dragItemData = data;
    act_OnValueChanged = std::move(onValueChanged);
    obj_selectTag = GetSceneObject()->FindChild("Tick");
    obj_selectTagBg = GetSceneObject()->FindChild("TickBg");
    displayItem = GetSceneObject()->GetComponentInChildren<PelkoTileImageItem>(true);
    toggle = GetSceneObject()->GetComponent<Engine::Toggle>();
    if (toggle) {
        Engine::Ref<MultiSelectItem> self(this);
        toggle->GetOnValueChanged().AddListener([self](bool on) {
            if (self && self->act_OnValueChanged) {
                self->act_OnValueChanged(self->dragItemData.id, on);
                self->RefreshMarks();
            }
        });
    }
    if (displayItem) {
        displayItem->SetTile(data.id);
    }
    RefreshMarks();
}

void MultiSelectItem::Release() {
    act_OnValueChanged = nullptr;
    dragItemData = {};
    if (toggle) {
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
