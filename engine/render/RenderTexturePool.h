#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class RenderTexture;

// The run's temporary render textures: released ones are handed out again for the same size, and
// destroyed once they have stayed free for kIdleFrames frames (each holds a colour texture and a
// depth and stencil buffer: kept for ever, every size ever asked for stayed on the GPU).
class RenderTexturePool {
public:
    static constexpr int kIdleFrames = 120;

    RenderTexturePool() = default;
    RenderTexturePool(const RenderTexturePool&) = delete;
    RenderTexturePool& operator=(const RenderTexturePool&) = delete;

    // A free render texture of the size, made when none is free.
    RenderTexture* Get(int width, int height, int depthBits);
    // Puts it back for reuse; a texture that did not come from the pool is left alone.
    void Release(RenderTexture* texture);
    std::size_t GetFreeCount() const;
    // Destroys the free ones released kIdleFrames or more before the frame; the pipeline calls it
    // each frame.
    void DestroyIdle(int frame);

private:
    struct Entry {
        Ref<RenderTexture> texture;
        bool inUse = false;
        int freedAt = 0;  // the frame of the last release
    };
    std::vector<Entry> m_Entries;
};

}  // namespace Engine
