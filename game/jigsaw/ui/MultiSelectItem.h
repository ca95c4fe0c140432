#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "game/jigsaw/ui/PelkoTileImageItem.h"
#include "game/jigsaw/view/DragItemData.h"

namespace KestinGame::Pelko::UI {

// One cell of the multi-select grid: the tile's icon and a tick.
class MultiSelectItem final : public Engine::Behaviour {
public:
    // The tile id and the new ticked state.
    using Callback = std::function<void(int, bool)>;

    void SetData(const DragItemData& data, Callback onValueChanged);
    // Back in the pool: no data, unticked, no listeners.
    void Release();
    Engine::Toggle* GetToggle() const { return toggle.Get(); }
    int TileId() const { return dragItemData.id; }

private:
    void RefreshMarks();

    Engine::Ref<Engine::SceneObject> obj_selectTag;
    Engine::Ref<Engine::SceneObject> obj_selectTagBg;
    Engine::Ref<PelkoTileImageItem> displayItem;
    Engine::Ref<Engine::Toggle> toggle;
    DragItemData dragItemData;
    Callback act_OnValueChanged;
};

}  // namespace KestinGame::Pelko::UI
