#include "tools/mask_maker/LinenPainter.h"

#include <algorithm>
#include <cmath>

#include "tools/mask_maker/BackgroundPainter.h"
#include "tools/mask_maker/GradientNoise.h"

namespace MaskMaker {

namespace {

constexpr double kPitch = 4.6;  // pixels from one thread to the next

// One thread family (warp or weft) at a point: which thread, where across it, and its look.
struct Thread {
    std::int64_t index;
    double across;     // -0.5..0.5 from the thread's middle
    double along;      // 0..1 over the crossing
    double thickness;  // share of the pitch it fills
    double tone;       // 0..1 between the yarn's light and dark
};

Thread ThreadAt(const GradientNoise& noise, double position, double other, std::int64_t family) {
    double bent = position / kPitch + 0.25 * noise.Fractal(position / 260.0, other / 80.0 + family * 31, 2);
    double cell = std::floor(bent);
    auto index = static_cast<std::int64_t>(cell);
    double slub = noise.At(static_cast<double>(index) * 0.71 + family * 57, other / 38.0);
    double thickness = std::clamp(0.7 + 0.22 * noise.Hash(index, family) + 0.16 * slub, 0.45, 0.98);
    double tone = std::clamp(0.45 + 0.35 * (noise.Hash(index, family + 7) - 0.5) + 0.35 * slub, 0.0, 1.0);
    double along = other / kPitch;
    return {index, bent - cell - 0.5, along - std::floor(along), thickness, tone};
}

// How lit a rounded thread is at a point: its round profile across, dipping where it goes under.
double Lit(const Thread& thread) {
    double t = std::min(1.0, std::abs(thread.across) * 2 / thread.thickness);
    return std::sqrt(1 - t * t) * (0.65 + 0.35 * std::sin(3.14159265 * thread.along));
}

Tone Sample(const GradientNoise& noise, const std::vector<Tone>& tones, double x, double y) {
    Thread warp = ThreadAt(noise, x, y, 1);
    Thread weft = ThreadAt(noise, y, x, 2);
    bool warpOver = ((warp.index + weft.index) & 1) == 0;
    const Thread& top = warpOver ? warp : weft;
    const Thread& under = warpOver ? weft : warp;
    Tone yarnTop = tones[0].Mix(tones[1], top.tone);
    Tone yarnUnder = tones[0].Mix(tones[1], under.tone);
    Tone gap = tones[1].Scaled(0.55);
    if (std::abs(top.across) * 2 < top.thickness) {
        return yarnTop.Scaled(0.72 + 0.36 * Lit(top));
    }
    if (std::abs(under.across) * 2 < under.thickness) {
        return yarnUnder.Scaled(0.62 + 0.2 * Lit(under));
    }
    return gap;
}

}  // namespace

std::vector<Tone> LinenPainter::Paint(std::uint64_t seed, const std::vector<Tone>& tones, int width,
                                      int height) {
    GradientNoise noise(seed);
    GradientNoise mottle(seed + 1);
    std::vector<Tone> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Tone sum;
            for (int sub = 0; sub < 4; ++sub) {
                Tone sample = Sample(noise, tones, x + 0.25 + 0.5 * (sub % 2), y + 0.25 + 0.5 * (sub / 2));
                sum = {sum.r + sample.r / 4, sum.g + sample.g / 4, sum.b + sample.b / 4};
            }
            double cloud = mottle.Fractal(x / 300.0, y / 300.0, 4);
            pixels[static_cast<std::size_t>(y) * width + x] = sum.Scaled(1 + 0.05 * cloud);
        }
    }
    BackgroundPainter::Vignette(pixels, width, height, 0.1);
    return pixels;
}

}  // namespace MaskMaker
