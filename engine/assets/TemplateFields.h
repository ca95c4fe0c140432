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

// The key of the last setting that a reader on this thread refused, so that the template's error
// can name it; the builder empties it before each component's settings are read.
inline std::string& RefusedKey() {
    thread_local std::string key;
    return key;
}

// Records the key as refused; false, for a reader to answer.
inline bool Refuse(const char* key) {
    RefusedKey() = key;
    return false;
}

// Calls the setter with the key's value when present; false when it has the wrong shape.
template <class T, class Set>
bool Field(const Json& settings, const char* key, Set set) {
    if (!settings.contains(key)) {
        return true;
    }
    const Json& value = settings[key];
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) {
            return Refuse(key);
        }
        set(value.get<bool>());
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int>) {
        if (!value.is_number()) {
            return Refuse(key);
        }
        set(value.get<T>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) {
            return Refuse(key);
        }
        set(value.get<std::string>());
    } else {
        T parsed{};
        if (!TemplateValues::Read(value, parsed)) {
            return Refuse(key);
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
    return Refuse(key);
}

}  // namespace Engine::TemplateFields
