/*
 * Paints four kinds of square pattern, each as a formula from a position to a colour. A painter
 * first draws its few picture-wide settings from a generator, then hands Shade a lambda that works
 * out one pixel at a time from those settings, Noise and the palette. Pixels do not depend on one
 * another, so the order of the loop does not matter. The order of the random draws does: moving or
 * adding one changes the picture a seed gives.
 */
#include "tools/content_maker/PatternPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "tools/content_maker/ImageOps.h"
#include "tools/content_maker/Noise.h"

namespace ContentTools {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// With edge0 above edge1 the step falls instead of rising; the arcs below use it that way. The
// edges must not be equal.
float SmoothStep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Fills every pixel from a function of its position in [0, 1).
Engine::DecodedImage Shade(int size, const std::function<Rgb(float, float)>& colourAt) {
    // Sampling at pixel centres keeps u and v off the picture's border. The lambdas capture locals
    // by reference, which works because they are called only before Shade returns.
    Engine::DecodedImage image = ImageOps::Blank(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            image.pixels[static_cast<std::size_t>(y) * size + x] = colourAt(u, v).ToColor32();
        }
    }
    return image;
}

}  // namespace

Engine::DecodedImage PatternPainter::Truchet(int size, std::uint32_t seed, const Palette& palette) {
    Noise noise(seed);
    std::mt19937 random(seed);
    const float cells = static_cast<float>(std::uniform_int_distribution<int>(10, 16)(random));
    const float band = 0.09f + 0.05f * std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
    // One and a half output pixels in cell units, so edges are equally soft at any picture size.
    const float edge = 1.5f * cells / static_cast<float>(size);
    return Shade(size, [&](float u, float v) {
        float gx = u * cells;
        float gy = v * cells;
        int cx = static_cast<int>(gx);
        int cy = static_cast<int>(gy);
        float lx = gx - static_cast<float>(cx);
        float ly = gy - static_cast<float>(cy);
        // Mirroring moves the two arcs to the other pair of opposite corners. Their radius of 0.5
        // makes them meet the cell's sides at the midpoints in both cases, so arcs join up across
        // cells whichever way each is turned.
        if (noise.Hash(cx, cy) < 0.5f) {
            lx = 1.0f - lx;
        }
        float d1 = std::hypot(lx, ly);
        float d2 = std::hypot(1.0f - lx, 1.0f - ly);
        float ring = std::min(std::fabs(d1 - 0.5f), std::fabs(d2 - 0.5f));
        float drift = noise.Fbm(u * 2.0f, v * 2.0f, 4);
        Rgb ground = palette.Cycle(drift + 0.5f).Scaled(0.55f + 0.25f * noise.Hash(cx + 91, cy));
        Rgb arc = palette.Cycle(drift + 0.15f * noise.Hash(cx, cy + 57));
        // Makes one and a half waves from the arc's middle, where the factor is 1, to its edge,
        // where it is 0.7.
        float stripe = 0.85f + 0.15f * std::cos(ring / band * kPi * 3.0f);
        float inArc = SmoothStep(band + edge, band - edge, ring);
        // Without the factor 1 - inArc the outline would cover the arc as well; with it only a
        // thin rim outside remains.
        float outline = SmoothStep(band + 3.0f * edge, band + edge, ring) * (1.0f - inArc);
        Rgb colour = Rgb::Mix(ground, arc.Scaled(stripe), inArc);
        float texture = 0.9f + 0.2f * noise.Fbm(u * 60.0f, v * 60.0f, 3);
        return Rgb::Mix(colour, Rgb{0.05f, 0.05f, 0.08f}, 0.7f * outline).Scaled(texture);
    });
}

Engine::DecodedImage PatternPainter::Kaleidoscope(int size, std::uint32_t seed, const Palette& palette) {
    Noise noise(seed);
    std::mt19937 random(seed);
    const int folds = std::uniform_int_distribution<int>(6, 12)(random);
    const float sector = 2.0f * kPi / static_cast<float>(folds);
    const float rings = 5.0f + 5.0f * std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
    return Shade(size, [&](float u, float v) {
        float x = u - 0.5f;
        float y = v - 0.5f;
        // 1 at the middle of a side and about 1.41 in the corners, which is why the corner blend
        // below starts near 1.
        float r = std::hypot(x, y) * 2.0f;
        // Adding pi makes the angle non-negative; fmod keeps the sign of its input, so negative
        // angles would break the folding.
        float angle = std::atan2(y, x) + kPi;
        float folded = std::fmod(angle, sector);
        folded = std::min(folded, sector - folded) / sector;  // 0..0.5, mirrored in each sector
        // The noise is read at the folded angle, so mirrored positions get the same detail and
        // sectors meet without a seam.
        float px = r * std::cos(folded * 2.0f) * 3.0f;
        float py = r * std::sin(folded * 2.0f) * 3.0f;
        float detail = noise.Fbm(px + 5.0f, py + 5.0f, 5);
        float petals = std::cos(folded * kPi * 4.0f + r * rings * 2.0f);
        float value = 0.35f * r * 1.4f + 0.4f * detail + 0.12f * petals;
        float rim = std::fabs(std::sin(r * rings * kPi + detail * 3.0f));
        Rgb colour = palette.Cycle(value).Scaled(0.65f + 0.45f * rim);
        float corner = SmoothStep(0.95f, 1.35f, r);
        return Rgb::Mix(colour, palette.Cycle(value + 0.5f).Scaled(0.6f), corner * 0.6f);
    });
}

