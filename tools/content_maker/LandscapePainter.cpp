/*
 * Paints a square landscape of sky, five ridge layers, sometimes a lake, then flowers and trees,
 * all from a seed and a palette. A scene description is drawn first from the random generator; the
 * painting steps then read it together with a noise field. Positions are fractions of the picture,
 * with v growing downwards, so a smaller value is higher up. Rows are painted from the top because
 * the water mirrors rows that are already finished, and the flowers and trees go over the result.
 */
#include "tools/content_maker/LandscapePainter.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "tools/content_maker/ImageOps.h"
#include "tools/content_maker/Noise.h"

namespace ContentTools {

namespace {

constexpr int kLayers = 5;

// The edges may be given in falling order, which turns the ramp round: with edges 0.03 and 0, x =
// 0.03 gives 0 and x = 0 gives 1. They must differ, since their difference is the divisor.
float SmoothStep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

struct Scene {
    int size = 0;
    bool night = false;
    bool lake = false;
    float horizon = 0.5f;
    float waterLine = 1.0f;
    float sunX = 0.5f;
    float sunY = 0.3f;
    float sunRadius = 0.05f;
    Rgb skyTop, skyHorizon, sun, water;
    Rgb layerColour[kLayers];
    std::vector<float> ridges[kLayers];  // per column, in picture heights from the top
    float snowLine[kLayers] = {};        // ridges above it carry snow
};

// The order of the random draws is part of the result: a draw added or moved changes everything
// drawn after it, the trees included. The number of draws here depends on neither the size nor the
// night and lake choices.
Scene MakeScene(int size, std::mt19937& random, const Palette& palette, const Noise& noise) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Scene scene;
    scene.size = size;
    scene.night = unit(random) < 0.3f;
    scene.lake = unit(random) < 0.5f;
    scene.horizon = 0.42f + 0.14f * unit(random);
    scene.sunX = 0.2f + 0.6f * unit(random);
    // This leaves the sun's centre 0.08 to 0.26 above the horizon.
    scene.sunY = scene.horizon - 0.08f - 0.18f * unit(random);
    scene.sunRadius = 0.035f + 0.03f * unit(random);
    scene.skyTop = palette.At(0.05f + 0.2f * unit(random)).Scaled(scene.night ? 0.35f : 0.9f);
    scene.skyHorizon = palette.At(0.7f + 0.25f * unit(random));
    if (scene.night) {
        scene.skyHorizon = Rgb::Mix(scene.skyHorizon, scene.skyTop, 0.55f);
    }
    scene.sun = Rgb::Mix(palette.At(0.95f), Rgb{1.0f, 0.98f, 0.9f}, scene.night ? 0.8f : 0.5f);
    scene.water = Rgb::Mix(palette.At(0.3f), scene.skyTop, 0.4f);
    float offset = 100.0f * unit(random);
    for (int i = 0; i < kLayers; ++i) {
        float depth = static_cast<float>(i) / (kLayers - 1);  // 0 far, 1 near
        float base = scene.horizon + (1.0f - scene.horizon) * (0.02f + 0.17f * static_cast<float>(i));
        // With a lake the two nearest layers sink to open up the water. For a horizon of 0.5 their
        // bases move from 0.765 and 0.85 to 0.845 and 1.01, while the water line is at 0.68.
        if (scene.lake && i >= 3) {
            base += 0.08f * static_cast<float>(i - 2);
        }
        float amplitude = (0.24f - 0.035f * static_cast<float>(i)) * (0.7f + 0.5f * unit(random));
        float frequency = 1.6f + 1.3f * static_cast<float>(i) + unit(random);
        scene.ridges[i].resize(static_cast<std::size_t>(size));
        for (int x = 0; x < size; ++x) {
            float u = static_cast<float>(x) / static_cast<float>(size);
            float n = noise.Fbm(u * frequency + offset, 7.3f * static_cast<float>(i), 6);
            // Folding the noise about 0.5 gives the three far layers sharp crests: 0.5 becomes 1
            // and 0.2 becomes 0.4. The two near layers keep the smooth noise and roll gently.
            float ridge = i < 3 ? 1.0f - std::fabs(2.0f * n - 1.0f) : n;
            scene.ridges[i][static_cast<std::size_t>(x)] = base - amplitude * std::pow(ridge, 1.3f);
        }
        auto [low, high] = std::minmax_element(scene.ridges[i].begin(), scene.ridges[i].end());
        // The smallest value is the highest crest, so with ridges from 0.3 to 0.5 the snow line is
        // 0.37.
        scene.snowLine[i] = *low + 0.35f * (*high - *low);
        Rgb own = palette.At(0.1f + 0.75f * (1.0f - depth) * unit(random) + 0.1f * depth);
        own =
            Rgb::Mix(own, palette[static_cast<std::size_t>(i)], 0.35f).Scaled(0.55f + 0.35f * (1.0f - depth));
        // Haze: the farthest layer goes 70% of the way to the horizon colour, the nearest none.
        scene.layerColour[i] = Rgb::Mix(own, scene.skyHorizon, 0.7f * (1.0f - depth));
    }
    // Rows stay below 1, so 2 means that no row is ever water.
    scene.waterLine = scene.lake ? scene.horizon + (1.0f - scene.horizon) * 0.36f : 2.0f;
    return scene;
}

// The order of the blends decides what hides what: clouds go over the glow and stars, and the
// sun's disc goes on last, in front of the clouds.
Rgb Sky(const Scene& scene, const Noise& noise, float u, float v, int x, int y) {
    float t = std::clamp(v / scene.horizon, 0.0f, 1.0f);
    Rgb colour = Rgb::Mix(scene.skyTop, scene.skyHorizon, std::pow(t, 1.4f));
    float dx = u - scene.sunX;
    float dy = v - scene.sunY;
    float distance = std::sqrt(dx * dx + dy * dy);
    float glow = std::exp(-distance / (scene.sunRadius * 3.0f));
    colour = Rgb::Mix(colour, scene.sun, 0.55f * glow);
    if (scene.night) {
        // Dividing by 3 gives 3 x 3 pixels the same hash, so a star is a small block. Its strength
        // grows from the threshold: 0.998 gives 0.5.
        float star = noise.Hash(x / 3, y / 3);
        if (star > 0.996f) {
            colour = Rgb::Mix(colour, Rgb{1, 1, 0.95f}, (star - 0.996f) * 250.0f);
        }
        float band = std::exp(-std::pow((u - v * 0.8f - 0.2f) * 4.0f, 2.0f));
        colour = Rgb::Mix(colour, scene.skyHorizon, 0.35f * band * noise.Fbm(u * 12, v * 12, 4));
    }
    float cloud = noise.Fbm(u * 3.0f + 40.0f, v * 9.0f, 6);
    float density =
        SmoothStep(0.48f, 0.72f, cloud) * SmoothStep(scene.horizon + 0.02f, scene.horizon * 0.35f, v);
    // The same cloud field sampled about 0.04 of the picture higher (0.35 / 9), which varies the
    // light across a cloud.
    float lit = noise.Fbm(u * 3.0f + 40.0f, v * 9.0f - 0.35f, 6);
    Rgb cloudColour = Rgb::Mix(scene.skyHorizon.Scaled(0.75f), scene.sun, SmoothStep(0.45f, 0.7f, lit));
    colour = Rgb::Mix(colour, cloudColour, 0.85f * density);
    if (distance < scene.sunRadius) {
        colour = Rgb::Mix(colour, scene.sun, SmoothStep(scene.sunRadius, scene.sunRadius * 0.9f, distance));
    }
    return colour;
}

// Here u must be below 1, as it is turned back into a column index.
Rgb Ground(const Scene& scene, const Noise& noise, int layer, float u, float v) {
    float ridge = scene.ridges[layer][static_cast<std::size_t>(u * static_cast<float>(scene.size))];
    float below = v - ridge;
    float frequency = 10.0f + 8.0f * static_cast<float>(layer);
    float texture = noise.Fbm(u * frequency, v * frequency * 1.6f, 5);
    float shade = (0.75f + 0.5f * texture) * (1.0f - 0.35f * SmoothStep(0.0f, 0.3f, below));
    Rgb colour = scene.layerColour[layer].Scaled(shade);
    float streak = noise.Fbm(u * frequency * 0.5f + 3.0f, v * 2.0f, 4);
    colour = Rgb::Mix(colour, scene.skyHorizon, 0.15f * SmoothStep(0.55f, 0.8f, streak));
    if (layer < 2) {
        // Snow reaches 0.03 below the ridge plus a noisy extra, which makes its lower edge ragged;
        // the next factor fades it out where the ridge itself drops below the snow line.
        float snow = SmoothStep(0.03f, 0.0f, below - 0.05f * noise.Fbm(u * 40.0f, v * 40.0f, 3));
        float high = SmoothStep(scene.snowLine[layer] + 0.02f, scene.snowLine[layer] - 0.02f, ridge);
        colour = Rgb::Mix(colour, Rgb{0.95f, 0.96f, 1.0f}.Scaled(shade), 0.8f * snow * high);
    }
    return colour;
}

// Searches from near to far, so the first ridge at or above v hides those behind it; -1 means open
// sky.
int CoveringLayer(const Scene& scene, int x, float v) {
    for (int i = kLayers - 1; i >= 0; --i) {
        if (v >= scene.ridges[i][static_cast<std::size_t>(x)]) {
            return i;
        }
    }
    return -1;
}

void PaintTrees(Engine::DecodedImage& image, const Scene& scene, std::mt19937& random) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const int size = scene.size;
    const int layer = kLayers - 1;
    int step = std::max(4, size / 45);
    // One slot per step, about a third left empty. At size 2048 a step is 45 pixels.
    for (int base = 0; base < size; base += step) {
        if (unit(random) < 0.35f) {
            continue;
        }
        int cx = std::clamp(base + static_cast<int>(unit(random) * static_cast<float>(step)), 0, size - 1);
        float ground = scene.ridges[layer][static_cast<std::size_t>(cx)] + 0.01f;
        float height = (0.05f + 0.09f * unit(random)) * static_cast<float>(size);
        float width = height * (0.28f + 0.1f * unit(random));
        Rgb colour = scene.layerColour[layer].Scaled(0.45f + 0.25f * unit(random));
        int top = static_cast<int>(ground * static_cast<float>(size) - height);
        int bottom = std::min(size - 1, static_cast<int>(ground * static_cast<float>(size)));
        // A ridge may lie below the picture, so the rows are clamped; a tree whose tip is under
        // the bottom edge draws nothing.
        for (int y = std::max(0, top); y <= bottom; ++y) {
            float t = (static_cast<float>(y - top)) / height;  // 0 at the tip
            // A sawtooth that restarts three times down the tree: t = 0.32 gives 0.96 and t = 0.34
            // gives 0.02, so the outline snaps inwards and forms three tiers of branches.
            float tier = t * 3.0f - std::floor(t * 3.0f);
            float half = width * (0.25f + 0.75f * t) * (0.55f + 0.45f * tier);
            int left = std::max(0, static_cast<int>(static_cast<float>(cx) - half));
            int right = std::min(size - 1, static_cast<int>(static_cast<float>(cx) + half));
            for (int x = left; x <= right; ++x) {
                float side = (static_cast<float>(x - cx)) / std::max(half, 1.0f);
                Rgb shaded = colour.Scaled(1.0f + 0.25f * side);
                image.pixels[static_cast<std::size_t>(y) * size + x] = shaded.ToColor32();
            }
        }
    }
}

