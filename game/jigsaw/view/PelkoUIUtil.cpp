/*
 * Works out the play area in screen pixels, orders the waiting tiles and passes questions on to
 * the tray. Sizes of the bars come in canvas units and go through CanvasToScreen before they meet
 * pixel values. The tray is held in one static link that SetTray fills; the forwarders look it up
 * on each call and answer false when it is gone.
 */
#include "game/jigsaw/view/PelkoUIUtil.h"

#include <algorithm>

#include "data/globals/GlobalData.h"
#include "data/manager/DataHelper.h"
#include "framework/core/tools/CanvasMetrics.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/core/tools/ListExtensions.h"
#include "framework/ui/UIConst.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/data/PelkoDataHelper.h"

namespace KestinGame::Pelko::UI {

namespace {

// No device here has a notch.
constexpr float kNotchOffset = 0.0f;

using ItemList = std::vector<DragItemData>;

void ApplyFirstArray(ItemList& items, const std::vector<int>& firstArray) {
    // Swapping keeps every tile in the list: {5, 3, 9, 1} with first array {9, 1} becomes {9, 3,
    // 5, 1}, then {9, 1, 5, 3}. An id that is not waiting is passed over, and its position keeps
    // the tile it had.
    for (std::size_t i = 0; i < firstArray.size(); ++i) {
        auto found = std::find_if(items.begin(), items.end(),
                                  [&](const DragItemData& item) { return item.id == firstArray[i]; });
        if (found != items.end()) {
            KavoFramWork::ListExtensions::Swap(items, static_cast<int>(found - items.begin()),
                                               static_cast<int>(i));
        }
    }
}

// Edge tiles first (by id when sortEdges), then the others in their shuffled order.
void EdgesFirst(ItemList& items, bool sortEdges) {
    // The partition returns the first interior tile, which bounds the sort: 4, 7 (edge), 2 (edge),
    // 9 becomes 7, 2, 4, 9 and, sorted, 2, 7, 4, 9.
    auto interior = std::stable_partition(items.begin(), items.end(),
                                          [](const DragItemData& item) { return item.isEdge; });
    if (sortEdges) {
        std::sort(items.begin(), interior,
                  [](const DragItemData& a, const DragItemData& b) { return a.id < b.id; });
    }
}

}  // namespace

DragItemData DragItemData::Of(int tileId) {
    const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    return {tileId, board != nullptr && board->CheckTileIsEdge(tileId)};
}

std::vector<DragItemData> PelkoUIUtil::GetItemList(const std::vector<int>& ids,
                                                   const std::optional<std::vector<int>>& firstArray) {
    ItemList items;
    items.reserve(ids.size());
    for (int id : ids) {
        items.push_back(DragItemData::Of(id));
    }
    KavoFramWork::ListExtensions::RandomList_Shuffle(items);
    // A first array that is present but empty still returns here, with the plain shuffle and no
    // edges moved.
    if (firstArray) {
        ApplyFirstArray(items, *firstArray);
        return items;
    }
    const int activeDays = PelkoParade::QD::GlobalData::ActiveDayCount();
    const auto records = PelkoParade::QD::DataHelper::GetAllMyPics(false).size();
    if (activeDays <= 1 && records >= 1 && records <= 3) {
        EdgesFirst(items, records == 1);
    }
    return items;
}

float PelkoUIUtil::GetJigsawGameTopHeight() {
    return KavoFramWork::UIConst::gameview_topPanelHeight + kNotchOffset;
}

float PelkoUIUtil::GetJigsawGameBottomHeight() {
    return KavoFramWork::UIConst::gameview_bottomPanelHeight + kNotchOffset +
           PelkoDataHelper::GetBannerHeight();
}

float PelkoUIUtil::CanvasToScreen(float v) {
    float canvasWidth = KavoFramWork::GameUtil::GetUICanvasSize().x;
    float screenWidth = KavoFramWork::CanvasMetrics::GetScreenSize().x;
    // A canvas 720 wide on a screen 1080 wide turns 100 units into 150 pixels. A canvas without
    // width leaves the value as it is instead of dividing by zero.
    return canvasWidth > 0.0f ? v * screenWidth / canvasWidth : v;
}

Engine::Rect PelkoUIUtil::GetJigsawGameArea(float topOffset_Screen) {
    Engine::Vector2 screen = KavoFramWork::CanvasMetrics::GetScreenSize();
    float bottom = CanvasToScreen(GetJigsawGameBottomHeight());
    // Screen y grows upwards: on a height of 1920, with a top bar of 150 pixels and an offset of
    // 50, the area ends at 1720.
    float top = screen.y - CanvasToScreen(GetJigsawGameTopHeight()) - topOffset_Screen;
    return Engine::Rect::MinMax(0.0f, bottom, screen.x, top);
}

PelkoUIUtil::TrayLink& PelkoUIUtil::Tray() {
    static TrayLink link;
    return link;
}

void PelkoUIUtil::SetTray(IPelkoTileTray* tray) {
    // The raw pointer cannot tell when its object dies, so a reference to the same object is kept
    // beside it. A tray that is not an engine object gives a null reference, and GetTray then
    // returns null.
    Tray() = TrayLink{tray, Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(tray))};
}

IPelkoTileTray* PelkoUIUtil::GetTray() {
    TrayLink& link = Tray();
    return link.life ? link.tray : nullptr;
}

bool PelkoUIUtil::CheckScreenPosInListUI(Engine::Vector2 screenPos) {
    IPelkoTileTray* tray = GetTray();
    return tray != nullptr && tray->CheckSreenPosIsInContent(screenPos);
}

bool PelkoUIUtil::TryToPutDownTileToList(Engine::Vector2 screenPos, int tileId) {
    IPelkoTileTray* tray = GetTray();
    return tray != nullptr && tray->TryToPutDownTileToList(screenPos, tileId);
}

bool PelkoUIUtil::IsTileDraggedFromList(int tileId) {
    IPelkoTileTray* tray = GetTray();
    return tray != nullptr && tray->IsDraggingTile(tileId);
}

}  // namespace KestinGame::Pelko::UI
