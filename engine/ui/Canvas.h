#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/ICameraDrawable.h"

namespace Engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree: it sizes its rect to the screen (divided by the scale factor) and draws
// its graphics in tree order. A nested canvas draws with its parent unless it overrides the
// sorting, in which case it draws alone with its own sorting order.
class Canvas final : public Behaviour, public ICameraDrawable {
public:
    RenderMode GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
    // The camera of a screen-space camera canvas; without one it draws as an overlay.
    Camera* GetWorldCamera() const { return m_WorldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    // Distance in front of the camera of a screen-space camera canvas.
    float GetPlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance) { m_PlaneDistance = distance; }
    bool GetOverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value) { m_OverrideSorting = value; }
    int GetSortingOrderValue() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    const std::string& GetSortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string name) { m_SortingLayerName = std::move(name); }
    // UI units to screen pixels (from the canvas scaler when there is one).
    float GetScaleFactor() const;
    void SetScaleFactor(float factor) { m_ScaleFactor = factor; }

    // True without an enabled canvas above.
    bool IsRootCanvas() const;
    // The outermost enabled canvas of this tree (this one for a root).
    Canvas* GetRootCanvas() const;
    // True when this canvas draws its own slot (a root, or a nested one that overrides sorting).
    bool DrawsAlone() const;
    // The camera events are cast through: null for overlays.
    Camera* GetEventCamera() const;
    // The screen rectangle in pixels the root canvas covers.
    Rect GetPixelRect() const;
    RectTransform& GetRectTransform() const;
    // Sizes and places a root canvas on its screen or camera.
    void UpdatePlacement();

    bool IsSeenBy(const Camera& camera) const override;
    int GetSortingLayerValue() const override;
    int GetSortingOrder() const override;
    void PrepareDraw() override;
    void Draw(RenderContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HookCamera();
    void UnhookCamera();

    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_WorldCamera;
    Ref<Camera> m_HookedCamera;
    std::uint64_t m_PreRenderId = 0;
    float m_PlaneDistance = 100.0f;
    bool m_OverrideSorting = false;
    int m_SortingOrder = 0;
    std::string m_SortingLayerName = "Default";
    float m_ScaleFactor = 1.0f;
    bool m_Registered = false;
};

}  // namespace Engine
