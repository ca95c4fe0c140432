#pragma once

#include <any>
#include <utility>

#include "framework/core/events/IEventData.h"

namespace KavoFramWork {

// A bus payload that boxes any value (a text, a bool, a record); read it with StaticTool::Translate.
class TEventData final : public IEventData {
public:
    TEventData() = default;
    explicit TEventData(std::any data) : Data(std::move(data)) {}

    std::any Data;
};

}  // namespace KavoFramWork
