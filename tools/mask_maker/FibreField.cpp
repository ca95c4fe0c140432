/*
 * Lay walks each stroke in half-pixel steps along a steadily turning direction, and Splat shares
 * each step among the four nearest pixels. Amounts only add up in m_Amount, so crossing strokes
 * and repeated calls of Lay build on each other and may pass 1.
 */
#include "tools/mask_maker/FibreField.h"

#include <cmath>

namespace MaskMaker {

void FibreField::Splat(double x, double y, float amount) {
    int x0 = static_cast<int>(std::floor(x));
    int y0 = static_cast<int>(std::floor(y));
    auto tx = static_cast<float>(x - x0);
    auto ty = static_cast<float>(y - y0);
    // Shares falling outside the field are dropped, so strokes may run over its border. At x =
    // 2.25, column 2 gets 0.75 and column 3 gets 0.25.
    auto add = [&](int px, int py, float share) {
        if (px >= 0 && py >= 0 && px < m_Width && py < m_Height) {
            m_Amount[static_cast<std::size_t>(py) * m_Width + px] += amount * share;
        }
    };
    add(x0, y0, (1 - tx) * (1 - ty));
    add(x0 + 1, y0, tx * (1 - ty));
    add(x0, y0 + 1, (1 - tx) * ty);
    add(x0 + 1, y0 + 1, tx * ty);
}

void FibreField::Lay(const Strokes& strokes, SeededRandom& random) {
    constexpr double kStep = 0.5;
    for (int stroke = 0; stroke < strokes.count; ++stroke) {
        double x = random.Range(0, m_Width);
        double y = random.Range(0, m_Height);
        double angle = strokes.angle + random.Range(-0.5, 0.5) * strokes.spread;
        double bend = random.Range(-strokes.bend, strokes.bend);
        double length = random.Range(strokes.minLength, strokes.maxLength);
        // Scaling by the step keeps a stroke's strength independent of how finely it is walked.
        auto weight = static_cast<float>(random.Range(0.4, 1.0) * kStep);
        for (double walked = 0; walked < length; walked += kStep) {
            // Strokes fade in and out at their ends.
            double t = walked / length;
            Splat(x, y, weight * static_cast<float>(std::sin(3.14159265 * t)));
            angle += bend * kStep;
            x += std::cos(angle) * kStep;
            y += std::sin(angle) * kStep;
        }
    }
}

}  // namespace MaskMaker
