#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class RenderContext;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// An orthographic camera looking along its forward axis (+z unrotated). Viewport points run
// 0..1 from the bottom-left; screen points are pixels of its target from the bottom-left; the z of
// a viewport or screen point is the distance in front of the camera.
class Camera final : public Behaviour {
public:
    using Callback = std::function<void(Camera&)>;
    using OverlayCallback = std::function<void(RenderContext&)>;
    static constexpr const char* kMainName = "Main Camera";

    // The enabled camera of the lowest depth whose object is named "Main Camera", or null.
    static Camera* GetMain();
    // The enabled cameras on active objects, by depth (then by the order they were enabled).
    static std::vector<Camera*> GetAllCameras();

    // Half the height of the view in world units.
    float GetOrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    float GetNearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float distance) { m_Near = distance; }
    float GetFarClipPlane() const { return m_Far; }
    void SetFarClipPlane(float distance) { m_Far = distance; }
    Color GetBackgroundColor() const { return m_Background; }
    void SetBackgroundColor(Color color) { m_Background = color; }
    CameraClearFlags GetClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    // Bit n set: objects on layer n are drawn.
    int GetCullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }
    // Cameras of lower depth draw first.
    float GetDepth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    // The part of the target it draws into, 0..1 from the bottom-left (the whole target by
    // default); viewport points and the aspect are of this part.
    Rect GetRect() const { return m_Rect; }
    void SetRect(const Rect& rect) { m_Rect = rect; }
    // Null draws to the screen.
    RenderTexture* GetTargetTexture() const { return m_Target.Get(); }
    void SetTargetTexture(RenderTexture* target) { m_Target = target; }

    // The size of the target in pixels.
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    // Width over height of the part of the target it draws into.
    float GetAspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray from the near plane through the screen point, along the view.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    // World to target pixels counted from the top-left, z the distance in front.
    Matrix4x4 GetWorldToTargetMatrix() const;

    // Draws this camera once into its target now, enabled or not.
    void Render();

    // Called just before (after) every drawing of this camera; returns the id that removes it.
    std::uint64_t AddPreRenderCallback(Callback callback);
    std::uint64_t AddPostRenderCallback(Callback callback);
    // Called while this camera draws, after everything it sees, to draw over it (batched like the
    // rest of the picture); returns the id that removes it.
    std::uint64_t AddOverlayCallback(OverlayCallback callback);
    // Removes a pre-render, post-render or overlay callback.
    void RemoveRenderCallback(std::uint64_t id);
    // Runs the callbacks of one side; a failing one is logged and the others still run.
    void NotifyRender(bool before);
    // Runs the overlay callbacks in the order they were added, under the same rule.
    void NotifyOverlay(RenderContext& context);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Listener {
        std::uint64_t id;
        bool before;
        Callback callback;
    };

    float m_OrthographicSize = 5.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    Color m_Background{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
    int m_CullingMask = -1;
    float m_Depth = 0.0f;
    Rect m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
    Ref<RenderTexture> m_Target;
    std::vector<Listener> m_Listeners;
    std::vector<std::pair<std::uint64_t, OverlayCallback>> m_Overlays;
    std::uint64_t m_NextListenerId = 0;
};

}  // namespace Engine
