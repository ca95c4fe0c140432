/*
 * Lays entries out top to bottom and binds pooled row objects to those in view. Appending gives an
 * entry its index and its position from the running height; Refresh then gives back hidden rows,
 * moves the index window from m_startIndex to m_endIndex (both inclusive) and fills the gaps in it
 * from the pool. Scrolling and the jump methods all end in Refresh, which reads the content's
 * position, so the position has to be set first. Init comes before the first append, since it
 * resets the running height and sets the scale used for row heights.
 */
#include "framework/ui/VerticalScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/objpools/ObjPool.h"

namespace KavoFramWork {

void VerticalScrollRect::Init(float itemScale) {
    m_movementType = GetMovementType();
    m_itemScale = itemScale;
    SetHorizontal(false);
    SetVertical(true);
    // Drops the listener of an earlier Init, so that calling Init again does not refresh twice per
    // scroll.
    GetOnValueChanged().RemoveListener(m_valueListener);
    m_valueListener =
        GetOnValueChanged().AddListener([self = Engine::Ref<VerticalScrollRect>(this)](Engine::Vector2) {
            if (self) {
                self->Refresh(RefreshMode::Min);
            }
        });
    if (ViewPortHeight <= 0) {
        ViewPortHeight = GetViewRect().GetRect().height;
    }
    ContentHeight = 0;
    for (const PairVerticalScrollRect& pair : m_pairList) {
        if (pair.item) {
            pair.item->GetSceneObject()->SetActive(false);
        }
    }
}

// The first pair with the name wins. The pointer leads into m_pairList, so it must not be kept
// across an AddPair, which may move the elements.
const PairVerticalScrollRect* VerticalScrollRect::FindPair(const std::string& name) const {
    for (const PairVerticalScrollRect& pair : m_pairList) {
        if (pair.name == name) {
            return &pair;
        }
    }
    Engine::Log::Error("name<" + name + "> can not be find!");
    return nullptr;
}

void VerticalScrollRect::AppendItem(const std::string& templateName, std::any data) {
    const PairVerticalScrollRect* pair = FindPair(templateName);
    if (pair == nullptr) {
        return;
    }
    if (!pair->item) {
        Engine::Log::Error("搞锤子！你预制都不挂的？" + templateName);
        return;
    }
    // The entry's length is the template's height at this moment times the scale, matching the
    // local scale ShowWindow gives the row. Later template changes do not reach it.
    AppendData(std::make_shared<VerticalScrollRectItemData>(templateName, pair->item->Height() * m_itemScale,
                                                            std::move(data), pair->item->layoutControl),
               true);
}

void VerticalScrollRect::AppendData(const EntryPtr& entry, bool setSize) {
    if (!entry) {
        return;
    }
    if (!m_data) {
        m_data = std::make_shared<VerticalScrollRectTotalData>();
    }
    // Index and position are taken before the list and the height grow. Lengths 100, 50 and 80
    // give positions 0, -100 and -150 and a ContentHeight of 230. The entry itself is written to,
    // so one entry object should not sit in two lists.
    entry->Index = static_cast<int>(m_data->m_list.size());
    entry->AnchorPositionY = -ContentHeight;
    m_data->m_list.push_back(entry);
    ContentHeight += entry->Length;
    m_data->m_contentHeight = ContentHeight;
    if (setSize && GetContent() != nullptr) {
        GetContent()->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, ContentHeight);
    }
}

void VerticalScrollRect::SetData(const std::shared_ptr<VerticalScrollRectTotalData>& total) {
    if (!total) {
        return;
    }
    // A copy first: the total may be this list's own, which the clear below empties.
    std::vector<EntryPtr> entries = total->m_list;
    if (m_data) {
        m_data->Clear();
    }
    ContentHeight = 0;
    m_startIndex = 0;
    m_endIndex = 0;
    // The entries are appended to this list's own total, which renumbers and repositions them; the
    // passed total object is not adopted.
    for (const EntryPtr& entry : entries) {
        AppendData(entry, true);
    }
    Refresh(RefreshMode::Max);
}

void VerticalScrollRect::ChangeItemHeight(const std::string& templateName, float height, bool clearPool) {
    const PairVerticalScrollRect* pair = FindPair(templateName);
    if (pair == nullptr) {
        return;
    }
    if (!pair->item) {
        Engine::Log::Error("搞锤子！你预制都不挂的？" + templateName);
        return;
    }
    // Changes the template itself. Entries already appended keep their Length, so the layout of
    // existing rows does not move.
    pair->item->SetHeight(height);
    if (clearPool) {
        ObjPool::Instance()->Clear(pair->item->GetSceneObject());
    }
}

