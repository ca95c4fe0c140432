#pragma once

#include "engine/render/Texture2D.h"

namespace PaintSVG {

// A photo taken by the photo camera; the receiver owns the texture.
struct OnSavePictureArgs {
    Engine::Texture2D* PictureTexture2D = nullptr;
};

}  // namespace PaintSVG
