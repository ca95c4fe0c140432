#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/render/ObjectWatch.h"

namespace Engine {

class RenderTexture;
class Texture;
class Texture2D;

// The GPU side of the engine's textures: pixel textures uploaded when their pixels were applied
// (whole, or in place when the size stayed), render textures as framebuffers with a stencil, the
// filter, wrap and mip chain each asks for, and a white texture for untextured draws.
class GlTextureStore {
public:
    // A framebuffer and its colour texture.
    struct Target {
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depthStencil = 0;  // the stencil buffer
        int width = 0;
        int height = 0;
    };

    GlTextureStore();
    ~GlTextureStore();
    GlTextureStore(const GlTextureStore&) = delete;
    GlTextureStore& operator=(const GlTextureStore&) = delete;

    // The GL texture that draws the engine texture now (uploaded or made as needed); the white
    // texture for null; 0 when it cannot be made.
    GLuint Resolve(const Texture* texture);
    // The framebuffer of a render texture, made on first use; null when it cannot be made.
    const Target* ResolveTarget(const RenderTexture& texture);
    bool Holds(const Texture& texture) const;
    // Writes rows of one level of a texture's storage made with every level and no pixels; the
    // smallest level's last row makes it draw with its levels. False without that storage or for
    // rows outside the level.
    bool WriteRows(const Texture& texture, int level, int firstRow, int rows,
                   std::span<const std::uint8_t> bytes);
    std::size_t Count() const { return m_Entries.size(); }
    // Frees the GL side of textures that were destroyed.
    void Collect();

    // Makes (or remakes at a new size) a framebuffer that no engine texture owns.
    static bool MakeTarget(Target& target, int width, int height);
    static void FreeTarget(Target& target);

private:
    struct Entry {
        ObjectWatch owner;
        Target target;  // color is the texture of every entry
        std::uint64_t version = 0;
        int filter = -1;
        int wrap = -1;
        bool mipmapped = false;
        bool withLevels = false;  // storage made with room for every mip level
        bool alphaOnly = false;   // the texture holds one channel (alpha)
    };

    void Upload(const Texture2D& texture, Entry& entry);
    static void ApplySampling(const Texture& texture, Entry& entry);

    std::unordered_map<int, Entry> m_Entries;
    GLuint m_White = 0;
};

}  // namespace Engine
