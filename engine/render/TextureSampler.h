#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Texture2D.h"

namespace Engine {

// Fast reads of a texture's pixels along rows of texture coordinates, clamped to the edges; for
// the compositions done on the CPU. It must not outlive the texture's pixels.
class TextureSampler {
public:
    explicit TextureSampler(const Texture2D& texture)
        : m_Pixels(texture.GetRawPixels().data()),
          m_Width(texture.GetWidth()),
          m_Height(texture.GetHeight()) {}

    bool IsEmpty() const { return m_Width <= 0 || m_Height <= 0; }

    // Bilinear colours at (u + i * du, v) for i = 0 .. count - 1.
    void BilinearRow(float u, float du, float v, int count, Color32* out) const {
        float py = (1.0f - v) * static_cast<float>(m_Height) - 0.5f;  // memory rows run from the top
        float fy = std::floor(py);
        auto wy = static_cast<int>((py - fy) * 256.0f);
        const Color32* row0 = Row(static_cast<int>(fy));
        const Color32* row1 = Row(static_cast<int>(fy) + 1);
        // Fixed point 16.16 along the row; the shift floors negative positions too.
        auto x = static_cast<std::int64_t>((u * static_cast<float>(m_Width) - 0.5f) * 65536.0f);
        auto step = static_cast<std::int64_t>(du * static_cast<float>(m_Width) * 65536.0f);
        for (int i = 0; i < count; ++i, x += step) {
            auto left = static_cast<int>(x >> 16);
            auto wx = static_cast<int>((x >> 8) & 255);
            int x0 = ClampX(left);
            int x1 = ClampX(left + 1);
            auto mix = [&](std::uint8_t Color32::*channel) {
                int top = (row0[x0].*channel) * (256 - wx) + (row0[x1].*channel) * wx;
                int bottom = (row1[x0].*channel) * (256 - wx) + (row1[x1].*channel) * wx;
                return static_cast<std::uint8_t>((top * (256 - wy) + bottom * wy + 32768) >> 16);
            };
            out[i] = {mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)};
        }
    }

    // Alphas of the pixels that hold (u + i * du, v) for i = 0 .. count - 1.
    void AlphaRow(float u, float du, float v, int count, std::uint8_t* out) const {
        const Color32* row = Row(static_cast<int>(std::floor((1.0f - v) * static_cast<float>(m_Height))));
        auto x = static_cast<std::int64_t>(u * static_cast<float>(m_Width) * 65536.0f);
        auto step = static_cast<std::int64_t>(du * static_cast<float>(m_Width) * 65536.0f);
        for (int i = 0; i < count; ++i, x += step) {
            out[i] = row[ClampX(static_cast<int>(x >> 16))].a;
        }
    }

private:
    int ClampX(int x) const { return std::clamp(x, 0, m_Width - 1); }
    const Color32* Row(int y) const {
        return m_Pixels + static_cast<std::ptrdiff_t>(std::clamp(y, 0, m_Height - 1)) * m_Width;
    }

    const Color32* m_Pixels;
    int m_Width;
    int m_Height;
};

}  // namespace Engine