const std::vector<VerticalScrollRect::EntryPtr>& VerticalScrollRect::Entries() const {
    static const std::vector<EntryPtr> kNone;
    // The static empty list gives the returned reference something lasting to point to when there
    // is no total.
    return m_data ? m_data->m_list : kNone;
}

float VerticalScrollRect::ContentY() const {
    return GetContent() != nullptr ? GetContent()->GetAnchoredPosition().y : 0.0f;
}

void VerticalScrollRect::SetContentY(float y) {
    if (Engine::RectTransform* content = GetContent()) {
        content->SetAnchoredPosition({content->GetAnchoredPosition().x, y});
    }
}

void VerticalScrollRect::Refresh(RefreshMode mode) {
    OnBeforeRefresh(mode);
    if (!m_data) {
        Engine::Log::Warning("Refresh but m_data or m_data.list is null!");
        return;
    }
    const std::vector<EntryPtr>& entries = m_data->m_list;
    int count = static_cast<int>(entries.size());
    if (count == 0) {
        Clear();
        return;
    }
    // Both indices are used to read entries below, so a window that no longer fits the list stops
    // the refresh here. A window reset to 0 passes for any list that is not empty.
    if (m_startIndex >= count || m_endIndex >= count || m_endIndex < m_startIndex) {
        Engine::Log::Error(std::to_string(m_startIndex) + ">?" + std::to_string(m_endIndex) + ":" +
                           std::to_string(count));
        return;
    }
    float c = ContentY();
    // Max gives every row back and restarts the window at row 0, so all visible rows are bound
    // again. Min keeps the rows still in view. Either way rows are released before ShowWindow asks
    // the pool for more, so they can be reused at once.
    if (mode == RefreshMode::Max) {
        Clear();
    } else {
        ReleaseHiddenRows(c);
    }
    bool selfSizing = std::any_of(entries.begin(), entries.end(),
                                  [](const EntryPtr& entry) { return entry->LayoutControl; });
    if (haverClearData && selfSizing) {
        // Every self-sizing row is made once and measures itself.
        m_startIndex = 0;
        m_endIndex = count - 1;
    } else {
        MoveWindow(c);
    }
    if (!ShowWindow()) {
        return;
    }
    // Reached only when every row of the window was shown; after a failure the flag stays set and
    // the next refresh tries the full range again.
    haverClearData = false;
    OnAfterRefresh(mode);
}

void VerticalScrollRect::ReleaseHiddenRows(float c) {
    // Walks backwards so that an erase does not shift the rows still to be checked.
    for (int i = static_cast<int>(m_showItems.size()) - 1; i >= 0; --i) {
        VerticalScrollRectItem* row = m_showItems[static_cast<std::size_t>(i)].Get();
        if (row == nullptr) {
            m_showItems.erase(m_showItems.begin() + i);
            continue;
        }
        VerticalScrollRectItemData* entry = row->boundData();
        if (entry == nullptr) {
            Engine::Log::Error("ReuseLoopList m_data is null");
            continue;
        }
        if (!entry->IsShow(c, ViewPortHeight)) {
            // ShowWindow skips entries that hold an Item, so this must be cleared for the entry to
            // get a row when it scrolls back in.
            entry->Item = nullptr;
            ObjPool::Instance()->Release(row->GetSceneObject());
            m_showItems.erase(m_showItems.begin() + i);
        }
    }
}

