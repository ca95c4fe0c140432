#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sets the scale factor of its canvas: constant, or from the screen against a reference resolution,
// blending the width and height ratios (0 follows the width, 1 the height) in log space.
class CanvasScaler final : public Behaviour {
public:
    static constexpr Vector2 kPhoneReference{1080.0f, 1920.0f};
    static constexpr Vector2 kTabletReference{1536.0f, 1920.0f};

    ScaleMode GetScaleMode() const { return m_Mode; }
    void SetScaleMode(ScaleMode mode) { m_Mode = mode; }
    Vector2 GetReferenceResolution() const { return m_Reference; }
    void SetReferenceResolution(Vector2 reference) { m_Reference = reference; }
    float GetMatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match) { m_Match = match; }
    // The factor used in constant mode.
    float GetConstantScaleFactor() const { return m_Constant; }
    void SetConstantScaleFactor(float factor) { m_Constant = factor; }

    // The scale factor for a screen of this size in pixels.
    float ComputeScaleFactor(Vector2 screen) const;

private:
    ScaleMode m_Mode = ScaleMode::ScaleWithScreenSize;
    Vector2 m_Reference = kPhoneReference;
    float m_Match = 0.0f;
    float m_Constant = 1.0f;
};

}  // namespace Engine