Engine::DecodedImage PatternPainter::Ribbons(int size, std::uint32_t seed, const Palette& palette) {
    Noise noise(seed);
    std::mt19937 random(seed);
    const float count = static_cast<float>(std::uniform_int_distribution<int>(14, 24)(random));
    const float twist = 0.6f + 0.8f * std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
    return Shade(size, [&](float u, float v) {
        float warp = noise.Fbm(u * 1.5f, v * 1.5f, 5) - 0.5f;
        float wave = v + 0.12f * std::sin(u * kPi * 2.0f * twist + warp * 6.0f) + 0.25f * warp;
        float position = wave * count;
        // The warp can push wave below 0, so floor is needed: position -0.3 belongs to ribbon -1
        // at 0.7 across, while a cast would put it in ribbon 0.
        float index = std::floor(position);
        float across = position - index;
        // A whole number as the second coordinate keeps Value on one lattice row, so the colour
        // changes smoothly along a ribbon and independently of its neighbours.
        Rgb colour = palette.Cycle(index * 0.137f + 0.2f * noise.Value(u * 3.0f, index));
        float highlight = std::pow(std::sin(across * kPi), 0.6f);
        float fold = 0.5f + 0.5f * std::sin(u * kPi * (6.0f + index * 0.3f) + index);
        colour = colour.Scaled(0.45f + 0.55f * highlight * (0.75f + 0.25f * fold));
        // u times size counts pixels, so the threads are about 7 pixels apart at any picture size.
        float thread = 0.92f + 0.08f * std::sin(u * static_cast<float>(size) * 0.9f + across * 20.0f);
        return colour.Scaled(thread);
    });
}

Engine::DecodedImage PatternPainter::Quilt(int size, std::uint32_t seed, const Palette& palette) {
    Noise noise(seed);
    std::mt19937 random(seed);
    const float cells = static_cast<float>(std::uniform_int_distribution<int>(8, 12)(random));
    const float seam = 0.03f;
    return Shade(size, [&](float u, float v) {
        float gx = u * cells;
        float gy = v * cells;
        int cx = static_cast<int>(gx);
        int cy = static_cast<int>(gy);
        float lx = gx - static_cast<float>(cx);
        float ly = gy - static_cast<float>(cy);
        float kind = noise.Hash(cx, cy);
        Rgb a = palette.Cycle(noise.Hash(cx + 11, cy) * 0.999f);
        Rgb b = palette.Cycle(noise.Hash(cx, cy + 23) * 0.999f);
        Rgb colour;
        if (kind < 0.25f) {  // two triangles
            // The hash decides which side of the diagonal gets a; the diagonal itself does not
            // turn.
            colour = (lx > ly) == (noise.Hash(cx + 3, cy + 3) < 0.5f) ? a : b;
        } else if (kind < 0.5f) {  // stripes
            float t = (lx + ly) * 4.0f;
            colour = static_cast<int>(std::floor(t)) % 2 == 0 ? a : b;
        } else if (kind < 0.75f) {  // dots
            // Splits the patch into 3 by 3 squares with positions from their middles; 0.09 is the
            // square of a dot radius of 0.3.
            float dx = lx * 3.0f - std::floor(lx * 3.0f) - 0.5f;
            float dy = ly * 3.0f - std::floor(ly * 3.0f) - 0.5f;
            colour = dx * dx + dy * dy < 0.09f ? b : a;
        } else {  // nested squares
            // Distance from the middle by the larger axis gives square rings: d = 0.3 falls in
            // ring 2 and gets a.
            float d = std::max(std::fabs(lx - 0.5f), std::fabs(ly - 0.5f));
            colour = static_cast<int>(d * 8.0f) % 2 == 0 ? a : b;
        }
        float fabric = 0.88f + 0.12f * noise.Fbm(u * 150.0f, v * 150.0f, 2);
        float stitch = std::min(std::min(lx, 1.0f - lx), std::min(ly, 1.0f - ly));
        colour = colour.Scaled(fabric * (stitch < seam ? 0.55f : 1.0f));
        // Dashes lie just inside the seam, from 0.03 to 0.054 of a patch. Near a side one of lx
        // and ly hardly changes, so their sum counts along that side and its parity switches the
        // thread on and off.
        bool dash =
            stitch > seam && stitch < seam * 1.8f && static_cast<int>((lx + ly) * cells * 12.0f) % 2 == 0;
        return dash ? Rgb::Mix(colour, Rgb{0.98f, 0.96f, 0.9f}, 0.7f) : colour;
    });
}

}  // namespace ContentTools
