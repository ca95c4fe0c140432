#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateValues.h"

// Readers of one component setting each, for the template loaders of components.
namespace Engine::TemplateFields {

using Json = nlohmann::json;

// Calls the setter with the key's value when present; false when it has the wrong shape.
template <class T, class Set>
bool Field(const Json& settings, const char* key, Set set) {
    if (!settings.contains(key)) {
        return true;
    }
    const Json& value = settings[key];
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) {
            return false;
        }
        set(value.get<bool>());
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int>) {
        if (!value.is_number()) {
            return false;
        }
        set(value.get<T>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) {
            return false;
        }
        set(value.get<std::string>());
    } else {
        T parsed{};
        if (!TemplateValues::Read(value, parsed)) {
            return false;
        }
        set(parsed);
    }
    return true;
}

// The value of an enumeration by its name.
template <class E, class Set>
bool Enum(const Json& settings, const char* key, std::initializer_list<std::pair<const char*, E>> names,
          Set set) {
    if (!settings.contains(key)) {
        return true;
    }
    for (const auto& [name, value] : names) {
        if (settings[key] == name) {
            set(value);
            return true;
        }
    }
    return false;
}

}  // namespace Engine::TemplateFields
