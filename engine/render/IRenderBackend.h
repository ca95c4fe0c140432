#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/platform/ScreenArea.h"

namespace Engine {

class Material;
class RenderTexture;
class Texture;

enum class BlendMode { None, Alpha, Add };

// What a draw does to the stencil of nested image masks.
enum class StencilWrite {
    None,       // draws where the stencil equals the state's depth (no test at depth 0)
    Increment,  // marks the mask's opaque pixels inside the enclosing masks: depth - 1 becomes depth
    Decrement,  // undoes an Increment of the same depth
};

// A rectangle of target pixels from the target's top-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

// A triangle corner: target pixels from the top-left; texture coordinates from the bottom-left
// (uv for the main texture, uv2 for a second one such as a tile mask); a colour that the effect
// reads (the plain effect multiplies the texture by it).
struct BackendVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    float u2 = 0, v2 = 0;
    Color32 color{255, 255, 255, 255};
};

// Everything that decides whether two draws can share one GPU draw.
struct DrawState {
    const Texture* texture = nullptr;    // null: plain white
    const Material* material = nullptr;  // the effect and its properties; null: the plain effect
    BlendMode blend = BlendMode::Alpha;
    bool scissor = false;
    PixelRect scissorRect;
    int stencilDepth = 0;
    StencilWrite stencilWrite = StencilWrite::None;
};

// The seam between the render code and the GPU: a screen, render targets, batched triangles and
// read-back. Draws are kept in order; consecutive draws of the same state are one GPU draw.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    // The screen's size in pixels.
    virtual Vector2Int GetScreenSize() const = 0;
    // The whole surface's size: the screen's and the side bars' beside it.
    virtual Vector2Int GetSurfaceSize() const = 0;
    // Follows the platform's surface and the screen's place in it; the bars stay black.
    virtual void SetScreen(Vector2Int surface, ScreenArea area) = 0;
    // Draws that follow go to the render texture, or to the screen for null; the stencil starts
    // cleared.
    virtual bool SetTarget(RenderTexture* target) = 0;
    // Fills the whole target with the colour.
    virtual void Clear(Color32 color) = 0;
    // Queues triangles (three indices each, into the vertices given) with the state.
    virtual void Draw(const DrawState& state, std::span<const BackendVertex> vertices,
                      std::span<const std::uint32_t> indices) = 0;
    // Sends every queued draw to the GPU.
    virtual void Flush() = 0;
    // Reads a rectangle of the current target (from its top-left) as rows from the top.
    virtual bool ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out) = 0;
    // Reads the whole surface, bars included, as rows from the top.
    virtual bool ReadSurface(std::vector<Color32>& out) = 0;
    // Makes the backend's side of the render texture now.
    virtual bool PrepareTarget(RenderTexture& texture) = 0;
    // True when the backend holds a copy of the texture.
    virtual bool HoldsTexture(const Texture& texture) const = 0;
    // Copies the texture to the GPU now, as its first draw would; false when it cannot.
    virtual bool UploadTexture(const Texture& texture) = 0;
    // Writes rows (from the top, packed) of one level of the storage that UploadTexture made for a
    // texture with smaller levels and no pixels (Texture2D::Reserve); the smallest level's last
    // row completes it, and it draws with its smaller levels from then. False without that storage.
    virtual bool WriteTextureRows(const Texture& texture, int level, int firstRow, int rows,
                                  std::span<const std::uint8_t> bytes) = 0;
    // Frees what the backend kept for textures that were destroyed.
    virtual void Collect() = 0;
    // GPU draws sent since the backend was made.
    virtual std::uint64_t GetDrawCallCount() const = 0;
};

}  // namespace Engine
