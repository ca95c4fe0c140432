/*
 * Computes the scale factor that fits a canvas to a screen size.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace Engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    // Sizes of zero or less have no usable ratio or logarithm.
    if (m_Mode == ScaleMode::ConstantPixelSize || m_Reference.x <= 0 || m_Reference.y <= 0 || screen.x <= 0 ||
        screen.y <= 0) {
        return m_Constant;
    }
    float logWidth = std::log2(screen.x / m_Reference.x);
    float logHeight = std::log2(screen.y / m_Reference.y);
    // With match 0.5, a screen of 2160 x 1920 against 1080 x 1920 gives 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * m_Match);
}

}  // namespace Engine
