/*
 * Runs an endless horizontal row of banner cells by shifting their anchored x, with the chosen
 * cell at rest at x = 0. The order in moveTars stays fixed while the row turns; headIndex and
 * tailIndex name the leftmost and rightmost cells, and a cell leaving one side is moved to the
 * other. Dragging moves all cells, releasing picks the chosen index, and Update then steps that
 * cell towards zero. The same stepping serves the timed advance. m_curShowingIndex follows the
 * cell nearest zero, while m_choosingIndex is the target.
 */
#include "screens/gallery/GalleryWindowBannersSr.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "screens/gallery/BannerBaseItem.h"

namespace PelkoParade::UI {

namespace {

constexpr float kWrapMargin = 0.99f;
constexpr float kSnapDoneDistance = 0.1f;
constexpr float kDesignWidth = 1080.0f;

}  // namespace

void GalleryWindowBannersSr::Init(Engine::Vector2 viewSize, Engine::Vector2 cellSize) {
    canvasSize = viewSize;
    m_itemSize = cellSize;
}

float GalleryWindowBannersSr::XOf(int index) const {
    BannerBaseItem* cell = GetItemByIndex(index);
    Engine::RectTransform* rect = cell ? cell->rectTransform() : nullptr;
    // A missing cell reads as 0, the same as a centred one, so callers that care check the cell
    // first.
    return rect ? rect->GetAnchoredPosition().x : 0.0f;
}

void GalleryWindowBannersSr::SetX(int index, float x) {
    BannerBaseItem* cell = GetItemByIndex(index);
    if (Engine::RectTransform* rect = cell ? cell->rectTransform() : nullptr) {
        rect->SetAnchoredPosition({x, rect->GetAnchoredPosition().y});
    }
}

BannerBaseItem* GalleryWindowBannersSr::GetItemByIndex(int index) const {
    return index >= 0 && index < Count() ? moveTars[static_cast<std::size_t>(index)].Get() : nullptr;
}

int GalleryWindowBannersSr::IndexOf(const BannerBaseItem* cell) const {
    for (int i = 0; i < Count(); ++i) {
        if (cell != nullptr && moveTars[static_cast<std::size_t>(i)].Get() == cell) {
            return i;
        }
    }
    return -1;
}

int GalleryWindowBannersSr::Next(int index) const {
    return Count() == 0 ? 0 : (index + 1 >= Count() ? 0 : index + 1);
}

int GalleryWindowBannersSr::Previous(int index) const {
    return Count() == 0 ? 0 : (index - 1 < 0 ? Count() - 1 : index - 1);
}

void GalleryWindowBannersSr::ChangeChoosingIndex(int index) {
    // An index out of range falls back to 0, and the callback runs even when the index has not
    // changed.
    m_choosingIndex = index < 0 || index >= Count() ? 0 : index;
    if (onChoosingIndexChanged) {
        onChoosingIndexChanged(m_choosingIndex);
    }
}

void GalleryWindowBannersSr::SetMoveTars(std::vector<Engine::Ref<BannerBaseItem>> cells) {
    moveTars = std::move(cells);
    ChangeChoosingIndex(0);
    SetupTarsPos();
}

// Changes the vector alone. Indices and positions no longer fit afterwards, so a layout call such
// as ResetState or SetChooseBanner must follow; the same holds for InsertTar.
void GalleryWindowBannersSr::RemoveTar(const BannerBaseItem* cell) {
    std::erase_if(moveTars, [cell](const Engine::Ref<BannerBaseItem>& tar) { return tar.Get() == cell; });
}

void GalleryWindowBannersSr::InsertTar(int index, BannerBaseItem* cell) {
    index = std::clamp(index, 0, Count());
    moveTars.insert(moveTars.begin() + index, Engine::Ref<BannerBaseItem>(cell));
}

void GalleryWindowBannersSr::SetupTarsPos() {
    for (int i = 0; i < Count(); ++i) {
        SetX(i, m_itemSize.x * static_cast<float>(i));
    }
    headIndex = 0;
    tailIndex = Count() - 1;
    // With more than two cells one waits on the left as well. Four cells 1000 wide start at 0,
    // 1000, 2000, 3000, and the last then goes to -1000, making head 3 and tail 2.
    if (Count() > 2) {
        MoveTailToHead();
    }
}

void GalleryWindowBannersSr::LayOutAround(int index, float shift) {
    headIndex = index;
    tailIndex = Previous(index);
    for (int i = 0; i < Count(); ++i) {
        // Counts places to the right of the given cell, wrapping at the end: for index 2 of 4,
        // cells 2, 3, 0, 1 get slots 0, 1, 2, 3.
        int slot = i < index ? i - index + Count() : i - index;
        SetX(i, m_itemSize.x * static_cast<float>(slot) + shift);
    }
    if (Count() > 2) {
        MoveTailToHead();
    }
}

void GalleryWindowBannersSr::SetChooseBanner(BannerBaseItem* cell) {
    int index = IndexOf(cell);
    if (index < 0) {
        return;
    }
    LayOutAround(index, 0.0f);
    ChangeChoosingIndex(index);
    repeatMoveToNextTimer = 0.0f;
    m_curShowingIndex = m_choosingIndex = index;
    m_isMovingToNext = false;
}

void GalleryWindowBannersSr::SetChooseLastShowBanner(BannerBaseItem* cell) {
    int index = IndexOf(cell);
    if (index < 0) {
        return;
    }
    // The current x is read before any cell moves, so the chosen banner stays where it is on
    // screen and the others are arranged around it. Timer and snapping carry on untouched.
    LayOutAround(index, XOf(index));
    ChangeChoosingIndex(index);
    m_curShowingIndex = m_choosingIndex = index;
}

void GalleryWindowBannersSr::ResetState() {
    if (Count() == 0) {
        return;
    }
    SetupTarsPos();
    // Steps back by one when the last cell was showing and has been removed.
    if (m_curShowingIndex >= Count()) {
        --m_curShowingIndex;
    }
    ChangeChoosingIndex(m_curShowingIndex);
    repeatMoveToNextTimer = 0.0f;
    // Taken before the loop, which moves the chosen cell as well.
    float shift = -XOf(m_choosingIndex);
    for (int i = 0; i < Count(); ++i) {
        SetX(i, XOf(i) + shift);
    }
    m_isMovingToNext = true;
}

void GalleryWindowBannersSr::MoveTars(float dis) {
    if (Count() < 2) {
        return;
    }
    for (int i = 0; i < Count(); ++i) {
        SetX(i, XOf(i) + dis);
    }
    // The test is on the cell's x, doubled: with a view 1080 wide and cells 1000 wide, the tail
    // wraps beyond x = 1034.6 and the head below -1034.6. At most one cell wraps per call.
    if (dis > 0.0f && 2.0f * XOf(tailIndex) - m_itemSize.x > kWrapMargin * canvasSize.x) {
        MoveTailToHead();
    } else if (dis < 0.0f && m_itemSize.x + 2.0f * XOf(headIndex) < -kWrapMargin * canvasSize.x) {
        MoveHeadToTail();
    }
    CheckToSetCurIndex();
}

void GalleryWindowBannersSr::MoveTailToHead() {
    if (!GetItemByIndex(headIndex) || !GetItemByIndex(tailIndex)) {
        return;
    }
    SetX(tailIndex, XOf(headIndex) - m_itemSize.x);
    headIndex = tailIndex;
    // The cell before the old tail in vector order is now rightmost; the steps above still need
    // the old indices.
    tailIndex = Previous(tailIndex);
}

void GalleryWindowBannersSr::MoveHeadToTail() {
    if (!GetItemByIndex(headIndex) || !GetItemByIndex(tailIndex)) {
        return;
    }
    SetX(headIndex, XOf(tailIndex) + m_itemSize.x);
    tailIndex = headIndex;
    headIndex = Next(headIndex);
}

void GalleryWindowBannersSr::CheckToSetCurIndex() {
    if (Count() < 2) {
        return;
    }
    int nearest = 0;
    for (int i = 1; i < Count(); ++i) {
        // The strict comparison lets the lower index win a tie.
        if (std::fabs(XOf(i)) < std::fabs(XOf(nearest))) {
            nearest = i;
        }
    }
    m_curShowingIndex = nearest;
}

void GalleryWindowBannersSr::OnBeginDrag(Engine::PointerEventData& eventData) {
    isDragging = true;
    m_isMovingToNext = false;
    dragBeginPos = eventData.position;
    dragBeginTime = Engine::Time::RealtimeSinceStartup();
    repeatMoveToNextTimer = 0.0f;
    if (GetItemByIndex(0)) {
        lastDragPos = XOf(0);
        CheckToSetCurIndex();
        // Remembered so that a quick swipe counts from the banner where the drag began.
        showingIndexBeginDrag = m_curShowingIndex;
    }
}

void GalleryWindowBannersSr::OnDrag(Engine::PointerEventData& eventData) {
    if (!isDragging) {
        return;
    }
    MoveTars(eventData.delta.x * canvasSize.x / kDesignWidth);
    repeatMoveToNextTimer = 0.0f;
    if (GetItemByIndex(0)) {
        // Old minus new, so the sign is opposite to the movement; SnapStep uses only the size.
        dragSpeed = lastDragPos - XOf(0);
        lastDragPos = XOf(0);
        // MoveTars has already updated the showing index, so the callback runs only when another
        // banner has become nearest.
        if (m_choosingIndex != m_curShowingIndex) {
            CheckToSetCurIndex();
            ChangeChoosingIndex(m_curShowingIndex);
        }
    }
}

void GalleryWindowBannersSr::OnEndDrag(Engine::PointerEventData& eventData) {
    isDragging = false;
    float elapsed = Engine::Time::RealtimeSinceStartup() - dragBeginTime;
    // A drag that took no time at all has no speed to speak of (and must not divide by zero).
    handDragSpeed = elapsed > 0.0f ? (eventData.position.x - dragBeginPos.x) / elapsed : 0.0f;
    dragSpeed = -eventData.delta.x;
    // A swipe of 300 in 0.5 s has speed 600. At minSpeed or more it goes one banner from the start
    // of the drag, to the previous one when moving right; a slower drag keeps the banner chosen on
    // the way.
    if (std::fabs(handDragSpeed) >= minSpeed) {
        ChangeChoosingIndex(handDragSpeed > 0.0f ? Previous(showingIndexBeginDrag)
                                                 : Next(showingIndexBeginDrag));
    }
    m_isMovingToNext = true;
    repeatMoveToNextTimer = 0.0f;
}

void GalleryWindowBannersSr::SnapStep() {
    if (!m_isMovingToNext || Count() < 2 || isDragging || !GetItemByIndex(m_choosingIndex) ||
        !GetItemByIndex(m_choosingIndex)->rectTransform()) {
        return;
    }
    float distance = -XOf(m_choosingIndex);
    if (std::fabs(distance) < kSnapDoneDistance) {
        m_isMovingToNext = false;
        return;
    }
    float speed = std::fabs(dragSpeed);
    float step = speed < minSpeed ? minSpeed : std::min(speed, maxSpeed);
    // The step is held between minSpeed and maxSpeed, and the last one covers just the remainder,
    // so the cell does not overshoot: from x = 100 with a step of 35 the moves are -35, -35, -30.
    MoveTars(std::fabs(distance) <= step ? distance : std::copysign(step, distance));
}

void GalleryWindowBannersSr::MoveToNext() {
    if (Count() < 2) {
        return;
    }
    m_isMovingToNext = true;
    int next = Next(m_choosingIndex);
    // The next cell may still lie on the left, as with two cells at 0 and -1000. Moving the head
    // to the right end first keeps the advance running in one direction.
    if (XOf(m_choosingIndex) > XOf(next)) {
        MoveHeadToTail();
    }
    ChangeChoosingIndex(next);
}

void GalleryWindowBannersSr::Update() {
    SnapStep();
    repeatMoveToNextTimer += Engine::Time::DeltaTime();
    if (repeatMoveToNextTimer >= repeatSpaceTime) {
        // Replaces the speed left over from the last drag, so timed advances run at an even pace.
        dragSpeed = defaultSpeed;
        MoveToNext();
        repeatMoveToNextTimer = 0.0f;
    }
}

}  // namespace PelkoParade::UI
