#pragma once

#include "engine/render/Texture2D.h"

namespace Engine {

// The plain white texture that untextured effects draw with, made once per run.
class WhiteTexture {
public:
    // The white texture of the running engine.
    static Texture2D* Get();
};

}  // namespace Engine
