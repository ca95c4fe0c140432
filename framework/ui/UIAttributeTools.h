#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "framework/core/tools/TypeAttributeRegistry.h"
#include "framework/ui/IPathAttribute.h"

namespace KavoFramWork {

// Reads the path attributes that classes carry.
class UIAttributeTools {
public:
    // The path of the class's attribute of kind TAttribute; none when the class carries none.
    template <class TAttribute>
    requires std::is_base_of_v<IPathAttribute, TAttribute>
    static std::optional<std::string> GetResourcePathFromAttribute(std::type_index type) {
        auto all = TypeAttributeRegistry::FindAll<TAttribute>();
        auto found = all.find(type);
        if (found == all.end()) {
            return std::nullopt;
        }
        return static_cast<const IPathAttribute&>(*found->second).path();
    }
};

}  // namespace KavoFramWork
