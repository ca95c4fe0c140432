#pragma once

namespace Engine {

class BoxCollider;

// A component that hears its object's colliders meet others in the plane (x and y) while one of
// the two is a trigger: once when they start to overlap and once when they stop.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;

    virtual void OnTriggerEnter2D(BoxCollider& other) = 0;
    virtual void OnTriggerExit2D(BoxCollider& other) = 0;
};

}  // namespace Engine