// Each cell holds at most one flower. Its choices come from position hashes, with offsets to keep
// them apart, and not from the random generator, so changes here leave the trees as they are. At
// size 2048 a cell is 12 pixels and the radius 4.
void PaintFlowers(Engine::DecodedImage& image, const Scene& scene, const Noise& noise,
                  const Palette& palette) {
    const int size = scene.size;
    const int cell = std::max(6, size / 170);
    const int radius = std::max(1, cell / 3);
    for (int cy = 0; cy < size / cell; ++cy) {
        for (int cx = 0; cx < size / cell; ++cx) {
            float pick = noise.Hash(cx + 5000, cy);
            int x0 = cx * cell + static_cast<int>(noise.Hash(cx, cy + 7000) * static_cast<float>(cell - 1));
            int y0 = cy * cell + static_cast<int>(noise.Hash(cx + 9000, cy) * static_cast<float>(cell - 1));
            float v = static_cast<float>(y0) / static_cast<float>(size);
            // Flowers grow only on the nearest layer, and at least 0.03 below its crest.
            if (pick < 0.55f || CoveringLayer(scene, x0, v) != kLayers - 1 ||
                v < scene.ridges[kLayers - 1][static_cast<std::size_t>(x0)] + 0.03f) {
                continue;
            }
            Rgb colour = palette.Cycle(noise.Hash(cx, cy + 3000) * 0.999f);
            colour = Rgb::Mix(colour, Rgb{1, 1, 1}, 0.15f);
            for (int y = std::max(0, y0 - radius); y <= std::min(size - 1, y0 + radius); ++y) {
                for (int x = std::max(0, x0 - radius); x <= std::min(size - 1, x0 + radius); ++x) {
                    if ((x - x0) * (x - x0) + (y - y0) * (y - y0) <= radius * radius) {
                        image.pixels[static_cast<std::size_t>(y) * size + x] = colour.ToColor32();
                    }
                }
            }
        }
    }
}

