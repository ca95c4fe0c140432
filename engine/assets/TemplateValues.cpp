/*
 * Converts JSON arrays of numbers into vectors and colours: each Read starts from defaults, has
 * Numbers check the length and fill them, and assigns the result only on success.
 */
#include "engine/assets/TemplateValues.h"

namespace Engine {

namespace {

// The array at out must have room for `most` floats. Elements beyond the value's size keep their
// defaults, so [1, 2] read as a Vector3 gives (1, 2, 0).
bool Numbers(const nlohmann::json& value, std::size_t least, std::size_t most, float* out) {
    if (!value.is_array() || value.size() < least || value.size() > most) {
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            return false;
        }
        out[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace

bool TemplateValues::Read(const nlohmann::json& value, Vector2& out) {
    float v[2] = {};
    if (!Numbers(value, 2, 2, v)) {
        return false;
    }
    out = {v[0], v[1]};
    return true;
}

bool TemplateValues::Read(const nlohmann::json& value, Vector3& out) {
    float v[3] = {};
    if (!Numbers(value, 2, 3, v)) {
        return false;
    }
    out = {v[0], v[1], v[2]};
    return true;
}

bool TemplateValues::Read(const nlohmann::json& value, Color& out) {
    float v[4] = {0, 0, 0, 1};
    if (!Numbers(value, 3, 4, v)) {
        return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace Engine
