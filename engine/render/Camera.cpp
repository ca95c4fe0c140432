/*
 * Converts points between world, viewport and screen space for an orthographic view, and keeps the
 * callbacks that run around its drawing. The conversions share one chain: the transform and
 * orthographic size lead from world to viewport, then the rect and target size lead on to pixels.
 * Enabling a camera registers it with the render pipeline, whose list also answers the static
 * lookups. The callback lists share one id counter, and are copied before they run so that
 * callbacks may change them.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderPipeline.h"

namespace Engine {

Camera* Camera::GetMain() {
    for (Camera* camera : GetAllCameras()) {
        // The list comes in drawing order, so the first match is the one of lowest depth.
        if (camera->GetSceneObject()->GetName() == kMainName) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::GetAllCameras() {
    return RenderPipeline::Get().GetCameras();
}

// The width of the whole target, not of the rect's part; a camera without a target texture uses
// the platform's screen size.
int Camera::GetPixelWidth() const {
    if (const RenderTexture* target = m_Target.Get()) {
        return target->GetWidth();
    }
    return Runtime::Current().GetPlatform().GetScreenSize().x;
}

int Camera::GetPixelHeight() const {
    if (const RenderTexture* target = m_Target.Get()) {
        return target->GetHeight();
    }
    return Runtime::Current().GetPlatform().GetScreenSize().y;
}

float Camera::GetAspect() const {
    float height = static_cast<float>(GetPixelHeight()) * m_Rect.height;
    // A 1920x1080 target with a rect of width 0.5 and height 1 gives 960 / 1080, about 0.89. A
    // part without height gives 1 instead of a division by zero.
    return height > 0.0f ? static_cast<float>(GetPixelWidth()) * m_Rect.width / height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* transform = GetTransform();
    // Undoes position and rotation only; the object's scale has no effect on the view.
    Vector3 local = transform->GetRotation().Inverse() * (world - transform->GetPosition());
    float halfHeight = m_OrthographicSize;
    float halfWidth = halfHeight * GetAspect();
    // With size 5 and aspect 2 the view is 20 by 10 units, so a local point (5, 0, 3) becomes
    // (0.75, 0.5, 3). Points outside the view are not clamped and fall outside 0..1.
    return {local.x / (2.0f * halfWidth) + 0.5f, local.y / (2.0f * halfHeight) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform* transform = GetTransform();
    float halfHeight = m_OrthographicSize;
    float halfWidth = halfHeight * GetAspect();
    // The exact reverse of WorldToViewportPoint's last step; both must change together or round
    // trips through the two drift apart.
    Vector3 local{(viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight,
                  viewport.z};
    return transform->GetPosition() + transform->GetRotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    // The minimum of 1 keeps the divisions below defined for a target without pixels, such as a
    // surface of size zero.
    auto width = static_cast<float>(std::max(GetPixelWidth(), 1));
    auto height = static_cast<float>(std::max(GetPixelHeight(), 1));
    // An empty rect counts as full size here, again to avoid dividing by zero.
    float rectWidth = m_Rect.width > 0.0f ? m_Rect.width : 1.0f;
    float rectHeight = m_Rect.height > 0.0f ? m_Rect.height : 1.0f;
    // On a target 800 pixels wide with a rect from x 0.5 of width 0.5, screen x 600 gives (0.75 -
    // 0.5) / 0.5 = 0.5, the middle of the part.
    return {(screen.x / width - m_Rect.x) / rectWidth, (screen.y / height - m_Rect.y) / rectHeight, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {(m_Rect.x + viewport.x * m_Rect.width) * static_cast<float>(GetPixelWidth()),
            (m_Rect.y + viewport.y * m_Rect.height) * static_cast<float>(GetPixelHeight()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The z passed in is replaced by the near distance, so the ray starts there whatever depth the
    // point had.
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, m_Near});
    // The view is orthographic, so the direction doesn't depend on the point and all rays of a
    // camera are parallel.
    return Ray(origin, GetTransform()->GetRotation() * Vector3::Forward());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Matrix4x4 Camera::GetWorldToTargetMatrix() const {
    const Transform* transform = GetTransform();
    auto width = static_cast<float>(GetPixelWidth());
    auto height = static_cast<float>(GetPixelHeight());
    float halfHeight = m_OrthographicSize;
    float halfWidth = halfHeight * GetAspect();
    // World to camera space, then x from -halfWidth..halfWidth across the view's part of the
    // target and y downwards.
    Matrix4x4 view =
        Matrix4x4::TRS(transform->GetPosition(), transform->GetRotation(), Vector3::One()).Inverse();
    // The view's part of the target: its width and height, and its centre from the top-left.
    float partWidth = width * m_Rect.width;
    float partHeight = height * m_Rect.height;
    Matrix4x4 toPixels;
    // Pixels per world unit: a part 1000 pixels wide showing 20 units gives 50.
    toPixels(0, 0) = partWidth / (2.0f * halfWidth);
    toPixels(0, 3) = width * m_Rect.x + partWidth * 0.5f;
    // Negative because world y grows upwards while target rows count downwards.
    toPixels(1, 1) = -partHeight / (2.0f * halfHeight);
    // The rect counts from the bottom, so its offset is turned round: height 1000 with a rect of y
    // 0 and height 0.5 puts the centre at 1000 - 250 = 750 from the top.
    toPixels(1, 3) = height * (1.0f - m_Rect.y) - partHeight * 0.5f;
    return toPixels * view;
}

void Camera::Render() {
    RenderPipeline::Get().RenderCamera(*this);
}

std::uint64_t Camera::AddPreRenderCallback(Callback callback) {
    // The counter is raised before use, so ids start at 1 and 0 never names a callback.
    m_Listeners.push_back({++m_NextListenerId, true, std::move(callback)});
    return m_NextListenerId;
}

std::uint64_t Camera::AddPostRenderCallback(Callback callback) {
    m_Listeners.push_back({++m_NextListenerId, false, std::move(callback)});
    return m_NextListenerId;
}

std::uint64_t Camera::AddOverlayCallback(OverlayCallback callback) {
    m_Overlays.emplace_back(++m_NextListenerId, std::move(callback));
    return m_NextListenerId;
}

void Camera::RemoveRenderCallback(std::uint64_t id) {
    // Ids are unique across both lists, so searching each removes at most one callback; an unknown
    // id changes nothing.
    std::erase_if(m_Listeners, [id](const Listener& listener) { return listener.id == id; });
    std::erase_if(m_Overlays, [id](const auto& overlay) { return overlay.first == id; });
}

void Camera::NotifyRender(bool before) {
    // Because of the copy, a callback removed during this run is still called in it, and one added
    // is first called in the next.
    std::vector<Listener> listeners = m_Listeners;  // a callback may remove itself
    Ref<Camera> self(this);
    for (const Listener& listener : listeners) {
        // The reference is tested again before each callback, since an earlier one may have
        // destroyed the camera.
        if (listener.before == before && self) {
            Guard("camera render callback", [&] { listener.callback(*this); });
        }
    }
}

void Camera::NotifyOverlay(RenderContext& context) {
    auto overlays = m_Overlays;  // a callback may remove itself
    Ref<Camera> self(this);
    for (const auto& overlay : overlays) {
        if (self) {
            Guard("camera overlay callback", [&] { overlay.second(context); });
        }
    }
}

void Camera::OnEnable() {
    RenderPipeline::Get().AddCamera(this);
}

void Camera::OnDisable() {
    RenderPipeline::Get().RemoveCamera(this);
}

}  // namespace Engine
