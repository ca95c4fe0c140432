/*
 * Draws the cameras in the Render phase, each frame or on request, and makes the backend when it
 * is first needed. OnRenderPhase leads to RenderFrame, which passes the sorted cameras to
 * RenderCamera; that gathers the visible drawables into m_Slots, prepares them all and then draws
 * them through one RenderContext. The cameras share m_Slots, so m_Drawing refuses a camera that
 * starts while another one draws. Cameras and drawables are held as plain pointers and must be
 * removed before they are destroyed.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ICameraDrawable.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

Color32 ToColor32(Color color) {
    return Color32::FromColor(color);
}

RenderPipeline::BackendFactory& Factory() {
    // A function-local static is built on first use, so a factory can be installed even from
    // another file's static initialiser, and it isn't tied to one runtime.
    static RenderPipeline::BackendFactory factory;
    return factory;
}

}  // namespace

RenderPipeline::RenderPipeline() {
    m_Hook = Runtime::Current().AddFrameHook(FramePhase::Render, [this] { OnRenderPhase(); });
}

RenderPipeline::~RenderPipeline() {
    // The hook captures this, so it must go before the pipeline does, unless the runtime is
    // already gone.
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        runtime->RemoveFrameHook(m_Hook);
    }
}

RenderPipeline& RenderPipeline::Get() {
    return Runtime::Current().GetService<RenderPipeline>();
}

void RenderPipeline::SetBackendFactory(BackendFactory factory) {
    Factory() = std::move(factory);
}

void RenderPipeline::SetBackend(std::unique_ptr<IRenderBackend> backend) {
    m_Backend = std::move(backend);
}

IRenderBackend* RenderPipeline::GetBackend() {
    // A failed attempt isn't remembered: the next call asks the factory and logs again.
    if (!m_Backend) {
        if (Factory()) {
            m_Backend = Factory()(Runtime::Current().GetPlatform().GetScreenSize());
        }
        if (!m_Backend) {
            Log::Error("RenderPipeline: nothing can be drawn without a backend");
        }
    }
    return m_Backend.get();
}

void RenderPipeline::AddCamera(Camera* camera) {
    m_Cameras.push_back({camera, ++m_NextSequence});
}

void RenderPipeline::RemoveCamera(Camera* camera) {
    std::erase_if(m_Cameras, [camera](const Entry<Camera>& entry) { return entry.item == camera; });
}

std::vector<Camera*> RenderPipeline::GetCameras() const {
    // Sorts a copy, leaving m_Cameras in the order of adding; the stable sort relies on that order
    // for cameras of equal depth.
    std::vector<Entry<Camera>> sorted = m_Cameras;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry<Camera>& a, const Entry<Camera>& b) {
        return a.item->GetDepth() < b.item->GetDepth();
    });
    std::vector<Camera*> cameras;
    for (const Entry<Camera>& entry : sorted) {
        if (entry.item->IsActiveAndEnabled()) {
            cameras.push_back(entry.item);
        }
    }
    return cameras;
}

void RenderPipeline::AddDrawable(ICameraDrawable* drawable) {
    m_Drawables.push_back({drawable, ++m_NextSequence});
}

void RenderPipeline::RemoveDrawable(ICameraDrawable* drawable) {
    std::erase_if(m_Drawables, [drawable](const auto& entry) { return entry.item == drawable; });
    // The slot is emptied, not erased, because RenderCamera may be looping over m_Slots and
    // erasing would invalidate its iterator.
    for (Slot& slot : m_Slots) {
        if (slot.drawable == drawable) {
            slot.drawable = nullptr;  // removed while a camera draws
        }
    }
}

void RenderPipeline::OnRenderPhase() {
    if (auto* temporaries = Runtime::Current().FindService<RenderTexturePool>()) {
        temporaries->DestroyIdle(Time::FrameCount());
    }
    if (m_DrawEveryFrame || m_FrameRequested) {
        // Cleared before drawing, so a request made while this frame is drawn counts for the next
        // one.
        m_FrameRequested = false;
        RenderFrame();
    } else if (IRenderBackend* backend = GetBackend()) {
        backend->Collect();  // a run that draws only on request still frees destroyed textures
    }
}

void RenderPipeline::SyncScreenSize() {
    if (IRenderBackend* backend = GetBackend()) {
        const IPlatform& platform = Runtime::Current().GetPlatform();
        backend->SetScreen(platform.GetSurfaceSize(), platform.GetScreenArea());
    }
}

void RenderPipeline::RenderFrame() {
    SyncScreenSize();
    IRenderBackend* backend = GetBackend();
    if (backend == nullptr) {
        return;
    }
    std::vector<Camera*> cameras = GetCameras();
    // An empty list also counts as none, so a run without cameras gets opaque black.
    if (std::none_of(cameras.begin(), cameras.end(),
                     [](Camera* c) { return c->GetTargetTexture() == nullptr; })) {
        backend->SetTarget(nullptr);
        backend->Clear(Color32{0, 0, 0, 255});  // no camera draws the screen
    }
    // Held before any camera draws: the callbacks of one may destroy a later one.
    std::vector<Ref<Camera>> held(cameras.begin(), cameras.end());
    for (const Ref<Camera>& camera : held) {
        if (camera) {
            RenderCamera(*camera);
        }
    }
    backend->Flush();
    backend->Collect();
    ++m_DrawnFrames;
}

void RenderPipeline::CollectSlots(const Camera& camera) {
    m_Slots.clear();
    for (const Entry<ICameraDrawable>& entry : m_Drawables) {
        if (entry.item->IsSeenBy(camera)) {
            m_Slots.push_back({entry.item, entry.item->GetSortingLayerValue(), entry.item->GetSortingOrder(),
                               entry.sequence});
        }
    }
    // Sequence numbers are unique, so no two slots compare equal and the unstable sort still gives
    // a fixed order. Layer 0, order 5 comes before layer 1, order -3.
    std::sort(m_Slots.begin(), m_Slots.end(), [](const Slot& a, const Slot& b) {
        return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
    });
}

void RenderPipeline::RenderCamera(Camera& camera) {
    IRenderBackend* backend = GetBackend();
    if (backend == nullptr) {
        return;
    }
    if (m_Drawing) {
        Log::Error("RenderPipeline: camera '" + camera.GetName() + "' cannot render while another one draws");
        return;
    }
    if (camera.GetTargetTexture() == nullptr) {
        SyncScreenSize();
    }
    // Runs before the target is set and the context built, because its callbacks may move this
    // camera, or render another one and so change the backend's target.
    camera.NotifyRender(true);
    if (!backend->SetTarget(camera.GetTargetTexture())) {
        Log::Error("RenderPipeline: camera '" + camera.GetName() + "' cannot draw into its target");
        return;
    }
    if (camera.GetClearFlags() == CameraClearFlags::SolidColor) {
        backend->Clear(ToColor32(camera.GetBackgroundColor()));
    }
    CollectSlots(camera);
    RenderContext context(*backend, camera);
    m_Drawing = true;
    // Everything is prepared before anything is drawn, so one drawable's preparation can still
    // change what another draws, or remove it.
    for (const Slot& slot : m_Slots) {
        if (slot.drawable != nullptr) {
            Guard("prepare", [&] { slot.drawable->PrepareDraw(); });
        }
    }
    for (const Slot& slot : m_Slots) {
        if (slot.drawable != nullptr) {
            Guard("draw", [&] { slot.drawable->Draw(context); });
        }
    }
    // The last drawable may have left its clip or stencil set; the overlay must not inherit them.
    context.SetClip(std::nullopt);
    context.SetStencil(0);
    camera.NotifyOverlay(context);
    m_Drawing = false;
    backend->Flush();
    m_Slots.clear();
    camera.NotifyRender(false);
}

bool RenderPipeline::ReadActivePixels(int x, int y, int width, int height, std::vector<Color32>& out) {
    IRenderBackend* backend = GetBackend();
    RenderTexture* active = m_Active.Get();
    if (backend == nullptr || !backend->SetTarget(active)) {
        return false;
    }
    Vector2Int size =
        active != nullptr ? Vector2Int{active->GetWidth(), active->GetHeight()} : backend->GetScreenSize();
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > size.x || y + height > size.y) {
        Log::Error("RenderPipeline: read-back rectangle lies outside the target");
        return false;
    }
    // The caller counts y from the bottom, the backend from the top: in a target 100 high, y = 10
    // and height 20 start at row 70.
    return backend->ReadPixels(x, size.y - y - height, width, height, out);
}

}  // namespace Engine
