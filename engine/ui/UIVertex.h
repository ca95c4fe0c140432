#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// A corner of a UI triangle: position in the graphic's local space, colour and two texture
// coordinate sets (the second one places a mask).
struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;
};

}  // namespace Engine
