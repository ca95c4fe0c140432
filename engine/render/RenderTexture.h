#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace Engine {

// A texture that cameras and blits draw into; its pixels live in the renderer and are read back
// with Texture2D::ReadPixels while it is the active render texture.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 0, std::string name = {});

    // Makes a render texture of the size; the depth buffer size is kept for callers only.
    static RenderTexture* Create(int width, int height, int depthBits = 0, std::string name = {});
    // A render texture of the size from the run's pool; give it back with ReleaseTemporary.
    static RenderTexture* GetTemporary(int width, int height, int depthBits = 0);
    // Returns a temporary render texture to the pool; null is ignored.
    static void ReleaseTemporary(RenderTexture* texture);

    // The render texture that ReadPixels reads from; null means the screen.
    static RenderTexture* GetActive();
    static void SetActive(RenderTexture* texture);

    // Makes a render texture active for its scope and restores the one active before.
    class ActiveScope {
    public:
        explicit ActiveScope(RenderTexture* target) : m_Previous(GetActive()) { SetActive(target); }
        ~ActiveScope() { SetActive(m_Previous); }
        ActiveScope(const ActiveScope&) = delete;
        ActiveScope& operator=(const ActiveScope&) = delete;

    private:
        RenderTexture* m_Previous;
    };

    // Makes the renderer's side now (it is otherwise made on first use); false when it cannot.
    bool CreateNow();
    // True once the renderer holds it.
    bool IsCreated() const;
    int GetDepth() const { return m_DepthBits; }

private:
    int m_DepthBits;
};

}  // namespace Engine
