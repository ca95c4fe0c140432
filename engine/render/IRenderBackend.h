#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

class RenderTexture;
class Texture;

enum class BlendMode { None, Alpha, Add };

// One textured, axis-aligned rectangle. Pixels of the texture and of the target count from the
// top-left, as the drawing library does.
struct BackendQuad {
    float srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0;
    float dstX = 0, dstY = 0, dstWidth = 0, dstHeight = 0;
    bool flipX = false;
    bool flipY = false;
    Color32 color{255, 255, 255, 255};  // multiplies the texture's colour and alpha
    BlendMode blend = BlendMode::Alpha;
};

// A triangle corner: target pixels from the top-left, texture coordinates from the top-left.
struct BackendVertex {
    float x = 0, y = 0;
    Color32 color{255, 255, 255, 255};
    float u = 0, v = 0;
};

// The seam between the render code and the drawing library: a screen, render targets, blits
// and triangles, and read-back.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    // The screen's size in pixels.
    virtual Vector2Int GetScreenSize() const = 0;
    // Follows the platform's screen size where the backend owns its screen (headless).
    virtual void SetScreenSize(Vector2Int size) = 0;
    // Draws that follow go to the render texture, or to the screen for null.
    virtual bool SetTarget(RenderTexture* target) = 0;
    // Fills the whole target with the colour.
    virtual void Clear(Color32 color) = 0;
    virtual void DrawQuad(const Texture& texture, const BackendQuad& quad) = 0;
    // Draws triangles (three indices each); a null texture draws the vertex colours alone.
    virtual void DrawTriangles(const Texture* texture, std::span<const BackendVertex> vertices,
                               std::span<const int> indices, BlendMode blend) = 0;
    // Reads a rectangle of the current target (from its top-left) as rows from the top.
    virtual bool ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out) = 0;
    // Makes the backend's side of the render texture now.
    virtual bool PrepareTarget(RenderTexture& texture) = 0;
    // True when the backend holds a copy of the texture.
    virtual bool HoldsTexture(const Texture& texture) const = 0;
    // Frees what the backend kept for textures that were destroyed.
    virtual void Collect() = 0;
};

}  // namespace Engine
