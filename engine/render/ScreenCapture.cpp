/*
 * Draws a fresh frame, reads the backend's surface into a texture and, for a file, encodes that
 * texture as PNG and writes it. CaptureScreenshot builds on CaptureScreenshotAsTexture and
 * destroys the texture itself; a direct caller gets the texture to keep.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/platform/SafeFile.h"
#include "engine/render/RenderPipeline.h"

namespace Engine {

Texture2D* ScreenCapture::CaptureScreenshotAsTexture() {
    RenderPipeline& pipeline = RenderPipeline::Get();
    pipeline.RenderFrame();
    IRenderBackend* backend = pipeline.GetBackend();
    if (backend == nullptr) {
        return nullptr;
    }
    std::vector<Color32> rows;
    if (!backend->ReadSurface(rows)) {
        return nullptr;
    }
    Vector2Int size = backend->GetSurfaceSize();
    Texture2D* texture = Texture2D::Create(size.x, size.y, "Screenshot");
    std::span<Color32> pixels = texture->GetRawPixels();  // kept from the top row down, as read
    // The count comes from the texture, so the rows read must hold at least that many pixels.
    std::copy(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(pixels.size()), pixels.begin());
    texture->Apply();
    return texture;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    Texture2D* texture = CaptureScreenshotAsTexture();
    if (texture == nullptr) {
        Log::Error("ScreenCapture: no screenshot for " + path);
        return false;
    }
    std::vector<std::uint8_t> png = texture->EncodeToPNG();
    // The PNG bytes have their own buffer, so the texture can go before the write and is freed on
    // success and failure alike.
    Object::DestroyImmediate(texture);
    std::string error;
    std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    // An empty PNG means that encoding failed; the write is then skipped and no file is touched.
    if (png.empty() || !SafeFile::WriteAtomically(path, bytes, error)) {
        Log::Error("ScreenCapture: cannot write " + path + ": " + error);
        return false;
    }
    Log::Info("ScreenCapture: wrote " + path);
    return true;
}

}  // namespace Engine
