#pragma once

namespace KestinGame::Pelko::UI {

// A tile waiting in the tray or in the multi-select panel: its id and whether it lies on the
// picture's border.
struct DragItemData {
    int id = -1;
    bool isEdge = false;

    // The tile's data; the board (when one exists) says whether it is an edge tile.
    static DragItemData Of(int tileId);
};

}  // namespace KestinGame::Pelko::UI
