#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateValues.h"

namespace Engine {

// Optional fields of a component's template settings: a missing key leaves the value as it is;
// a key of the wrong shape is an error, recorded as refused for the template's error.
class TemplateSettings {
public:
    // Any number.
    static bool Read(const nlohmann::json& settings, const char* key, float& out);
    // A whole number.
    static bool Read(const nlohmann::json& settings, const char* key, int& out);
    // A string.
    static bool Read(const nlohmann::json& settings, const char* key, std::string& out);
    // [x, y], [x, y, z] or [r, g, b(, a)] as TemplateValues reads them.
    template <class T>
    static bool ReadValue(const nlohmann::json& settings, const char* key, T& out) {
        return !settings.contains(key) || TemplateValues::Read(settings[key], out) ||
               TemplateFields::Refuse(key);
    }
};

}  // namespace Engine
