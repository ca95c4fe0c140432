#pragma once

namespace KavoFramWork {

// The marker interface of every payload of the integer event bus.
class IEventData {
public:
    virtual ~IEventData() = default;
};

}  // namespace KavoFramWork
