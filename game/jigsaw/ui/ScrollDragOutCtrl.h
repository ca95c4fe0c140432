#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"
#include "game/jigsaw/events/FilterBlockType.h"
#include "game/jigsaw/tile/ITileObject.h"
#include "game/jigsaw/ui/DragListItem.h"
#include "game/jigsaw/view/DragItemData.h"
#include "game/jigsaw/view/IPelkoTileTray.h"

namespace KestinGame::Pelko {
class PZPieceObject;
}

namespace KestinGame::Pelko::UI {

// The tile tray: a horizontal strip of the waiting tiles' icons. The player scrolls it, pulls an
// icon up out of it (its tile is spawned on the board under the finger and follows it), may bring
// it back down before letting go, and can drop a single loose tile from the table back into it.
// Layout is deferred to the frame step; items are recycled, never destroyed. Main thread only.
class ScrollDragOutCtrl final : public Engine::ScrollRect, public IPelkoTileTray {
public:
    static constexpr float kPadding = 30.0f;

    // The hidden item the icons are copied from (set in the template).
    Engine::Ref<Engine::SceneObject> itemTemplate;

    // The live tray, or null.
    static ScrollDragOutCtrl* Instance();

    void SetItems(const std::vector<DragItemData>& items);
    void ResetToTop() { resetToTop = true; }
    void SetFilterBlockType(FilterBlockType type, bool resetPos);
    FilterBlockType CurrentFilterBlockType() const { return currentFilterType; }
    // The ids in tray order; with checkValid only those passing the filter, else -1 for an item
    // without data.
    std::vector<int> GetTileIDArray(bool checkValid) const;
    int GetFirstShowItemIndex() const;
    int GetInListCount() const;
    bool CheckExitEdgeItem() const;
    void TryToRemoveItem(int id);
    // Appends the tiles' icons in the order given, their show animations together.
    void PushTilesToListTail(const std::vector<PZPieceObject*>& tiles);
    void ClearAllItems();

    bool CheckSreenPosIsInContent(Engine::Vector2 screenPos) override;
    bool TryToPutDownTileToList(Engine::Vector2 screenPos, int tileId) override;
    // The tray's ids (without filter) while the tray is shown.
    std::optional<std::vector<int>> GetUIRemainList() override;
    bool IsDraggingTile(int tileId) override;

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    // What the layout placed, for the owner and tests.
    const std::vector<Engine::Ref<DragListItem>>& Items() const { return gridList; }
    const std::vector<Engine::Vector2>& Centres() const { return gridCenterList; }
    bool IsItemDragPending() const { return static_cast<bool>(m_dragItemTemp); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Passes(const DragListItem& item) const;
    void DoLayout();
    void ApplyScrollAfterLayout(float contentWidth);
    DragListItem* NewItem();
    void Recycle(DragListItem* item);
    // The local point of a screen point in the content's rectangle.
    Engine::Vector2 ContentPoint(Engine::Vector2 screenPos) const;
    bool InsideStrip(Engine::Vector2 contentPoint) const;
    int InsertIndexAt(float x) const;
    void TryToInsertItem(int index, DragListItem* item);
    // Layout due at every step and at the end of the tween.
    void LayoutDuring(Engine::Tween& tween);
    void ItemStep(DragListItem& item, Engine::PointerEventData& eventData, Engine::Vector2 offset);
    void EndStep(DragListItem& item, Engine::PointerEventData& eventData);
    void RemoveFromGrid(const DragListItem& item);
    void ForgetTile(bool discard);
    // Lets go of the dragged item without dropping its tile (the tile went elsewhere).
    void ReleaseDraggedItem();

    std::vector<Engine::Ref<DragListItem>> gridList;
    std::vector<Engine::Vector2> gridCenterList;
    std::vector<Engine::Ref<DragListItem>> cacheList;
    bool is_dirty = false;
    bool resetToTop = false;
    bool haveRecordAnchorPos = false;
    float recordAnchorPosX = 0.0f;
    FilterBlockType currentFilterType = FilterBlockType::normal;
    int drag_point_id = -1;
    bool flag_onDrag = false;
    bool canDragScrollView = true;
    Engine::Ref<DragListItem> m_dragItemTemp;
    Engine::Vector2 offset_startDarg;
    Engine::Ref<Engine::Object> m_currentTileLife;
    ITileObject* currentTile = nullptr;
    Engine::Vector2 ScreenPos;
};

}  // namespace KestinGame::Pelko::UI
