/*
 * Reuses temporary render textures whose width, height and depth bits all match the request. An
 * entry is marked in use by Get and stamped with the current frame by Release; from then on it is
 * either handed out again or removed by DestroyIdle.
 */
#include "engine/render/RenderTexturePool.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Time.h"

namespace Engine {

RenderTexture* RenderTexturePool::Get(int width, int height, int depthBits) {
    // Entries whose texture is gone must leave first, because the loop below calls through the
    // pointer without a null check.
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.texture; });
    for (Entry& entry : m_Entries) {
        RenderTexture* texture = entry.texture.Get();
        if (!entry.inUse && texture->GetWidth() == width && texture->GetHeight() == height &&
            texture->GetDepth() == depthBits) {
            entry.inUse = true;
            return texture;
        }
    }
    RenderTexture* made = RenderTexture::Create(width, height, depthBits, "TempBuffer");
    m_Entries.push_back({Ref<RenderTexture>(made), true});
    return made;
}

void RenderTexturePool::Release(RenderTexture* texture) {
    auto found = std::find_if(m_Entries.begin(), m_Entries.end(),
                              [&](const Entry& entry) { return entry.texture.Get() == texture; });
    if (found == m_Entries.end()) {
        Log::Warning("RenderTexturePool: released a render texture that is not temporary; ignored");
        return;
    }
    found->inUse = false;
    found->freedAt = Time::FrameCount();
}

void RenderTexturePool::DestroyIdle(int frame) {
    std::erase_if(m_Entries, [frame](Entry& entry) {
        RenderTexture* texture = entry.texture.Get();
        if (texture == nullptr) {
            return true;
        }
        // A texture released at frame 100 stays through frame 219 and is destroyed at frame 220,
        // when the difference reaches 120. Being handed out in between protects it, and its next
        // release starts the count again.
        if (entry.inUse || frame - entry.freedAt < kIdleFrames) {
            return false;
        }
        Object::Destroy(texture);
        return true;
    });
}

std::size_t RenderTexturePool::GetFreeCount() const {
    return static_cast<std::size_t>(std::count_if(m_Entries.begin(), m_Entries.end(),
                                                  [](const Entry& e) { return e.texture && !e.inUse; }));
}

}  // namespace Engine
