/*
 * Lays out gallery entries top to bottom, then keeps only the ones near the viewport on screen as
 * the content scrolls. The layout pass gives each gallery entry a preset position and a
 * reading-order number, sorts the list by that number and stores the content height that
 * UpdateContentSize applies, so it has to run first. Refreshing and the edge checks then rely on
 * the sorted order: they walk data indexes and place items at the preset positions.
 */
#include "framework/ui/GalleryScrollView.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "engine/ui/UITweens.h"

namespace {

// Items a recycle check handles in one call.
constexpr int kRecycleLimit = 20;

}  // namespace

void GalleryScrollView::OnCalculateItemPosByVertical() {
    // The 0.01 of slack keeps a slot that fits exactly from being lost to float rounding.
    const float right = ViewportSize().x - static_cast<float>(paddingRight()) + 0.01f;
    const float left = static_cast<float>(paddingLeft());
    const Engine::Vector2 slot = m_baseItemSize;
    float y = static_cast<float>(-paddingTop());
    float lowest = 0.0f;
    int next = 0;
    std::deque<PosData> reserved;
    for (const KavoFramWork::ScrollViewDataPtr& entry : m_dataList) {
        auto* gallery = dynamic_cast<IGalleryScrollViewItemDataHandler*>(entry.get());
        if (gallery == nullptr) {
            continue;
        }
        Engine::Vector2 size = GetSize(entry.get());
        gallery->SetId(next++);
        // The number just taken from next is dropped here in favour of the slot's own, which
        // leaves gaps in the numbering; SortByIndex closes them. After two big items with two
        // slots each, numbered 0 to 5, the next base item takes slot 1 and sorts between them.
        if (gallery->isBaseItem() && !reserved.empty()) {
            entry->SetPresetPos(reserved.front().pos);
            gallery->SetId(reserved.front().id);
            reserved.pop_front();
        } else if (gallery->isBaseItem()) {
            // Opens a row; the rest of the row is reserved.
            entry->SetPresetPos({left, y});
            // With slots 400 wide, spacing 20, no padding and a 1240 viewport, slots are reserved
            // at x 420 and 840; the next would start at 1260 and end past the edge, so a row holds
            // three.
            for (float x = left + size.x + spaceX(); x + slot.x <= right; x += slot.x + spaceX()) {
                reserved.push_back({next++, {x, y}});
            }
            y -= size.y + spaceY();
        } else {
            // One column of slots to the right of a big item.
            entry->SetPresetPos({left, y});
            float x = left + size.x + spaceX();
            if (x + slot.x <= right) {
                // The bottom includes the gap below the big item. One 820 high with spacing 20 and
                // slots of 400 gets slots at y 0 and -420; a third at -840 would end at -1240,
                // below the limit of -840.
                float bottom = y - size.y - spaceY();
                for (float at = y; at - slot.y >= bottom; at -= slot.y + spaceY()) {
                    reserved.push_back({next++, {x, at}});
                }
            }
            y -= size.y + spaceY();
        }
        entry->SetIndex(gallery->id());
        lowest = std::min(lowest, y);
    }
    m_contentHeight = std::fabs(lowest) + static_cast<float>(paddingBottom());
    SortByIndex();
}

// The stable sort keeps entries with equal indexes in list order. Renumbering matters because the
// edge checks step from a shown item's data index straight to its list neighbours.
void GalleryScrollView::SortByIndex() {
    std::stable_sort(m_dataList.begin(), m_dataList.end(),
                     [](const KavoFramWork::ScrollViewDataPtr& a, const KavoFramWork::ScrollViewDataPtr& b) {
                         return a->index() < b->index();
                     });
    for (std::size_t i = 0; i < m_dataList.size(); ++i) {
        m_dataList[i]->SetIndex(static_cast<int>(i));
    }
}

void GalleryScrollView::SetContentHeight(float height) {
    if (Engine::RectTransform* content = GetContent()) {
        content->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical,
                                           std::max({height, ViewportSize().y, MinContentHeigth}));
    }
}

void GalleryScrollView::UpdateContentSize() {
    if (GetVertical()) {
        SetContentHeight(m_contentHeight);
    }
}

