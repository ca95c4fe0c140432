#pragma once

#include <array>
#include <functional>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Camera;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// A transform laid out in its parent's rectangle: anchors (fractions of the parent's rect), a
// pivot (fraction of its own rect), the pivot's offset from the anchors' reference point and the
// size beyond the anchors' span. The local position follows from these whenever they or the
// parent's rect change.
class RectTransform : public Transform {
public:
    using SizeChanged = std::function<void(RectTransform&)>;

    Vector2 GetAnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 GetAnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 anchor);
    // Sets both anchors at once (one recalculation).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 GetPivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 GetAnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 GetSizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 size);
    // Lower-left corner relative to the lower-left anchor.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    // Upper-right corner relative to the upper-right anchor.
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rectangle in local space (the pivot at the origin).
    Rect GetRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Corners in local space, the same order.
    std::array<Vector3, 4> GetLocalCorners() const;
    // Sets the size along the axis keeping the anchors (the size delta absorbs the difference).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors at the parent's corners with zero offsets.
    void StretchToParent();

    // Called after the rect's size changed; returns an id for RemoveSizeChanged.
    int AddSizeChanged(SizeChanged callback);
    void RemoveSizeChanged(int id);

    // The local point of the rect's plane under a screen point; false when the ray misses the plane.
    // A null camera is the screen-space overlay (world units are screen pixels).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // The world point of the rect's plane under a screen point.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // True when the screen point falls inside the rect.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);

    // Recomputes the local position from the anchors (the parent's rect changed).
    void OnParentRectChanged();

protected:
    void OnParentChanged() override;

private:
    Rect GetParentRect() const;
    void Apply(Vector2 oldSize);
    void NotifySizeChanged();

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100.0f, 100.0f};
    Vector2 m_Size{100.0f, 100.0f};
    Vector3 m_AppliedPosition;
    const SceneObject* m_KnownParent = nullptr;
    bool m_Applying = false;
    std::vector<std::pair<int, SizeChanged>> m_SizeListeners;
    int m_NextListener = 0;
};

}  // namespace Engine
