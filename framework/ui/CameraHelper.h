#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace KavoFramWork {

// Reads what a camera draws back into a picture. New pictures belong to the caller.
class CameraHelper {
public:
    // A bilinear picture of the expected size from the render texture, stretched first when its
    // size differs; the active render texture is the same before and after; null for none.
    static Engine::Texture2D* CreateFromRT(Engine::RenderTexture* source, int expectedWidth,
                                           int expectedHeight);
    // The camera drawn once into a texture of the screen's size and read back; null for none.
    Engine::Texture2D* GetScreenRectTex2D_Full(Engine::Camera* camera) const;
};

}  // namespace KavoFramWork