void GalleryScrollView::OnRefresh() {
    // Recycling comes before the empty test, so a list that has lost its entries also clears its
    // shown items.
    RecycleAllItem(false);
    if (m_dataList.empty()) {
        return;
    }
    Engine::Rect view = ViewportRect();
    float contentY = ContentPosition().y;
    for (const KavoFramWork::ScrollViewDataPtr& entry : m_dataList) {
        Engine::Vector2 at = entry->presetPos();
        if (GetVertical()) {
            // Tops never rise along the sorted gallery entries, so the first one below the
            // viewport ends the scan.
            if (contentY + at.y < view.YMin()) {
                break;
            }
            if (view.YMax() < contentY + at.y - GetSize(entry.get()).y) {
                continue;
            }
        }
        if (KavoFramWork::ScrollViewItem* item = ShowEntryLast(*entry)) {
            item->SetAnchoredPositionByLeftTopPos(at);
        }
    }
}

void GalleryScrollView::CheckFirstItemIsNeedRecycle() {
    RecycleFromStart(kRecycleLimit, nullptr);
}

void GalleryScrollView::CheckLastItemIsNeedRecycle() {
    RecycleFromEnd(kRecycleLimit, nullptr);
}

bool GalleryScrollView::CheckFirstItemIsNeedUpdate() {
    KavoFramWork::ScrollViewItem* first = FirstItem();
    if (first == nullptr || GetHorizontal() || first->dataIndex() == 0) {
        return false;
    }
    const float contentY = ContentPosition().y;
    const float top = m_viewportBounds.GetMax().y;
    const float reach = 2 * ViewportSize().y;
    int lowestReached = -1;
    // A miss doesn't end this scan, because bottoms don't follow index order. Beside an 820 high
    // big item, the upper slot ends at -400 and the lower at -820; with the viewport's top at
    // -600, the lower slot and the big item reach into view but the upper slot between them
    // doesn't. Two viewport heights bound the search.
    for (int index = first->dataIndex() - 1; index >= 0; --index) {
        const KavoFramWork::IScrollViewItemDataHandler& entry = *GetDataByIndex(index);
        // The entry's bottom relative to the viewport's top.
        float bottom = entry.presetPos().y + contentY - DeclaredSize(entry).y - top;
        if (bottom <= 0) {
            lowestReached = index;
        } else if (bottom >= reach) {
            break;
        }
    }
    if (lowestReached < 0) {
        return false;
    }
    // Shows the whole run up to the first shown item, including entries that miss the view, so the
    // shown indexes stay unbroken. Going downwards matters, as each entry goes in front of the
    // previous one.
    for (int index = first->dataIndex() - 1; index >= lowestReached; --index) {
        const KavoFramWork::IScrollViewItemDataHandler& entry = *GetDataByIndex(index);
        if (KavoFramWork::ScrollViewItem* item = ShowEntryFirst(entry)) {
            item->SetAnchoredPositionByLeftTopPos(entry.presetPos());
        }
    }
    return true;
}

bool GalleryScrollView::CheckLastItemIsNeedUpdate() {
    KavoFramWork::ScrollViewItem* last = LastItem();
    if (last == nullptr || GetHorizontal()) {
        return false;
    }
    const float contentY = ContentPosition().y;
    const float bottom = m_viewportBounds.GetMin().y;
    bool added = false;
    for (int index = last->dataIndex() + 1; index < DataCount(); ++index) {
        const KavoFramWork::IScrollViewItemDataHandler& entry = *GetDataByIndex(index);
        if (entry.presetPos().y + contentY - bottom < 0) {
            break;
        }
        if (KavoFramWork::ScrollViewItem* item = ShowEntryLast(entry)) {
            item->SetAnchoredPositionByLeftTopPos(entry.presetPos());
            added = true;
        }
    }
    return added;
}

// Position is the content's anchored position, not an entry's. A call made during a tween or drag
// is dropped, not queued, and its onFinish doesn't run.
void GalleryScrollView::ScrollToPos(Engine::Vector2 position, float time, Callback onFinish) {
    Engine::RectTransform* content = GetContent();
    if (IsTweening() || isDrag() || content == nullptr) {
        return;
    }
    // Ends leftover scroll movement so that it doesn't compete with the tween.
    StopMovement();
    if (GetHorizontal()) {
        RunScrollTween(Engine::UITweens::AnchorPosX(content, position.x, time), std::move(onFinish));
    } else if (GetVertical()) {
        RunScrollTween(Engine::UITweens::AnchorPosY(content, position.y, time), std::move(onFinish));
    }
}
