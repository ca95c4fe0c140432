#pragma once

#include <functional>
#include <optional>

#include "game/jigsaw/view/DragItemData.h"

namespace KestinGame::Pelko::UI {

// What a multi-select cell shows and whom it tells: the tile and the toggle callback.
struct MultiItemData {
    // The tile id and the new ticked state.
    using Callback = std::function<void(int, bool)>;

    std::optional<DragItemData> dragItemData;
    Callback act_OnValueChanged;
};

}  // namespace KestinGame::Pelko::UI
