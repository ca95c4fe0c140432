#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class Camera;
class ICameraDrawable;

// The run's drawing: the backend, the cameras and drawables, and a Render-phase hook that draws
// every enabled camera in depth order. Windowed it draws every frame; headless only the frames
// that are asked for (RequestFrame, a screenshot), so that tests and headless runs stay fast.
// A camera draws what it sees by sorting layer, then sorting order, then the order in which the
// drawables were added (enabled).
class RenderPipeline {
public:
    RenderPipeline();
    ~RenderPipeline();
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;

    // The pipeline of the running engine, made on first use.
    static RenderPipeline& Get();

    // Makes the backend of a run that was given none (headless), for a screen of the size.
    using BackendFactory = std::function<std::unique_ptr<IRenderBackend>(Vector2Int)>;
    // Sets the process's backend factory; the platform backend library installs it.
    static void SetBackendFactory(BackendFactory factory);

    // Replaces the backend (the host gives the window's); the default comes from the factory.
    void SetBackend(std::unique_ptr<IRenderBackend> backend);
    // The backend, made on first use; null (logged) when none can be made.
    IRenderBackend* GetBackend();
    // Draw every frame (windowed) or only frames that are asked for (headless, the default).
    void SetDrawEveryFrame(bool every) { m_DrawEveryFrame = every; }
    // The coming frame is drawn.
    void RequestFrame() { m_FrameRequested = true; }

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    // The enabled cameras by depth, then by the order they were enabled.
    std::vector<Camera*> GetCameras() const;
    // Adds something to draw for the cameras that see it; it stays until removed.
    void AddDrawable(ICameraDrawable* drawable);
    void RemoveDrawable(ICameraDrawable* drawable);

    // Draws every enabled camera now, in depth order.
    void RenderFrame();
    // Draws one camera into its target now.
    void RenderCamera(Camera& camera);
    // Number of frames drawn by RenderFrame.
    std::uint64_t GetDrawnFrameCount() const { return m_DrawnFrames; }

    RenderTexture* GetActiveTexture() const { return m_Active.Get(); }
    void SetActiveTexture(RenderTexture* texture) { m_Active = texture; }
    // Reads pixels of the active render texture (the screen when none), the rectangle counted
    // from the bottom-left, as rows from the top; false when it lies outside.
    bool ReadActivePixels(int x, int y, int width, int height, std::vector<Color32>& out);

private:
    template <class T>
    struct Entry {
        T* item;
        std::uint64_t sequence;
    };
    struct Slot {
        ICameraDrawable* drawable;
        int layer;
        int order;
        std::uint64_t sequence;
    };

    void OnRenderPhase();
    void SyncScreenSize();
    void CollectSlots(const Camera& camera);

    std::unique_ptr<IRenderBackend> m_Backend;
    std::vector<Entry<Camera>> m_Cameras;
    std::vector<Entry<ICameraDrawable>> m_Drawables;
    std::vector<Slot> m_Slots;
    Ref<RenderTexture> m_Active;
    Runtime::HookId m_Hook = 0;
    std::uint64_t m_NextSequence = 0;
    std::uint64_t m_DrawnFrames = 0;
    bool m_DrawEveryFrame = false;
    bool m_FrameRequested = false;
    bool m_Drawing = false;
};

}  // namespace Engine
