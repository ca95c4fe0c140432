#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "framework/core/events/CEventType.h"
#include "framework/core/events/EventHandler.h"
#include "framework/core/kernel/Singleton.h"

namespace KavoFramWork {

// Records, per owner class, the bus handlers it added, so that all of them can be removed at once.
class EventHandlerCtrl final : public Singleton<EventHandlerCtrl> {
public:
    // Records the handler under T and adds it to the bus; a null handler is ignored.
    template <class T>
    void RegistEvent(CEventType type, const EventHandler& handler) {
        Regist(typeid(T), static_cast<int>(type), handler);
    }
    // Takes the first recorded equal handler out of the record and off the bus; false when none.
    template <class T>
    bool RemoveEvent(CEventType type, const EventHandler& handler) {
        return Remove(typeid(T), static_cast<int>(type), handler);
    }
    // Takes every handler recorded under T off the bus and drops T's record; false when none.
    template <class T>
    bool RemoveAllEvent() {
        return RemoveAll(typeid(T));
    }

protected:
    void OnInit() override { _dic.clear(); }

private:
    friend class Singleton<EventHandlerCtrl>;
    struct TypeRecord {
        int eventType;
        std::vector<EventHandler> handlers;
    };

    EventHandlerCtrl() = default;
    void Regist(std::type_index owner, int type, const EventHandler& handler);
    bool Remove(std::type_index owner, int type, const EventHandler& handler);
    bool RemoveAll(std::type_index owner);

    std::map<std::type_index, std::vector<TypeRecord>> _dic;
};

}  // namespace KavoFramWork
