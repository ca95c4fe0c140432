/*
 * Renders a camera once into a temporary render texture of the screen's size and turns the result
 * into a picture through TextureHelper.
 */
#include "framework/ui/CameraHelper.h"

#include "framework/core/tools/CanvasMetrics.h"
#include "framework/loading/TextureHelper.h"

namespace KavoFramWork {

Engine::Texture2D* CameraHelper::CreateFromRT(Engine::RenderTexture* source, int expectedWidth,
                                              int expectedHeight) {
    return TextureHelper::CreateFromRT(source, expectedWidth, expectedHeight);
}

Engine::Texture2D* CameraHelper::GetScreenRectTex2D_Full(Engine::Camera* camera) const {
    if (camera == nullptr) {
        return nullptr;
    }
    Engine::Vector2 screen = CanvasMetrics::GetScreenSize();
    const int width = static_cast<int>(screen.x);
    const int height = static_cast<int>(screen.y);
    Engine::RenderTexture* temporary = Engine::RenderTexture::GetTemporary(width, height, 0);
    if (temporary == nullptr) {
        return nullptr;
    }
    camera->SetTargetTexture(temporary);
    camera->Render();
    // The camera must let go of the temporary before it is released below, or its next draw would
    // still go there.
    camera->SetTargetTexture(nullptr);
    Engine::Texture2D* picture = CreateFromRT(temporary, width, height);
    // Released only after CreateFromRT, which takes the picture from it.
    Engine::RenderTexture::ReleaseTemporary(temporary);
    return picture;
}

}  // namespace KavoFramWork
