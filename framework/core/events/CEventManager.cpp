/*
 * Keeps one handler chain per integer id, created by the first registration and kept even when
 * emptied. Removing or dispatching under an unknown id does nothing and adds no entry.
 */
#include "framework/core/events/CEventManager.h"

#include "framework/core/events/TEventData.h"

namespace KavoFramWork {

void CEventManager::RegistEvent(int type, const EventHandler& handler) {
    _eventHandlers[type].Add(handler);
}

void CEventManager::RemoveEvent(int type, const EventHandler& handler) {
    if (auto found = _eventHandlers.find(type); found != _eventHandlers.end()) {
        found->second.Remove(handler);
    }
}

void CEventManager::DispatchEvent(int type, IEventData* data) {
    if (auto found = _eventHandlers.find(type); found != _eventHandlers.end()) {
        found->second.Invoke(data);
    }
}

void CEventManager::DispatchEvent_Auto(int type, std::any data) {
    // The box lives on this stack frame, so handlers must not keep the payload pointer after they
    // return.
    TEventData boxed(std::move(data));
    DispatchEvent(type, &boxed);
}

void CEventManager::RemoveAllEvent(int type) {
    if (auto found = _eventHandlers.find(type); found != _eventHandlers.end()) {
        found->second.Clear();
    }
}

}  // namespace KavoFramWork
