#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// The pointer events a component can take; each is a virtual method to override. The event
// system calls the handlers of the nearest object up the tree that has one.

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    // The pointer came over the object or a child.
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    // The pointer left the object and its children.
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    // The pointer went down over the object.
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // The pointer that went down over the object was released (or turned into a drag).
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // The pointer went down and up over the object without dragging.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    // A press landed where a drag may begin.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    // The pressed pointer moved past the drag threshold.
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // The dragging pointer moved.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    // The dragging pointer was released.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    // True while the object takes wheel turns (an object that does not lets them pass up the tree).
    virtual bool TakesScroll() const = 0;
    // The wheel turned over the object: eventData.scrollDelta notches, y positive away from the user.
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace Engine
