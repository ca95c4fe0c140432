#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum shown by a fill rect (anchored from the start to the
// value) and a handle; a press or a drag over its area sets the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float GetValue() const { return m_Value; }
    // Sets the value (clamped, rounded for whole numbers) and raises the event when it changed.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float GetNormalizedValue() const;
    void SetNormalizedValue(float value);
    float GetMinValue() const { return m_Min; }
    void SetMinValue(float value);
    float GetMaxValue() const { return m_Max; }
    void SetMaxValue(float value);
    bool GetWholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool value);
    SliderDirection GetDirection() const { return m_Direction; }
    void SetDirection(SliderDirection direction);
    RectTransform* GetFillRect() const { return m_FillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* GetHandleRect() const { return m_HandleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    UIEvent<float>& GetOnValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    // Sets the value; subclasses add to what a value change shows.
    virtual void Set(float value, bool sendCallback);
    // Places the fill and the handle for the value.
    virtual void UpdateVisuals();

private:
    float ClampValue(float value) const;
    void UpdateDrag(const PointerEventData& eventData);
    int Axis() const;
    bool Reversed() const;

    float m_Min = 0.0f;
    float m_Max = 1.0f;
    float m_Value = 0.0f;
    bool m_WholeNumbers = false;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    UIEvent<float> m_OnValueChanged;
};

}  // namespace Engine