// Overwrites one row, reading rows above it, so those must be painted first. Flowers and trees
// come later and are not reflected.
void PaintWater(Engine::DecodedImage& image, const Scene& scene, const Noise& noise, int y) {
    const int size = scene.size;
    float v = static_cast<float>(y) / static_cast<float>(size);
    // With the water line at 0.68, row 0.78 reflects row 0.58.
    float mirror = 2.0f * scene.waterLine - v;
    for (int x = 0; x < size; ++x) {
        // Layers 3 and 4 stand in front of the lake; sky and farther layers are flooded.
        if (CoveringLayer(scene, x, v) >= 3) {
            continue;
        }
        float u = static_cast<float>(x) / static_cast<float>(size);
        // The high frequency in v makes thin, flat ripples, and the last factors let them grow
        // from nothing at the water line.
        float ripple = 0.006f * (noise.Value(u * 6.0f, v * 220.0f) - 0.5f) * (v - scene.waterLine) * 8.0f;
        int mx = std::clamp(static_cast<int>((u + ripple) * static_cast<float>(size)), 0, size - 1);
        // The limit y - 1 keeps the first water rows from reading their own row, which is being
        // overwritten.
        int my = std::clamp(static_cast<int>(mirror * static_cast<float>(size)), 0, y - 1);
        Engine::Color32 reflected = image.pixels[static_cast<std::size_t>(my) * size + mx];
        Rgb colour{reflected.r / 255.0f, reflected.g / 255.0f, reflected.b / 255.0f};
        colour = Rgb::Mix(colour, scene.water, 0.3f + 0.3f * (v - scene.waterLine)).Scaled(0.88f);
        float sparkle = noise.Value(u * 80.0f, v * 600.0f);
        colour = Rgb::Mix(colour, scene.sun, 0.5f * SmoothStep(0.82f, 0.95f, sparkle));
        image.pixels[static_cast<std::size_t>(y) * size + x] = colour.ToColor32();
    }
}

}  // namespace

Engine::DecodedImage LandscapePainter::Paint(int size, std::uint32_t seed, const Palette& palette) {
    std::mt19937 random(seed);
    Noise noise(seed * 2654435761u + 1u);
    Scene scene = MakeScene(size, random, palette, noise);
    Engine::DecodedImage image = ImageOps::Blank(size, size);
    for (int y = 0; y < size; ++y) {
        float v = static_cast<float>(y) / static_cast<float>(size);
        for (int x = 0; x < size; ++x) {
            float u = static_cast<float>(x) / static_cast<float>(size);
            int layer = CoveringLayer(scene, x, v);
            Rgb colour = layer < 0 ? Sky(scene, noise, u, v, x, y) : Ground(scene, noise, layer, u, v);
            image.pixels[static_cast<std::size_t>(y) * size + x] = colour.ToColor32();
        }
        if (v >= scene.waterLine) {
            PaintWater(image, scene, noise, y);
        }
    }
    // Trees go last so that they stand in front of the flowers.
    PaintFlowers(image, scene, noise, palette);
    PaintTrees(image, scene, random);
    return image;
}

}  // namespace ContentTools
