#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/ISnapScollViewItem.h"

namespace KestinGame {

// Turns the horizontal scroll rect on the same object into a carousel: the items sit in one row
// (the first and the last can reach the viewport's centre), the item nearest to the centre is the
// selected one, items near the centre get a value from the scale curve by their distance, and
// after a drag the row coasts on the scroll rect's inertia and then glides until an item's centre
// sits exactly at the viewport's centre. It takes the same drag events as the scroll rect.
class SnapScrollView : public Engine::Behaviour,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
public:
    enum class SnapState { None = 0, Inertia = 1, Reverse = 2 };

    // Seconds of a move to an item, and the scroll speed below which coasting ends.
    static constexpr float moveTime = 0.3f;
    static constexpr float snapReverseSpeed = 500.0f;

    // Raised when a drag or a move to an item begins.
    std::function<void()> OnScrollStartDrag;
    // Raised with the new selection whenever it changes while scrolling.
    std::function<void(int)> OnScrollEndDrag;
    // Raised with the selection whenever it changes or is set.
    std::function<void(int)> OnSelectGridChanged;
    float gridSpace = 20.0f;
    bool isSnap = true;
    // From the distance to the centre, in half viewport widths, to the item's value.
    Engine::AnimationCurve scaleCurve{{{0.0f, 1.0f}, {1.0f, 0.5f}}};

    // Once: takes the scroll rect and its content and reads the viewport and the deceleration.
    void Init();
    // Lays the items out in row order and selects the default index.
    void SetItems(const std::vector<ISnapScollViewItem*>& items, int defaultIndex);
    // Selects an item at once; other indexes are ignored.
    void SetCurrentIndex(int index);
    // Brings an item to the centre, animated in 0.3 s or at once, then snaps; ignored for an index
    // out of range or the selected one.
    void SnapMoveTo(int index, bool animate);
    // Stops snapping and any tween of the content.
    void BreakSnap();
    int curSelectIndex() const { return m_curSelectIndex; }
    SnapState snapState() const { return m_snapState; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    struct Item {
        ISnapScollViewItem* item = nullptr;
        // The item's object, when it is one: a destroyed item is skipped.
        Engine::Ref<Engine::Object> life;
        bool isObject = false;
        ISnapScollViewItem* Get() const { return !isObject || life ? item : nullptr; }
    };

    void CaluItemPosAndContentSize();
    Engine::Vector2 CaleContenPosWhenItemInCenter(int index) const;
    Engine::Vector2 GetCurrentContentCenterPos() const;
    void SetSelectIndex(int index);
    void UpdateScale();
    int NearestIndex() const;
    void StartSnap();
    void CoastCheck();
    void GlideStep();
    void StopContentTweens();

    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::RectTransform> m_contentRectTrans;
    Engine::Vector2 m_scrollHalfSize;
    std::vector<Item> m_gridList;
    std::vector<Engine::Vector2> m_gridCenterList;
    float m_snapDecelerate = 0.0f;
    bool m_isInited = false;
    SnapState m_snapState = SnapState::None;
    int m_curSelectIndex = 0;
    Engine::Vector2 m_snapTargetPos;
    int m_tempIndex = 0;
};

}  // namespace KestinGame
