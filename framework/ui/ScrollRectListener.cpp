/*
 * Hooks itself behind the list's drag-end callback in Awake, then judges each finished drag by its
 * direction and by how far the content sits from its limits. Measure supplies the numbers, the
 * three checks compare them with their configs, and Fire calls the handler.
 */
#include "framework/ui/ScrollRectListener.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace KavoFramWork {

void ScrollRectListener::Awake() {
    if (haveInit) {
        return;
    }
    haveInit = true;
    MyScrollRect* scroll = GetComponent<MyScrollRect>();
    scrollRect = scroll;
    if (scroll == nullptr) {
        return;
    }
    // Added to the list's drag end: a handler already there keeps running first.
    MyScrollRect::DragCallback previous = std::move(scroll->onDragEnd);
    scroll->onDragEnd = [previous,
                         self = Engine::Ref<ScrollRectListener>(this)](Engine::PointerEventData& data) {
        if (previous) {
            previous(data);
        }
        if (self) {
            self->OnDragEnd(data);
        }
    };
}

void ScrollRectListener::OnDragEnd(const Engine::PointerEventData& eventData) {
    // A drag that ends level with its press point takes the bottom and tail branch. The tail is
    // asked only when the bottom did not fire.
    if (eventData.position.y < eventData.pressPosition.y) {
        CheckTop();
        return;
    }
    if (!CheckBottom()) {
        CheckTail();
    }
}

bool ScrollRectListener::Measure(float& position, float& contentHeight, float& viewportHeight) const {
    MyScrollRect* scroll = scrollRect.Get();
    Engine::RectTransform* content = scroll != nullptr ? scroll->GetContent() : nullptr;
    if (content == nullptr) {
        return false;
    }
    position = content->GetAnchoredPosition().y;
    contentHeight = content->GetRect().height;
    viewportHeight = scroll->GetViewRect().GetRect().height;
    return true;
}

bool ScrollRectListener::Fire(const ScrollRectListenerConfig& config) {
    if (config.triggerHandler) {
        config.triggerHandler();
    }
    // True even without a handler, so an enabled bottom trigger that is reached still keeps the
    // tail from being checked.
    return true;
}

bool ScrollRectListener::CheckTop() {
    float position = 0, content = 0, viewport = 0;
    if (!ScrollOnTopConfig.enable || !Measure(position, content, viewport)) {
        return false;
    }
    return position <= -ScrollOnTopConfig.height && Fire(ScrollOnTopConfig);
}

bool ScrollRectListener::CheckBottom() {
    float position = 0, content = 0, viewport = 0;
    if (!ScrollOnBottomConfig.enable || !Measure(position, content, viewport)) {
        return false;
    }
    // With content 1000 and viewport 600 the list rests at y 400 at its end; a height of 50 fires
    // from y 450.
    return ScrollOnBottomConfig.height <= position - content + viewport && Fire(ScrollOnBottomConfig);
}

bool ScrollRectListener::CheckTail() {
    float position = 0, content = 0, viewport = 0;
    if (!ScrollTailConfig.enable || !Measure(position, content, viewport)) {
        return false;
    }
    float now = Engine::Time::GetTime();
    // The second test is the content left below the view: 1000 - 300 - 600 leaves 100, which fires
    // for a height of 100 or more.
    if (now - rect_scrollDownCoodTime < ScrollTailConfig.interval ||
        content - position - viewport > ScrollTailConfig.height) {
        return false;
    }
    // Stamped before the handler runs, so a check made from inside the handler already sees the
    // new time.
    rect_scrollDownCoodTime = now;
    return Fire(ScrollTailConfig);
}

}  // namespace KavoFramWork
