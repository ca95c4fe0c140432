#pragma once

#include <any>
#include <map>

#include "framework/core/events/CEventType.h"
#include "framework/core/events/EventHandler.h"
#include "framework/core/kernel/Action.h"
#include "framework/core/kernel/Singleton.h"

namespace KavoFramWork {

// The integer event bus: one multicast chain of handlers per event id; a dispatch runs the chain
// as it stood when the dispatch began. Main thread only.
class CEventManager final : public Singleton<CEventManager> {
public:
    // Appends the handler to the id's chain; adding it twice makes it run twice.
    void RegistEvent(CEventType type, const EventHandler& handler) {
        RegistEvent(static_cast<int>(type), handler);
    }
    void RegistEvent(int type, const EventHandler& handler);
    // Removes the handler equal to the given one that was added last; the entry stays.
    void RemoveEvent(CEventType type, const EventHandler& handler) {
        RemoveEvent(static_cast<int>(type), handler);
    }
    void RemoveEvent(int type, const EventHandler& handler);
    // Calls the id's handlers in order with the payload (may be null).
    void DispatchEvent(CEventType type, IEventData* data = nullptr) {
        DispatchEvent(static_cast<int>(type), data);
    }
    void DispatchEvent(int type, IEventData* data = nullptr);
    // Dispatches a TEventData boxing the value.
    void DispatchEvent_Auto(CEventType type, std::any data) {
        DispatchEvent_Auto(static_cast<int>(type), std::move(data));
    }
    void DispatchEvent_Auto(int type, std::any data);
    // Empties the id's chain.
    void RemoveAllEvent(CEventType type) { RemoveAllEvent(static_cast<int>(type)); }
    void RemoveAllEvent(int type);

private:
    friend class Singleton<CEventManager>;
    CEventManager() = default;

    // A map keeps its chains in place while a dispatch adds entries for new ids.
    std::map<int, Action<IEventData*>> _eventHandlers;
};

}  // namespace KavoFramWork
