/*
 * Turns pointer positions into a value and the value into anchors of the fill and the handle. A
 * press or drag becomes a position from 0 to 1 along the track, is flipped for the reversed
 * directions, scaled to the range and handed to the virtual Set, which clamps, stores, redraws and
 * then notifies. Set returns early when the value stays the same, so the setters for the range,
 * direction and rects redraw on their own.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

int Slider::Axis() const {
    return m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
}

float Slider::ClampValue(float value) const {
    // The bounds are put in order first, because std::clamp needs the lower one before the upper;
    // a range from 10 down to 0 is thus accepted.
    float clamped = std::clamp(value, std::min(m_Min, m_Max), std::max(m_Min, m_Max));
    return m_WholeNumbers ? std::round(clamped) : clamped;
}

float Slider::GetNormalizedValue() const {
    // An empty range would divide by zero below, so it reads as the start.
    if (std::fabs(m_Max - m_Min) < 1e-6f) {
        return 0.0f;
    }
    // Works for a descending range too: 2.5 between 10 and 0 gives -7.5 / -10 = 0.75.
    return std::clamp((m_Value - m_Min) / (m_Max - m_Min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(m_Min + (m_Max - m_Min) * value);
}

void Slider::SetMinValue(float value) {
    m_Min = value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    m_Max = value;
    // Fits the stored value to the new bound: 8 becomes 5 when the maximum drops to 5, and
    // listeners hear of it.
    Set(m_Value, true);
    // Needed even when the value stays: 5 sits at 0.5 of 0 to 10 but at 0.25 of 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    m_WholeNumbers = value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction) {
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_FillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_HandleRect = rect;
    UpdateVisuals();
}

void Slider::Set(float value, bool sendCallback) {
    float clamped = ClampValue(value);
    if (clamped == m_Value) {
        return;
    }
    // Stored and shown before the event, so a listener reads the new value, and one that sets the
    // same value again stops at the comparison above.
    m_Value = clamped;
    UpdateVisuals();
    if (sendCallback) {
        m_OnValueChanged.Invoke(m_Value);
    }
}

void Slider::UpdateVisuals() {
    float v = GetNormalizedValue();
    int axis = Axis();
    if (RectTransform* fill = m_FillRect.Get()) {
        // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; across the axis it keeps
        // the full extent.
        Vector2 min = Vector2::Zero(), max = Vector2::One();
        (axis == 0 ? (Reversed() ? min.x : max.x) : (Reversed() ? min.y : max.y)) = Reversed() ? 1.0f - v : v;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        Vector2 min = Vector2::Zero(), max = Vector2::One();
        // Both anchors meet at this point along the axis, so the handle sits at the value instead
        // of stretching to it.
        float at = Reversed() ? 1.0f - v : v;
        (axis == 0 ? min.x : min.y) = at;
        (axis == 0 ? max.x : max.y) = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* track = nullptr;
    // Anchors are fractions of the parent's rect, so the parent of the moved rect is the track;
    // the handle decides when both are set.
    if (RectTransform* moved = m_HandleRect ? m_HandleRect.Get() : m_FillRect.Get()) {
        SceneObject* parent = moved->GetSceneObject()->GetParent();
        track = parent != nullptr ? dynamic_cast<RectTransform*>(parent->GetTransform()) : nullptr;
    }
    if (track == nullptr) {
        return;
    }
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                           eventData.pressEventCamera.Get(), local)) {
        return;
    }
    Rect r = track->GetRect();
    float along = Axis() == 0 ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                              : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    along = std::clamp(along, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets a drag begin without first travelling the threshold distance, so small movements count.
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    UpdateVisuals();
}

}  // namespace Engine
