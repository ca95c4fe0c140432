/*
 * Keeps a ledger of handlers beside the event bus, grouped by owner class and then by event id.
 * Adding and removing change the ledger and the bus together, one bus entry for each recorded one.
 * Handlers added to the bus directly are unknown here, and RemoveAll does not look for them.
 */
#include "framework/core/events/EventHandlerCtrl.h"

#include <algorithm>

#include "framework/core/events/CEventManager.h"

namespace KavoFramWork {

void EventHandlerCtrl::Regist(std::type_index owner, int type, const EventHandler& handler) {
    // Tested before the map lookup, so a null handler does not create an entry for the owner.
    if (!handler) {
        return;
    }
    std::vector<TypeRecord>& records = _dic[owner];
    auto record = std::find_if(records.begin(), records.end(),
                               [type](const TypeRecord& r) { return r.eventType == type; });
    if (record == records.end()) {
        records.push_back(TypeRecord{type, {}});
        record = std::prev(records.end());
    }
    record->handlers.push_back(handler);
    CEventManager::Instance()->RegistEvent(type, handler);
}

bool EventHandlerCtrl::Remove(std::type_index owner, int type, const EventHandler& handler) {
    if (!handler) {
        return false;
    }
    auto found = _dic.find(owner);
    if (found == _dic.end()) {
        return false;
    }
    auto record = std::find_if(found->second.begin(), found->second.end(),
                               [type](const TypeRecord& r) { return r.eventType == type; });
    if (record == found->second.end()) {
        return false;
    }
    auto equal = std::find(record->handlers.begin(), record->handlers.end(), handler);
    if (equal == record->handlers.end()) {
        return false;
    }
    // Only one equal handler goes, so one registered twice stays active once. The emptied list and
    // the owner's entry remain, and RemoveAll still returns true for that owner.
    record->handlers.erase(equal);
    CEventManager::Instance()->RemoveEvent(type, handler);
    return true;
}

bool EventHandlerCtrl::RemoveAll(std::type_index owner) {
    auto found = _dic.find(owner);
    if (found == _dic.end()) {
        return false;
    }
    // Types whose recorded list was emptied by RemoveEvent are skipped.
    for (const TypeRecord& record : found->second) {
        for (const EventHandler& handler : record.handlers) {
            CEventManager::Instance()->RemoveEvent(record.eventType, handler);
        }
    }
    // Erased after the loop, which reads the records held in this entry.
    _dic.erase(found);
    return true;
}

}  // namespace KavoFramWork
