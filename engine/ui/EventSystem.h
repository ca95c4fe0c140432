#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

struct Touch;

// Turns the frame's touches into pointer events on the UI, once per frame after the input is read
// and before any Update: raycast over the graphics that are raycast targets (nearest first), then
// enter / exit, down / up / click and drag with a threshold, each sent to the nearest handler up
// the tree. The frame's wheel turns go to the nearest scroll handler under the mouse that takes
// them; over one, the wheel makes no pinch.
class EventSystem {
public:
    static constexpr int kHookOrder = -500;
    static constexpr float kDefaultDragThreshold = 10.0f;

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the running engine, made on first use.
    static EventSystem& Get();

    // Pixels a pressed pointer must move before a drag begins.
    float GetPixelDragThreshold() const { return m_DragThreshold; }
    void SetPixelDragThreshold(float pixels) { m_DragThreshold = pixels; }
    // Off: no events are sent (pointers in progress are dropped).
    bool GetEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);

    // Every raycast-target graphic under the screen point, nearest first.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
    // True when the pointer (any pointer for -1) is over a UI graphic.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The nearest object under the screen point with a scroll handler that takes wheel turns, or null.
    SceneObject* FindScrollTaker(Vector2 screenPosition) const;
    // The tracked data of a pointer that is down, or null.
    const PointerEventData* GetPointerData(int pointerId) const;

    // Handles the frame's touches now (the frame hook calls it).
    void Process();

private:
    void ProcessTouch(const Touch& touch);
    void ProcessWheel();
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, Ref<SceneObject> newEnter);
    // True while the data is the tracked data of its pointer (switching off drops it).
    bool IsTracked(const PointerEventData& data) const;
    // Sends the event to the object's handlers while the pointer is still tracked.
    template <class T>
    void Send(Ref<SceneObject> object, PointerEventData& data, void (T::*function)(PointerEventData&));

    // Held by a handle, so that the touch in progress keeps its data when a handler switches the
    // system off.
    std::map<int, std::shared_ptr<PointerEventData>> m_Pointers;
    float m_DragThreshold = kDefaultDragThreshold;
    bool m_Enabled = true;
    Runtime::HookId m_Hook = 0;
};

}  // namespace Engine
