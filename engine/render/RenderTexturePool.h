#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class RenderTexture;

// The run's temporary render textures: released ones are handed out again for the same size.
class RenderTexturePool {
public:
    RenderTexturePool() = default;
    RenderTexturePool(const RenderTexturePool&) = delete;
    RenderTexturePool& operator=(const RenderTexturePool&) = delete;

    // A free render texture of the size, made when none is free.
    RenderTexture* Get(int width, int height, int depthBits);
    // Puts it back for reuse; a texture that did not come from the pool is left alone.
    void Release(RenderTexture* texture);
    std::size_t GetFreeCount() const;

private:
    struct Entry {
        Ref<RenderTexture> texture;
        bool inUse = false;
    };
    std::vector<Entry> m_Entries;
};

}  // namespace Engine
