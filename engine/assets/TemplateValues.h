#pragma once

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Reads the value shapes that template settings use: [x, y], [x, y, z] and [r, g, b(, a)].
class TemplateValues {
public:
    // False when the value is not an array of two numbers.
    static bool Read(const nlohmann::json& value, Vector2& out);
    // Accepts two numbers too (z is then 0).
    static bool Read(const nlohmann::json& value, Vector3& out);
    // Three or four numbers from 0 to 1; alpha defaults to 1.
    static bool Read(const nlohmann::json& value, Color& out);
};

}  // namespace Engine