// Moves both ends step by step from the old window, so a small scroll looks at few entries. With
// ten rows of 100, a viewport of 300 and the window 6 to 9, a jump to y 250 takes start up to 5,
// the first visible row it meets, and then on to 2; end goes up from 9 to 5. The new window is 2
// to 5.
void VerticalScrollRect::MoveWindow(float c) {
    const std::vector<EntryPtr>& entries = m_data->m_list;
    const int last = static_cast<int>(entries.size()) - 1;
    const float v = ViewPortHeight;
    auto shown = [&](int i) { return entries[static_cast<std::size_t>(i)]->IsShow(c, v); };
    auto above = [&](int i) { return entries[static_cast<std::size_t>(i)]->IsHideUpside(c); };
    auto below = [&](int i) { return entries[static_cast<std::size_t>(i)]->IsHideDownside(c, v); };
    int start = m_startIndex;
    if (above(start)) {
        while (start < last && !shown(start)) {
            ++start;
        }
    } else if (below(start)) {
        while (start > 0 && !shown(start)) {
            --start;
        }
        if (!shown(start)) {
            start = 0;
        }
    }
    // A start that came from below stands on the last visible row, and one already in view may
    // have gained visible rows above it; both cases extend to the topmost one.
    while (start > 0 && shown(start) && shown(start - 1)) {
        --start;
    }
    int end = m_endIndex;
    if (above(end)) {
        while (end < last && !shown(end)) {
            ++end;
        }
        // Coming from above, end stops at the first visible row and must go on to the last one.
        // The test against last comes first, so end + 1 stays inside the list.
        while (end < last && shown(end + 1)) {
            ++end;
        }
    } else if (below(end)) {
        while (end > 0 && !shown(end)) {
            --end;
        }
    } else {
        while (end < last && shown(end + 1)) {
            ++end;
        }
    }
    m_startIndex = start;
    m_endIndex = end;
}

// Stops at the first entry it cannot show; rows shown earlier in the loop stay.
bool VerticalScrollRect::ShowWindow() {
    const std::vector<EntryPtr>& entries = m_data->m_list;
    Engine::SceneObject* content = GetContent() != nullptr ? GetContent()->GetSceneObject() : nullptr;
    for (int i = m_startIndex; i <= m_endIndex; ++i) {
        const EntryPtr& entry = entries[static_cast<std::size_t>(i)];
        if (entry->Item) {
            continue;
        }
        const PairVerticalScrollRect* pair = FindPair(entry->name);
        if (pair == nullptr) {
            return false;
        }
        if (!pair->item) {
            Engine::Log::Error("VerticalScrollRect: no row template for the entry " + std::to_string(i) +
                               " (" + entry->name + ")");
            return false;
        }
        Engine::SceneObject* object = ObjPool::Instance()->Get(pair->item->GetSceneObject());
        auto* row = object != nullptr ? object->GetComponent<VerticalScrollRectItem>() : nullptr;
        if (row == nullptr) {
            return false;
        }
        object->SetParent(content, false);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(object->GetTransform())) {
            rect->SetAnchoredPosition({0, entry->AnchorPositionY});
        }
        object->GetTransform()->SetLocalScale({m_itemScale, m_itemScale, m_itemScale});
        // The entry is linked to its row before SetData, so binding code already finds the Item.
        // The row joins m_showItems before OnAfterPopEnd, so a RecalcData called from there
        // repositions it too.
        entry->Item = row;
        row->SetData(this, entry, RefreshMode::Max);
        m_showItems.emplace_back(row);
        row->OnAfterPopEnd();
    }
    return true;
}

void VerticalScrollRect::ClearAll() {
    ClearData();
    Clear();
}

void VerticalScrollRect::ClearData() {
    if (m_data) {
        m_data->Clear();
    }
    m_startIndex = 0;
    m_endIndex = 0;
    ContentHeight = 0;
    // Makes the next refresh of a list with self-sizing entries show all of them once, so that
    // each can measure itself.
    haverClearData = true;
}

void VerticalScrollRect::Clear() {
    m_startIndex = 0;
    m_endIndex = 0;
    std::vector<Engine::Ref<VerticalScrollRectItem>> shown;
    // The list is emptied before the releases, so code run by a release cannot disturb this loop.
    shown.swap(m_showItems);
    for (const Engine::Ref<VerticalScrollRectItem>& row : shown) {
        if (row) {
            ObjPool::Instance()->Release(row->GetSceneObject());
        }
    }
}

float VerticalScrollRect::ClampTarget(float y) const {
    // The inner max keeps the upper bound from falling below 0 when the content is shorter than
    // the viewport, as std::clamp needs ordered bounds. Content 1000 and viewport 300 allow 0 to
    // 700.
    return std::clamp(y, 0.0f, std::max(0.0f, ContentHeight - ViewPortHeight));
}

// Adds up lengths instead of reading AnchorPositionY, so it is right even before RecalcData has
// run. Lengths 100, 50 and 80 give 150 for index 2. An index out of range gives 0, the same as the
// first row.
float VerticalScrollRect::CalcItemAnchorPosYByIndex(int index) const {
    const std::vector<EntryPtr>& entries = Entries();
    if (index <= 0 || index >= static_cast<int>(entries.size())) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (int i = 0; i < index; ++i) {
        sum += entries[static_cast<std::size_t>(i)]->Length;
    }
    return sum;
}

