/*
 * Paints square mosaics pixel by pixel: it finds the piece a pixel lies in, takes that piece's
 * colour from the motif, shades it and mixes in lead or grout. Both painters pass PieceColour the
 * piece's own point and ids, not the pixel's position; otherwise a piece would not keep one base
 * colour. StainedGlass finds the piece by the nearest jittered point, Hexagons by rounding to a
 * hexagonal grid. All variation comes from the seed, through Noise and one draw from the
 * generator.
 */
#include "tools/content_maker/MosaicPainter.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "tools/content_maker/ImageOps.h"
#include "tools/content_maker/Noise.h"

namespace ContentTools {

namespace {

float SmoothStep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The motif's colour at a position in [0, 1), nearest pixel.
Rgb Sample(const Engine::DecodedImage& motif, float u, float v) {
    // Points of border pieces can lie outside the picture; clamping gives them the nearest border
    // pixel. The motif needs at least one pixel.
    int x = std::clamp(static_cast<int>(u * static_cast<float>(motif.width)), 0, motif.width - 1);
    int y = std::clamp(static_cast<int>(v * static_cast<float>(motif.height)), 0, motif.height - 1);
    const Engine::Color32& c = motif.pixels[static_cast<std::size_t>(y) * motif.width + x];
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
}

// A piece's colour: the motif's, pulled a little towards the palette and varied per piece.
Rgb PieceColour(const Engine::DecodedImage& motif, const Palette& palette, const Noise& noise, float u,
                float v, int idX, int idY) {
    Rgb base = Sample(motif, u, v);
    // The offsets 400 and 800 make tint and brightness read different lattice points. Brightness
    // runs from 0.82 to 1.12, and ToColor32 clamps what ends above 1.
    Rgb tint = palette.Cycle(noise.Hash(idX + 400, idY) * 0.999f);
    return Rgb::Mix(base, tint, 0.18f).Scaled(0.82f + 0.3f * noise.Hash(idX, idY + 800));
}

}  // namespace

Engine::DecodedImage MosaicPainter::StainedGlass(int size, std::uint32_t seed, const Palette& palette,
                                                 const Engine::DecodedImage& motif) {
    Noise noise(seed);
    std::mt19937 random(seed);
    const int cells = std::uniform_int_distribution<int>(26, 38)(random);
    const float lead = 0.07f;
    // Cell units per output pixel: 32 cells on 512 pixels give 0.0625. It makes the soft edge of
    // the lead one pixel wide at any size.
    const float pixel = static_cast<float>(cells) / static_cast<float>(size);
    // The point depends only on the cell and the seed, so all pixels agree on it. Jitter stays
    // within 0.15 to 0.85 of the cell, which keeps points of side-by-side cells at least 0.3
    // apart.
    auto site = [&](int cx, int cy, float& sx, float& sy) {
        sx = static_cast<float>(cx) + 0.15f + 0.7f * noise.Hash(cx, cy);
        sy = static_cast<float>(cy) + 0.15f + 0.7f * noise.Hash(cx + 1000, cy - 1000);
    };
    Engine::DecodedImage image = ImageOps::Blank(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float gx = (static_cast<float>(x) + 0.5f) * pixel;
            float gy = (static_cast<float>(y) + 0.5f) * pixel;
            int cx = static_cast<int>(gx);
            int cy = static_cast<int>(gy);
            float best = 1e9f, second = 1e9f;
            int bestX = cx, bestY = cy;
            float bestSx = 0, bestSy = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    float sx, sy;
                    site(cx + dx, cy + dy, sx, sy);
                    float d = std::hypot(gx - sx, gy - sy);
                    if (d < best) {
                        // The old nearest must move down to second before best is overwritten, or
                        // border would be measured against the wrong piece.
                        second = best;
                        best = d;
                        bestX = cx + dx;
                        bestY = cy + dy;
                        bestSx = sx;
                        bestSy = sy;
                    } else if (d < second) {
                        second = d;
                    }
                }
            }
            // Zero where two points are equally near, and larger further inside a piece. With best
            // 0.4 and second 0.5 it is 0.05, below lead, so the pixel is all lead.
            float border = (second - best) * 0.5f;
            Rgb glass = PieceColour(motif, palette, noise, bestSx / static_cast<float>(cells),
                                    bestSy / static_cast<float>(cells), bestX, bestY);
            float light =
                1.15f - 0.35f * std::min(best, 1.0f) + 0.2f * (noise.Fbm(gx * 3.0f, gy * 3.0f, 4) - 0.5f);
            Rgb colour = glass.Scaled(light);
            float edge = SmoothStep(lead + pixel, lead, border);
            colour = Rgb::Mix(colour, Rgb{0.07f, 0.06f, 0.07f}, edge);
            image.pixels[static_cast<std::size_t>(y) * size + x] = colour.ToColor32();
        }
    }
    return image;
}

