#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "game/jigsaw/ui/MultiItemData.h"
#include "game/jigsaw/ui/PelkoTileImageItem.h"

namespace KestinGame::Pelko::UI {

// One cell of the multi-select grid: the tile's icon and a tick.
class MultiSelectItem final : public Engine::Behaviour {
public:
    // Ignored without data, a tile or a callback.
    void SetData(std::shared_ptr<const MultiItemData> itemData);
    // Back in the pool: no data, unticked, no listeners.
    void Release();
    Engine::Toggle* GetToggle() const { return toggle.Get(); }
    int TileId() const { return data ? data->dragItemData->id : -1; }

private:
    void RefreshMarks();

    Engine::Ref<Engine::SceneObject> obj_selectTag;
    Engine::Ref<Engine::SceneObject> obj_selectTagBg;
    Engine::Ref<PelkoTileImageItem> displayItem;
    Engine::Ref<Engine::Toggle> toggle;
    std::shared_ptr<const MultiItemData> data;
    MultiItemData::Callback act_OnValueChanged;
};

}  // namespace KestinGame::Pelko::UI
