/*
 * Turns the engine's pointer handler interfaces into assignable callbacks. Callers fetch the relay
 * through Get and assign the public members; from then on the overrides forward what the engine
 * reports. Opposite events share one callback with a bool, so press and hover have one slot each,
 * while click and the drag stages have a slot apiece.
 */
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace KavoFramWork {

// Relays the pointer events of its object to callbacks; an unset callback is skipped. The object
// passed is the relay's own object.
class UIEventListener final : public Engine::Behaviour,
                              public Engine::IPointerClickHandler,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler,
                              public Engine::IPointerEnterHandler,
                              public Engine::IPointerExitHandler,
                              public Engine::IBeginDragHandler,
                              public Engine::IEndDragHandler,
                              public Engine::IDragHandler {
public:
    using PointerCallback = std::function<void(Engine::SceneObject*, Engine::PointerEventData&)>;
    using StateCallback = std::function<void(Engine::SceneObject*, bool, Engine::PointerEventData&)>;

    // The relay on the object, added when missing; null for null.
    static UIEventListener* Get(Engine::SceneObject* go);

    // Each slot holds one callable; a second assignment replaces the first instead of adding to
    // it.
    PointerCallback onClick;
    // True on pointer down, false on pointer up.
    StateCallback onPress;
    // True when the pointer enters, false when it exits.
    StateCallback onHover;
    PointerCallback onBeginDrag;
    PointerCallback onEndDrag;
    PointerCallback onDrag;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

private:
    // Both overloads test the callback first, because calling an empty std::function throws
    // std::bad_function_call.
    void Relay(const PointerCallback& callback, Engine::PointerEventData& eventData);
    void Relay(const StateCallback& callback, bool state, Engine::PointerEventData& eventData);
};

}  // namespace KavoFramWork