Engine::DecodedImage MosaicPainter::Hexagons(int size, std::uint32_t seed, const Palette& palette,
                                             const Engine::DecodedImage& motif) {
    Noise noise(seed);
    std::mt19937 random(seed);
    const float across = static_cast<float>(std::uniform_int_distribution<int>(34, 48)(random));
    const float radius = 1.0f / (across * std::sqrt(3.0f));  // corner radius in picture widths
    const float pixel = 1.0f / static_cast<float>(size);
    Rgb grout = palette[0].Scaled(0.25f);
    Engine::DecodedImage image = ImageOps::Blank(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float u = (static_cast<float>(x) + 0.5f) * pixel;
            float v = (static_cast<float>(y) + 0.5f) * pixel;
            // Axial coordinates of pointy-top hexagons, rounded through cube coordinates.
            float q = (std::sqrt(3.0f) / 3.0f * u - v / 3.0f) / radius;
            float r = (2.0f / 3.0f * v) / radius;
            float s = -q - r;
            float rq = std::round(q), rr = std::round(r), rs = std::round(s);
            float dq = std::fabs(rq - q), dr = std::fabs(rr - r), ds = std::fabs(rs - s);
            // Cube coordinates must add up to 0, which rounding them one by one can break, so the
            // one with the largest error is rebuilt from the other two. For q 0.45, r 0.4, s -0.85
            // the rounded values are 0, 0, -1; q is furthest off and becomes 1. If s is furthest
            // off nothing is done, as only rq and rr are used below.
            if (dq > dr && dq > ds) {
                rq = -rr - rs;
            } else if (dr > ds) {
                rr = -rq - rs;
            }
            float centreU = radius * std::sqrt(3.0f) * (rq + rr / 2.0f);
            float centreV = radius * 1.5f * rr;
            float lx = (u - centreU) / radius;
            float ly = (v - centreV) / radius;
            // Distance to the edge: 1 at the centre, 0 on the edge.
            float ax = std::fabs(lx), ay = std::fabs(ly);
            float hexDistance = std::max(ax * std::sqrt(3.0f) / 2.0f + ay * 0.5f, ay);
            float inside = 1.0f - hexDistance / (std::sqrt(3.0f) / 2.0f);
            // The axes are skewed, so idX goes negative towards the lower left; Hash accepts
            // negative numbers.
            int idX = static_cast<int>(rq), idY = static_cast<int>(rr);
            Rgb tile = PieceColour(motif, palette, noise, centreU, centreV, idX, idY);
            float bevel = 1.0f + 0.25f * SmoothStep(0.25f, 0.0f, inside) * (-lx - ly) * 0.7f;
            float glaze = 0.92f + 0.16f * noise.Fbm(u * 90.0f, v * 90.0f, 3);
            Rgb colour = tile.Scaled(bevel * glaze);
            colour = Rgb::Mix(colour, grout, SmoothStep(0.1f, 0.04f, inside));
            image.pixels[static_cast<std::size_t>(y) * size + x] = colour.ToColor32();
        }
    }
    return image;
}

}  // namespace ContentTools
