#pragma once

#include <vector>

#include "tools/mask_maker/SeededRandom.h"

namespace MaskMaker {

// Thin curved strokes laid down at random, as fibres in paper or pores in wood: how much stroke
// each pixel got, about 0..1 for one stroke.
class FibreField {
public:
    struct Strokes {
        int count = 0;
        double minLength = 10;
        double maxLength = 40;
        double bend = 0.05;   // most turn per pixel, radians
        double angle = 0;     // main direction, radians
        double spread = 3.2;  // how far directions scatter around it
    };

    FibreField(int width, int height)
        : m_Width(width), m_Height(height), m_Amount(static_cast<std::size_t>(width) * height) {}

    void Lay(const Strokes& strokes, SeededRandom& random);
    float At(int x, int y) const { return m_Amount[static_cast<std::size_t>(y) * m_Width + x]; }

private:
    void Splat(double x, double y, float amount);

    int m_Width;
    int m_Height;
    std::vector<float> m_Amount;
};

}  // namespace MaskMaker
