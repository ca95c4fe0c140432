/*
 * Moves a content rect inside a view by drag, wheel, inertia or a set position. The bounds of both
 * are held in the view's local space, and UpdateBounds has to refresh them before offsets or
 * normalized positions are worked out. Drag and wheel handlers place the content directly, while
 * LateUpdate springs it back, lets it glide, measures the drag's velocity and raises the change
 * event.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

// A critically damped spring towards the target (the usual game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps omega finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e to the power -x. Going from 0 to 10 at rest with a smooth time of 0.1 and a
    // step of 0.02, x is 0.4, exp about 0.67 and the output about 0.62.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Reaching or passing the target ends the motion there with zero velocity. The division needs
    // a positive deltaTime, which LateUpdate checks before calling.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

float& Along(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float Along(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform& ScrollRect::GetViewRect() const {
    // Without a viewport the object's own transform is the view; the cast is unchecked, so that
    // transform must be a RectTransform.
    return m_Viewport ? *m_Viewport : static_cast<RectTransform&>(*GetTransform());
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = GetViewRect();
    Rect viewRect = view.GetRect();
    m_ViewBounds = Bounds{viewRect.Position(), viewRect.Position() + viewRect.Size()};
    RectTransform* content = m_Content.Get();
    if (content == nullptr) {
        m_ContentBounds = Bounds{};
        return;
    }
    // Each corner is converted, because with a rotated content any of them can be the extreme.
    Matrix4x4 toView = view.GetWorldToLocalMatrix() * content->GetLocalToWorldMatrix();
    std::array<Vector3, 4> corners = content->GetLocalCorners();
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const Vector3& corner : corners) {
        Vector3 p = toView.MultiplyPoint3x4(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    Vector2 pivot = content->GetPivot();
    Vector2 excess = m_ViewBounds.Size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (Along(excess, axis) > 0) {
            // The pivot's side stays put: content from 0 to 60 with pivot 0 in a view from 0 to
            // 100 has an excess of 40, so the center moves from 30 to 50 and the bounds become 0
            // to 100.
            Along(center, axis) -= Along(excess, axis) * (Along(pivot, axis) - 0.5f);
            Along(size, axis) = Along(m_ViewBounds.Size(), axis);
        }
    }
    m_ContentBounds = Bounds{center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction that brings the content, once moved by delta, back over the view. With a
// view from 0 to 100, content from 0 to 300 and a delta of 20, a gap of 20 opens on the left, so x
// is -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) {
        return offset;
    }
    Vector2 min = m_ContentBounds.min + delta;
    Vector2 max = m_ContentBounds.max + delta;
    if (m_Horizontal) {
        float minOffset = m_ViewBounds.min.x - min.x;
        float maxOffset = m_ViewBounds.max.x - max.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (m_Vertical) {
        float minOffset = m_ViewBounds.min.y - min.y;
        float maxOffset = m_ViewBounds.max.y - max.y;
        // The top edge is checked first here, as the left one is for x, so it wins if both edges
        // show a gap.
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Grows ever more slowly and stays below the view size: an overstretch of 100 in a view of 100
    // gives 100 * (1 - 1 / 1.55), about 35.5.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_Content.Get();
    if (content == nullptr) {
        return;
    }
    Vector2 current = content->GetAnchoredPosition();
    // A switched-off axis keeps its current position, whatever the caller computed for it.
    if (!m_Horizontal) {
        position.x = current.x;
    }
    if (!m_Vertical) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    (void)eventData;
    // Stops a glide that is still running before the drag begins.
    m_Velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !m_Content) {
        return;
    }
    UpdateBounds();
    Vector2 local;
    if (RectTransform::ScreenPointToLocalPointInRectangle(GetViewRect(), eventData.position,
                                                          eventData.pressEventCamera.Get(), local)) {
        m_PointerStartLocalCursor = local;
    }
    m_ContentStartPosition = m_Content->GetAnchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_Dragging || !IsActiveAndEnabled() || !m_Content) {
        return;
    }
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(GetViewRect(), eventData.position,
                                                           eventData.pressEventCamera.Get(), local)) {
        return;
    }
    UpdateBounds();
    // Measured from the drag's start rather than added up per event, so the damping below does not
    // build on its own earlier results.
    Vector2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
    Vector2 offset = CalculateOffset(position - m_Content->GetAnchoredPosition());
    // Pulls the position back to the limit; elastic mode then lets it out again by the damped
    // amount, so 100 past the edge of a view of 100 ends about 35.5 past it.
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        if (offset.x != 0) {
            position.x -= RubberDelta(offset.x, m_ViewBounds.Size().x);
        }
        if (offset.y != 0) {
            position.y -= RubberDelta(offset.y, m_ViewBounds.Size().y);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    (void)eventData;
    m_Dragging = false;
}

bool ScrollRect::TakesScroll() const {
    return m_Content && (m_Vertical || (m_Horizontal && m_WheelSideways));
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !m_Content || m_Dragging) {
        return;
    }
    UpdateBounds();
    // Away from the user shows what lies above, or to the left.
    Vector2 step = m_Vertical ? Vector2{0.0f, -eventData.scrollDelta.y * kWheelStep}
                              : Vector2{eventData.scrollDelta.y * kWheelStep, 0.0f};
    Vector2 position = m_Content->GetAnchoredPosition() + step;
    // The wheel stops at the edges in elastic mode too, with no rubber effect.
    position += CalculateOffset(position - m_Content->GetAnchoredPosition());
    m_Velocity = {};
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_Content.Get();
    if (content == nullptr) {
        return;
    }
    UISystem::Get().Prepare();
    UpdateBounds();
    float deltaTime = Time::UnscaledDeltaTime();
    if (deltaTime <= 0) {
        return;
    }
    Vector2 offset = CalculateOffset({});
    if (!m_Dragging && (offset != Vector2{} || m_Velocity != Vector2{})) {
        Vector2 position = content->GetAnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Decided per axis: the spring acts while the content is out of bounds, and inertia
            // only when it is not.
            if (m_MovementType == MovementType::Elastic && Along(offset, axis) != 0) {
                float speed = Along(m_Velocity, axis);
                Along(position, axis) =
                    SmoothDamp(Along(position, axis), Along(position, axis) + Along(offset, axis), speed,
                               m_Elasticity, deltaTime);
                if (std::fabs(speed) < 1) {
                    speed = 0;
                }
                Along(m_Velocity, axis) = speed;
            } else if (m_Inertia) {
                // The rate is the share of velocity kept per second, so the glide does not depend
                // on the frame rate: at 0.25, half a second keeps half.
                Along(m_Velocity, axis) *= std::pow(m_DecelerationRate, deltaTime);
                if (std::fabs(Along(m_Velocity, axis)) < 1) {
                    Along(m_Velocity, axis) = 0;
                }
                Along(position, axis) += Along(m_Velocity, axis) * deltaTime;
            } else {
                Along(m_Velocity, axis) = 0;
            }
        }
        if (m_MovementType == MovementType::Clamped) {
            Vector2 clamp = CalculateOffset(position - content->GetAnchoredPosition());
            position += clamp;
            // Stopped at an edge: no velocity is left on that axis.
            for (int axis = 0; axis < 2; ++axis) {
                if (Along(clamp, axis) != 0) {
                    Along(m_Velocity, axis) = 0;
                }
            }
        }
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && m_Inertia) {
        // m_PrevPosition must still hold the earlier position here, so this comes before the
        // update below. Blending by deltaTime * 10 evens out jitter: a step of 0.02 goes a fifth
        // of the way to the new velocity.
        Vector2 newVelocity = (content->GetAnchoredPosition() - m_PrevPosition) / deltaTime;
        m_Velocity = Vector2::Lerp(m_Velocity, newVelocity, deltaTime * 10);
    }
    if (!m_HasPrev || m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
        content->GetAnchoredPosition() != m_PrevPosition) {
        m_OnValueChanged.Invoke(GetNormalizedPosition());
        // Stored after the callback, so a move it makes through SetNormalizedPosition counts as
        // seen and raises no second event.
        m_PrevViewBounds = m_ViewBounds;
        m_PrevContentBounds = m_ContentBounds;
        m_PrevPosition = content->GetAnchoredPosition();
        m_HasPrev = true;
    }
}

float ScrollRect::GetHorizontalNormalizedPosition() {
    UpdateBounds();
    float hidden = m_ContentBounds.Size().x - m_ViewBounds.Size().x;
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.001f) {
        return m_ViewBounds.min.x > m_ContentBounds.min.x ? 1.0f : 0.0f;
    }
    // A view from 0 to 100 over content from -50 to 250 hides 200, so the result is 50 / 200 =
    // 0.25.
    return (m_ViewBounds.min.x - m_ContentBounds.min.x) / hidden;
}

float ScrollRect::GetVerticalNormalizedPosition() {
    UpdateBounds();
    float hidden = m_ContentBounds.Size().y - m_ViewBounds.Size().y;
    if (hidden <= 0.001f) {
        return m_ViewBounds.min.y > m_ContentBounds.min.y ? 1.0f : 0.0f;
    }
    return (m_ViewBounds.min.y - m_ContentBounds.min.y) / hidden;
}

Vector2 ScrollRect::GetNormalizedPosition() {
    return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = m_Content.Get();
    if (content == nullptr) {
        return;
    }
    UISystem::Get().Prepare();
    UpdateBounds();
    float hidden = Along(m_ContentBounds.Size(), axis) - Along(m_ViewBounds.Size(), axis);
    // Reverses the getters: 0.25 with 200 hidden puts the content's min 50 below the view's min.
    float targetMin = Along(m_ViewBounds.min, axis) - value * hidden;
    float shift = targetMin - Along(m_ContentBounds.min, axis);
    if (std::fabs(shift) > 0.01f) {
        Vector2 position = content->GetAnchoredPosition();
        Along(position, axis) += shift;
        // Set on the content directly, so an axis switched off for scrolling moves too.
        content->SetAnchoredPosition(position);
        Along(m_Velocity, axis) = 0;
        UpdateBounds();
    }
}

}  // namespace Engine
