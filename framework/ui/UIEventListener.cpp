/*
 * Passes each pointer event of the object on to the matching callback member. The handlers hold no
 * logic of their own: they pick a callback, add a state flag for press and hover, and leave the
 * empty check and the call to the two Relay overloads.
 */
#include "framework/ui/UIEventListener.h"

namespace KavoFramWork {

// Repeated calls for one object work on the same relay, so callers that assign the same callback
// overwrite each other.
UIEventListener* UIEventListener::Get(Engine::SceneObject* go) {
    return go != nullptr ? go->GetOrAddComponent<UIEventListener>() : nullptr;
}

void UIEventListener::OnPointerClick(Engine::PointerEventData& eventData) {
    Relay(onClick, eventData);
}

void UIEventListener::OnPointerDown(Engine::PointerEventData& eventData) {
    Relay(onPress, true, eventData);
}

void UIEventListener::OnPointerUp(Engine::PointerEventData& eventData) {
    Relay(onPress, false, eventData);
}

void UIEventListener::OnPointerEnter(Engine::PointerEventData& eventData) {
    Relay(onHover, true, eventData);
}

void UIEventListener::OnPointerExit(Engine::PointerEventData& eventData) {
    Relay(onHover, false, eventData);
}

void UIEventListener::OnBeginDrag(Engine::PointerEventData& eventData) {
    Relay(onBeginDrag, eventData);
}

void UIEventListener::OnEndDrag(Engine::PointerEventData& eventData) {
    Relay(onEndDrag, eventData);
}

void UIEventListener::OnDrag(Engine::PointerEventData& eventData) {
    Relay(onDrag, eventData);
}

void UIEventListener::Relay(const PointerCallback& callback, Engine::PointerEventData& eventData) {
    if (callback) {
        // A copy, so that a callback may replace itself.
        PointerCallback call = callback;
        call(GetSceneObject(), eventData);
    }
}

void UIEventListener::Relay(const StateCallback& callback, bool state, Engine::PointerEventData& eventData) {
    if (callback) {
        // Copied here too: assigning to the member during the call would otherwise destroy the
        // function that is still running.
        StateCallback call = callback;
        call(GetSceneObject(), state, eventData);
    }
}

}  // namespace KavoFramWork
