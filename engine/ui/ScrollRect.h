#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

// Moves a content rect inside a viewport by dragging, along the enabled axes. When released the
// content keeps its velocity, slowing by the deceleration rate each second; an elastic one springs
// back inside the viewport, a clamped one never leaves it. The mouse wheel scrolls a vertical one
// by steps without leaving the content's ends, and a horizontal-only one that is set to take the
// wheel sideways (towards the user: on). The drag handlers, the scroll handler and the late-update
// step are virtual so that subclasses can filter, forward or extend them.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    // Content units one wheel notch moves.
    static constexpr float kWheelStep = 180.0f;

    RectTransform* GetContent() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    // The viewport; the scroll rect's own rect when none is set.
    RectTransform* GetViewport() const { return m_Viewport.Get(); }
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }
    RectTransform& GetViewRect() const;
    bool GetHorizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool GetVertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }
    MovementType GetMovementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    // Seconds an elastic content takes to spring back (roughly).
    float GetElasticity() const { return m_Elasticity; }
    void SetElasticity(float value) { m_Elasticity = value; }
    bool GetInertia() const { return m_Inertia; }
    void SetInertia(bool value) { m_Inertia = value; }
    // The part of the velocity left after one second.
    float GetDecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float value) { m_DecelerationRate = value; }
    // Content units per second.
    Vector2 GetVelocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    bool IsDragging() const { return m_Dragging; }
    // A horizontal-only scroll rect takes the wheel when this is set (off: the turns pass on up).
    bool GetWheelSideways() const { return m_WheelSideways; }
    void SetWheelSideways(bool value) { m_WheelSideways = value; }

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vector2 GetNormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float GetHorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float GetVerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // Raised with the normalized position whenever the content or the bounds moved.
    UIEvent<Vector2>& GetOnValueChanged() { return m_OnValueChanged; }

    // Stops the inertia.
    void StopMovement() { m_Velocity = {}; }
    // Moves the content (only along the enabled axes).
    virtual void SetContentAnchoredPosition(Vector2 position);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    bool TakesScroll() const override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    // Steps inertia and elasticity with the frame's unscaled time and raises the value event.
    void LateUpdate() override;
    void OnDisable() override;

    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    void UpdateBounds();
    // How far the content must move after the delta to stay inside (zero when it does).
    Vector2 CalculateOffset(Vector2 delta) const;
    const Bounds& GetViewBounds() const { return m_ViewBounds; }
    const Bounds& GetContentBounds() const { return m_ContentBounds; }

private:
    void SetNormalizedPosition(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    Vector2 m_Velocity;
    bool m_Dragging = false;
    bool m_WheelSideways = false;
    Vector2 m_PointerStartLocalCursor;
    Vector2 m_ContentStartPosition;
    Bounds m_ViewBounds;
    Bounds m_ContentBounds;
    Bounds m_PrevViewBounds;
    Bounds m_PrevContentBounds;
    Vector2 m_PrevPosition;
    bool m_HasPrev = false;
    UIEvent<Vector2> m_OnValueChanged;
};

}  // namespace Engine
