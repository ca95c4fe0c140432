/*
 * Places a UI canvas, works out its scale and decides which camera draws it. Mode, camera and
 * pixel size are taken from the outermost enabled canvas, found by walking up the parents on each
 * call, so reparenting or disabling a canvas takes effect without any cache to refresh. Enabling
 * registers the canvas with the UI system and the render pipeline, and disabling undoes both. The
 * UI system is prepared before meshes are made or drawn, and also from a hook on the world camera.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

void Canvas::SetWorldCamera(Camera* camera) {
    m_WorldCamera = camera;
    // A disabled canvas only stores the camera; OnEnable hooks it later.
    if (IsActiveAndEnabled()) {
        HookCamera();
    }
}

float Canvas::GetScaleFactor() const {
    if (!IsRootCanvas()) {
        return GetRootCanvas()->GetScaleFactor();
    }
    CanvasScaler* scaler = GetComponent<CanvasScaler>();
    // World-space canvases ignore the scaler and use the factor set by hand.
    if (scaler != nullptr && scaler->IsActiveAndEnabled() && m_RenderMode != RenderMode::WorldSpace) {
        Rect pixels = GetPixelRect();
        return scaler->ComputeScaleFactor(pixels.Size());
    }
    return m_ScaleFactor;
}

// Looks only at the canvases above, not at whether this one is enabled; disabled ones in between
// do not count.
bool Canvas::IsRootCanvas() const {
    for (SceneObject* at = GetSceneObject()->GetParent(); at != nullptr; at = at->GetParent()) {
        Canvas* canvas = at->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->IsActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::GetRootCanvas() const {
    const Canvas* root = this;
    for (SceneObject* at = GetSceneObject()->GetParent(); at != nullptr; at = at->GetParent()) {
        Canvas* canvas = at->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->IsActiveAndEnabled()) {
            // The walk goes on after a hit, so the last one found, the outermost, wins.
            root = canvas;
        }
    }
    return const_cast<Canvas*>(root);
}

bool Canvas::DrawsAlone() const {
    return m_OverrideSorting || IsRootCanvas();
}

Camera* Canvas::GetEventCamera() const {
    const Canvas* root = GetRootCanvas();
    if (root->m_RenderMode == RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    Camera* camera = root->m_WorldCamera.Get();
    // Only world space falls back to the main camera. A camera canvas without a camera returns
    // null, just like an overlay.
    if (root->m_RenderMode == RenderMode::WorldSpace && camera == nullptr) {
        return Camera::GetMain();
    }
    return camera;
}

Rect Canvas::GetPixelRect() const {
    const Canvas* root = GetRootCanvas();
    Camera* camera = root->m_WorldCamera.Get();
    if (root->m_RenderMode == RenderMode::ScreenSpaceCamera && camera != nullptr) {
        return Rect{0, 0, static_cast<float>(camera->GetPixelWidth()),
                    static_cast<float>(camera->GetPixelHeight())};
    }
    Vector2Int size = UISystem::Get().GetScreenSize();
    return Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
}

RectTransform& Canvas::GetRectTransform() const {
    // The cast is unchecked, so the object must carry a RectTransform; UpdatePlacement tests for
    // one instead.
    return static_cast<RectTransform&>(*GetTransform());
}

void Canvas::UpdatePlacement() {
    if (!IsRootCanvas() || m_RenderMode == RenderMode::WorldSpace) {
        return;
    }
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (rect == nullptr) {
        return;
    }
    Rect pixels = GetPixelRect();
    float factor = GetScaleFactor();
    // Guards the division below against zero and keeps a negative factor from flipping the canvas.
    if (factor <= 0) {
        factor = 1.0f;
    }
    Camera* camera = m_RenderMode == RenderMode::ScreenSpaceCamera ? m_WorldCamera.Get() : nullptr;
    // A 1920x1080 screen at factor 2 gives a 960x540 rect, which the scale of 2 stretches over all
    // the pixels again.
    Vector2 size = pixels.Size() / factor;
    // From here on values are written only when they differ, so a canvas already in place is left
    // untouched.
    if (rect->GetAnchorMin() != Vector2::Zero() || rect->GetAnchorMax() != Vector2::Zero()) {
        rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
    }
    if (rect->GetPivot() != Vector2{0.5f, 0.5f}) {
        rect->SetPivot({0.5f, 0.5f});
    }
    if (rect->GetSizeDelta() != size) {
        rect->SetSizeDelta(size);
    }
    Vector3 position{pixels.width * 0.5f, pixels.height * 0.5f, 0.0f};
    Vector3 scale{factor, factor, factor};
    Quaternion rotation;
    if (camera != nullptr) {
        // The orthographic size is half the view height: size 5 over 1000 pixels gives 0.01 units
        // per pixel, so the canvas fills the 10 units the camera sees.
        float unitsPerPixel = 2.0f * camera->GetOrthographicSize() / std::max(1.0f, pixels.height);
        Transform* view = camera->GetTransform();
        rotation = view->GetRotation();
        position = view->GetPosition() + rotation * Vector3{0, 0, m_PlaneDistance};
        scale = scale * unitsPerPixel;
    }
    // The tolerance keeps rounding errors from causing a write on every call. It is finer than the
    // one for position because a scale per pixel can be very small.
    if (Vector3::Distance(rect->GetLocalScale(), scale) > 1e-6f) {
        rect->SetLocalScale(scale);
    }
    if (rect->GetRotation() != rotation) {
        rect->SetRotation(rotation);
    }
    if (Vector3::Distance(rect->GetPosition(), position) > 1e-3f) {
        rect->SetPosition(position);
    }
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    if (!IsActiveAndEnabled() || !DrawsAlone()) {
        return false;
    }
    const Canvas* root = GetRootCanvas();
    switch (root->m_RenderMode) {
        case RenderMode::ScreenSpaceCamera:
            // Without a camera the canvas falls through to the overlay case and is drawn by the
            // overlay camera.
            if (root->m_WorldCamera) {
                return &camera == root->m_WorldCamera.Get();
            }
            [[fallthrough]];
        case RenderMode::ScreenSpaceOverlay:
            return &camera == &UISystem::Get().GetOverlayCamera();
        case RenderMode::WorldSpace: {
            int layer = GetSceneObject()->GetLayer();
            // Layer 5 tests bit 5 of the mask. The range check comes first because shifting by a
            // negative number or by 32 and more is undefined.
            return layer >= 0 && layer < 32 &&
                   (static_cast<unsigned>(camera.GetCullingMask()) & (1u << layer)) != 0;
        }
    }
    return false;
}

int Canvas::GetSortingLayerValue() const {
    // A nested canvas without its own sorting takes the layer of its root.
    const Canvas* owner = m_OverrideSorting || IsRootCanvas() ? this : GetRootCanvas();
    return SortingLayer::GetLayerValueFromName(owner->m_SortingLayerName);
}

int Canvas::GetSortingOrder() const {
    return m_SortingOrder;
}

void Canvas::PrepareDraw() {
    UISystem::Get().Prepare();
    CanvasDrawer::MakeMeshes(*this);
}

void Canvas::Draw(RenderContext& context) {
    UISystem::Get().Prepare();
    CanvasDrawer drawer(context);
    drawer.Draw(*this);
}

void Canvas::HookCamera() {
    // Dropping the old hook first keeps a camera change from leaving two callbacks behind.
    UnhookCamera();
    Camera* camera = m_WorldCamera.Get();
    if (camera == nullptr) {
        return;
    }
    // The callback holds a Ref, so it does nothing if it runs after the canvas is destroyed.
    Ref<Canvas> self(this);
    m_PreRenderId = camera->AddPreRenderCallback([self](Camera&) {
        if (self) {
            UISystem::Get().Prepare();
        }
    });
    // Kept apart from m_WorldCamera, which SetWorldCamera has already overwritten by the time the
    // old camera must be unhooked.
    m_HookedCamera = camera;
}

void Canvas::UnhookCamera() {
    if (Camera* camera = m_HookedCamera.Get()) {
        camera->RemoveRenderCallback(m_PreRenderId);
    }
    m_HookedCamera = nullptr;
}

void Canvas::OnEnable() {
    UISystem::Get().AddCanvas(this);
    RenderPipeline::Get().AddDrawable(this);
    m_Registered = true;
    HookCamera();
    UpdatePlacement();
}

void Canvas::OnDisable() {
    // OnDestroy calls this again, possibly after a normal disable; the flag lets the removal
    // happen only once.
    if (m_Registered) {
        RenderPipeline::Get().RemoveDrawable(this);
        UISystem::Get().RemoveCanvas(this);
        m_Registered = false;
    }
    UnhookCamera();
}

void Canvas::OnDestroy() {
    OnDisable();
}

}  // namespace Engine
