#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace KavoFramWork {

class VerticalScrollRectItem;

// A row template of the variable-height list by name.
struct PairVerticalScrollRect {
    std::string name;
    Engine::Ref<VerticalScrollRectItem> item;
};

}  // namespace KavoFramWork