void VerticalScrollRect::ScrollToIndex(int index, float seconds, std::function<void()> onComplete) {
    const std::vector<EntryPtr>& entries = Entries();
    // Returning here does not call onComplete, so a caller must not wait for it in these cases.
    if (index < 0 || index >= static_cast<int>(entries.size()) || ContentHeight <= ViewPortHeight) {
        return;
    }
    m_tweener.Kill();
    // Puts the viewport's middle a quarter of the row below its top, within the clamp. For row 5
    // of ten rows of 100 and a viewport of 300 that is 500 - 150 + 25 = 375.
    float target = ClampTarget(CalcItemAnchorPosYByIndex(index) - ViewPortHeight * 0.5f +
                               entries[static_cast<std::size_t>(index)]->Length * 0.25f);
    float start = ContentY();
    Engine::Ref<VerticalScrollRect> self(this);
    Engine::Tween& tween =
        Engine::Tweens::Virtual(0.0f, 1.0f, seconds, [self, start, target](float progress) {
            if (self) {
                self->SetContentY(start + (target - start) * std::clamp(progress, 0.0f, 1.0f));
                self->Refresh(RefreshMode::Min);
            }
        });
    tween.SetTarget(this);
    tween.OnComplete([self, onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
        // Checked after the callback, which may itself have destroyed the list.
        if (self) {
            self->m_tweener.Reset();
        }
    });
    m_tweener = Engine::TweenHandle(tween);
}

void VerticalScrollRect::ScrollToValueImmediately(float value) {
    const std::vector<EntryPtr>& entries = Entries();
    if (ContentHeight <= ViewPortHeight) {
        return;
    }
    m_tweener.Kill();
    int row = static_cast<int>(std::floor(value));
    // A negative value or one past the last row keeps 0 and jumps to the top. A whole number
    // centres its row: with rows of 100 and a viewport of 300, 5 gives 500 - 150 + 50 = 400 and
    // 5.25 gives 425, both subject to the clamp.
    float target = 0.0f;
    if (value >= 0 && row < static_cast<int>(entries.size())) {
        target = ClampTarget(CalcItemAnchorPosYByIndex(row) - ViewPortHeight * 0.5f +
                             (value - static_cast<float>(row) + 0.5f) *
                                 entries[static_cast<std::size_t>(row)]->Length);
    }
    if (Engine::RectTransform* content = GetContent()) {
        content->SetAnchoredPosition({0, target});
    }
    Refresh(RefreshMode::Min);
}

void VerticalScrollRect::ScrollToBottomImmediately(float offset) {
    float total = m_data ? m_data->m_contentHeight : 0.0f;
    // Bounded below by 0 but not above, so a positive offset goes past the end. A total of 1000
    // and a viewport of 300 give 700 for offset 0.
    SetContentY(std::max(total - ViewPortHeight + offset, 0.0f));
    Refresh(RefreshMode::Min);
}

bool VerticalScrollRect::CheckIsBottom(float tolerance) const {
    if (!m_data) {
        return false;
    }
    // With a total of 1000, a viewport of 300 and y at 690, 10 is left, which passes a tolerance
    // of 20. The comparison is strict, so tolerance 0 fails exactly at the end.
    return m_data->m_contentHeight - ContentY() - ViewPortHeight < tolerance;
}

// To be called after entry lengths change. It moves the shown rows but does not recompute the
// window; rows that come into view get theirs at the next Refresh.
void VerticalScrollRect::RecalcData() {
    if (!m_data) {
        return;
    }
    float sum = 0.0f;
    for (const EntryPtr& entry : m_data->m_list) {
        entry->AnchorPositionY = -sum;
        sum += entry->Length;
    }
    m_data->m_contentHeight = sum;
    if (Engine::RectTransform* content = GetContent()) {
        content->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, sum);
    }
    for (const Engine::Ref<VerticalScrollRectItem>& row : m_showItems) {
        auto* rect = row ? dynamic_cast<Engine::RectTransform*>(row->GetTransform()) : nullptr;
        if (rect != nullptr && row->boundData() != nullptr) {
            rect->SetAnchoredPosition({0, row->boundData()->AnchorPositionY});
        }
    }
    if (OnRecalcItemCall) {
        OnRecalcItemCall();
    }
}

}  // namespace KavoFramWork
