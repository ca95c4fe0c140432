#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "game/jigsaw/view/DragItemData.h"
#include "game/jigsaw/view/IPelkoTileTray.h"

namespace KestinGame::Pelko::UI {

// The part of the screen between the game view's top bar and its tray, where the board is laid
// out and framed, and the touch handler's questions to the tray.
class PelkoUIUtil {
public:
    // The top bar's height in canvas units.
    static float GetJigsawGameTopHeight();
    // The tray's and the banner's height in canvas units.
    static float GetJigsawGameBottomHeight();
    // Canvas units to screen pixels.
    static float CanvasToScreen(float v);
    // The screen rectangle of full width between the tray and the top bar, lowered at the top by
    // topOffset_Screen pixels.
    static Engine::Rect GetJigsawGameArea(float topOffset_Screen);

    // Sets the tray the forwarders ask (an engine object; null when it is gone). Null clears it.
    static void SetTray(IPelkoTileTray* tray);
    // The tray while it lives, else null.
    static IPelkoTileTray* GetTray();
    // Whether the screen point lies over the tray; false without one.
    static bool CheckScreenPosInListUI(Engine::Vector2 screenPos);
    // Whether the tray takes the tile back at the point; false without one.
    static bool TryToPutDownTileToList(Engine::Vector2 screenPos, int tileId);
    // Whether a finger drags the tile out of the tray; false without one.
    static bool IsTileDraggedFromList(int tileId);

    // The tray's first order of the waiting tiles: shuffled, then the first array's ids moved to
    // its positions; without a first array a new player's first pictures start with the edges.
    static std::vector<DragItemData> GetItemList(const std::vector<int>& ids,
                                                 const std::optional<std::vector<int>>& firstArray);

private:
    struct TrayLink {
        IPelkoTileTray* tray = nullptr;
        Engine::Ref<Engine::Object> life;
    };
    static TrayLink& Tray();
};

}  // namespace KestinGame::Pelko::UI
