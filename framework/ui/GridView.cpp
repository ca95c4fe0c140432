/*
 * Places entries strand by strand and keeps items only for those around the viewport. The layout
 * pass for the view's axis stores preset positions, which refreshing and the edge checks add to
 * the content position to decide what is in view. Scrolling up or left moves towards the end of
 * the data, down or right towards the start; each drops items at the edge left behind and adds
 * them at the other.
 */
#include "framework/ui/GridView.h"

namespace {

// Items an edge check handles in one call.
constexpr int kEdgeLimit = 10;

}  // namespace

void GridView::StrandsTowardsEnd(bool near) {
    if (near) {
        // The update that follows starts from the last shown item, so it continues from whatever
        // recycling has left.
        CheckFirstStrandIsNeedRecycle();
        CheckLastStrandIsNeedUpdate();
    }
}

void GridView::StrandsTowardsStart(bool near) {
    if (near) {
        CheckLastStrandIsNeedRecycle();
        CheckFirstStrandIsNeedUpdate();
    }
}

void GridView::OnScrollUp(bool near) {
    StrandsTowardsEnd(near);
}

void GridView::OnScrollLeft(bool near) {
    StrandsTowardsEnd(near);
}

void GridView::OnScrollDown(bool near) {
    StrandsTowardsStart(near);
}

void GridView::OnScrollRight(bool near) {
    StrandsTowardsStart(near);
}

// With straightCount 3, entries of 100 x 100, spacing 10 and no padding, the first three land at x
// 0, 110 and 220 with y 0, and the fourth at (0, -110). Entries of one row should share a height,
// since the step down uses the one that closes the row.
void GridView::OnCalculateItemPosByVertical() {
    const float left = static_cast<float>(paddingLeft());
    Engine::Vector2 at{left, static_cast<float>(-paddingTop())};
    int inStrand = 0;
    float previousHeight = 0.0f;
    for (const KavoFramWork::ScrollViewDataPtr& entry : m_dataList) {
        Engine::Vector2 size = GetSize(entry.get());
        entry->SetPresetPos(at);
        if (entry->IsSpaceItem()) {
            // An open row has not moved the position down yet, so that happens here; a full row
            // already has, and a second step would leave a hole. After two of three entries 100
            // high with spacing 10, a space entry goes to y -110, and if it is 50 high the next
            // row starts at -170.
            if (inStrand != 0) {
                at.y -= previousHeight + spaceY();
            }
            entry->SetPresetPos({left, at.y});
            inStrand = 0;
            at = {left, at.y - (size.y + spaceY())};
        } else if (++inStrand < straightCount) {
            at.x += size.x + spaceX();
        } else {
            // With a straightCount of 1 or less each ordinary entry ends up here, which makes a
            // single column.
            inStrand = 0;
            at = {left, at.y - (size.y + spaceY())};
        }
        previousHeight = size.y;
    }
}

// Mirrors the vertical layout with the axes swapped: entries run down a column, and the column's
// last entry sets the step to the right.
void GridView::OnCalculateItemPosByHorizontal() {
    const float top = static_cast<float>(-paddingTop());
    Engine::Vector2 at{static_cast<float>(paddingLeft()), top};
    int inStrand = 0;
    float previousWidth = 0.0f;
    for (const KavoFramWork::ScrollViewDataPtr& entry : m_dataList) {
        Engine::Vector2 size = GetSize(entry.get());
        entry->SetPresetPos(at);
        if (entry->IsSpaceItem()) {
            if (inStrand != 0) {
                at.x += previousWidth + spaceX();
            }
            // The position may still be partway down the open column, so the space entry is put
            // back at the top.
            entry->SetPresetPos({at.x, top});
            inStrand = 0;
            at = {at.x + size.x + spaceX(), top};
        } else if (++inStrand < straightCount) {
            at.y -= size.y + spaceY();
        } else {
            inStrand = 0;
            at = {at.x + size.x + spaceX(), top};
        }
        previousWidth = size.x;
    }
}

void GridView::OnRefresh() {
    RecycleAllItem(false);
    Engine::Rect view = ViewportRect();
    Engine::Vector2 content = ContentPosition();
    bool touched = false;
    for (const KavoFramWork::ScrollViewDataPtr& entry : m_dataList) {
        Engine::Vector2 size = GetSize(entry.get());
        Engine::Vector2 topLeft = content + entry->presetPos();
        if (!IsRectCrossRect(view, topLeft, {topLeft.x + size.x, topLeft.y - size.y})) {
            // Entries in view form one run in strand order, so the first miss after a hit ends the
            // scan, while misses before it are skipped.
            if (touched) {
                break;
            }
            continue;
        }
        touched = true;
        if (KavoFramWork::ScrollViewItem* item = ShowEntryLast(*entry)) {
            item->SetAnchoredPositionByLeftTopPos(entry->presetPos());
        }
    }
}

void GridView::CheckFirstStrandIsNeedRecycle() {
    RecycleFromStart(kEdgeLimit, nullptr);
}

void GridView::CheckLastStrandIsNeedRecycle() {
    RecycleFromEnd(kEdgeLimit, nullptr);
}

void GridView::CheckLastStrandIsNeedUpdate() {
    KavoFramWork::ScrollViewItem* last = LastItem();
    if (last == nullptr || last->dataIndex() >= DataCount() - 1) {
        return;
    }
    Engine::Vector2 content = ContentPosition();
    // Adds at most ten entries a call and leaves further ones to later calls. It stops at the
    // first entry starting past the far edge, since the ones after it start no nearer.
    for (int handled = 0, index = last->dataIndex() + 1; handled < kEdgeLimit && index < DataCount();
         ++handled, ++index) {
        const KavoFramWork::IScrollViewItemDataHandler& entry = *GetDataByIndex(index);
        Engine::Vector2 at = entry.presetPos();
        if ((GetHorizontal() && m_viewportBounds.GetMax().x < content.x + at.x) ||
            (GetVertical() && content.y + at.y < m_viewportBounds.GetMin().y)) {
            return;
        }
        if (KavoFramWork::ScrollViewItem* item = ShowEntryLast(entry)) {
            item->SetAnchoredPositionByLeftTopPos(at);
        }
    }
}

void GridView::CheckFirstStrandIsNeedUpdate() {
    KavoFramWork::ScrollViewItem* first = FirstItem();
    if (first == nullptr || first->dataIndex() <= 0) {
        return;
    }
    Engine::Vector2 content = ContentPosition();
    // Walks backwards because each entry is put in front of the one shown before. With the
    // viewport's top at 0 and an entry 100 high at y -110, a content y of 300 puts its bottom at
    // 90, still above the view, so the walk stops; at 200 the bottom is at -10 and it is shown.
    for (int handled = 0, index = first->dataIndex() - 1; handled < kEdgeLimit && index >= 0;
         ++handled, --index) {
        const KavoFramWork::IScrollViewItemDataHandler& entry = *GetDataByIndex(index);
        Engine::Vector2 at = entry.presetPos();
        // Only a declared size counts here: an entry without one comes back once its top is in.
        Engine::Vector2 size = DeclaredSize(entry);
        if ((GetHorizontal() && content.x + at.x + size.x < m_viewportBounds.GetMin().x) ||
            (GetVertical() && m_viewportBounds.GetMax().y < content.y + at.y - size.y)) {
            return;
        }
        if (KavoFramWork::ScrollViewItem* item = ShowEntryFirst(entry)) {
            item->SetAnchoredPositionByLeftTopPos(at);
        }
    }
}
