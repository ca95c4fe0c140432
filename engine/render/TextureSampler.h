#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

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

    // Bilinear colours at (u + i * du, v) for i = 0 .. count - 1, their alpha scaled by
    // weights[i] / 255; a weight of 0 leaves a transparent pixel without sampling.
    void BilinearRow(float u, float du, float v, int count, const std::uint8_t* weights, Color32* out) const {
        float py = (1.0f - v) * static_cast<float>(m_Height) - 0.5f;  // memory rows run from the top
        float fy = std::floor(py);
        auto wy = static_cast<std::uint32_t>((py - fy) * 256.0f);
        const Color32* row0 = Row(static_cast<int>(fy));
        const Color32* row1 = Row(static_cast<int>(fy) + 1);
        // Fixed point 16.16 along the row; the shift floors negative positions too.
        auto x = static_cast<std::int64_t>((u * static_cast<float>(m_Width) - 0.5f) * 65536.0f);
        auto step = static_cast<std::int64_t>(du * static_cast<float>(m_Width) * 65536.0f);
        for (int i = 0; i < count; ++i, x += step) {
            if (weights[i] == 0) {
                out[i] = Color32{0, 0, 0, 0};
                continue;
            }
            auto left = static_cast<int>(x >> 16);
            auto wx = static_cast<std::uint32_t>((x >> 8) & 255);
            int x0 = ClampX(left);
            int x1 = ClampX(left + 1);
            std::uint32_t top = Lerp(Load(row0 + x0), Load(row0 + x1), wx);
            std::uint32_t bottom = Lerp(Load(row1 + x0), Load(row1 + x1), wx);
            auto colour = std::bit_cast<Color32>(Lerp(top, bottom, wy));
            colour.a = static_cast<std::uint8_t>((colour.a * weights[i] + 127) / 255);
            out[i] = colour;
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
    static_assert(sizeof(Color32) == 4);

    // A pixel as one word; channel order does not matter to Lerp.
    static std::uint32_t Load(const Color32* pixel) {
        std::uint32_t word = 0;
        std::memcpy(&word, static_cast<const void*>(pixel), sizeof(word));
        return word;
    }

    // Blends two packed pixels by weight / 256, two channels per multiply.
    static std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
        constexpr std::uint32_t kEven = 0x00FF00FF;
        std::uint32_t low = ((a & kEven) * (256 - weight) + (b & kEven) * weight + 0x00800080) >> 8;
        std::uint32_t high =
            (((a >> 8) & kEven) * (256 - weight) + ((b >> 8) & kEven) * weight + 0x00800080) >> 8;
        return (low & kEven) | ((high & kEven) << 8);
    }
    int ClampX(int x) const { return std::clamp(x, 0, m_Width - 1); }
    const Color32* Row(int y) const {
        return m_Pixels + static_cast<std::ptrdiff_t>(std::clamp(y, 0, m_Height - 1)) * m_Width;
    }

    const Color32* m_Pixels;
    int m_Width;
    int m_Height;
};

}  // namespace Engine
