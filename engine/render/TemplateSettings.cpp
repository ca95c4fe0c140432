/*
 * Each overload checks for the key, then its type, and writes `out` only when both pass, so a
 * refused value leaves the old one in place.
 */
#include "engine/render/TemplateSettings.h"

#include "engine/assets/TemplateFields.h"

namespace Engine {

bool TemplateSettings::Read(const nlohmann::json& settings, const char* key, float& out) {
    if (!settings.contains(key)) {
        return true;
    }
    if (!settings[key].is_number()) {
        return TemplateFields::Refuse(key);
    }
    out = settings[key].get<float>();
    return true;
}

bool TemplateSettings::Read(const nlohmann::json& settings, const char* key, int& out) {
    if (!settings.contains(key)) {
        return true;
    }
    // The test goes by how the number is written: 3 passes, but 3.0 is parsed as a float and
    // refused, while the float overload accepts both.
    if (!settings[key].is_number_integer()) {
        return TemplateFields::Refuse(key);
    }
    out = settings[key].get<int>();
    return true;
}

bool TemplateSettings::Read(const nlohmann::json& settings, const char* key, std::string& out) {
    if (!settings.contains(key)) {
        return true;
    }
    if (!settings[key].is_string()) {
        return TemplateFields::Refuse(key);
    }
    out = settings[key].get<std::string>();
    return true;
}

}  // namespace Engine
