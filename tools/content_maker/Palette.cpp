/*
 * Holds the colour arithmetic and the built-in palettes that painters sample. Colours start as
 * 0xRRGGBB numbers, are mixed and scaled as floats that may leave [0, 1], and are clamped only
 * when ToColor32 makes the final bytes. At and Cycle both blend neighbouring colours in list
 * order, so reordering a palette changes the pictures made with it. Both need a palette with at
 * least one colour.
 */
#include "tools/content_maker/Palette.h"

#include <algorithm>
#include <cmath>

namespace ContentTools {

namespace {

std::uint8_t Channel(float value) {
    // Clamping must come before the narrowing: 1.2 would become 306, which wraps to 50 in a byte
    // and turns a highlight dark.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

Palette Make(const char* name, std::initializer_list<std::uint32_t> hex) {
    std::vector<Rgb> colours;
    for (std::uint32_t value : hex) {
        colours.push_back(Rgb::Hex(value));
    }
    return Palette(name, std::move(colours));
}

}  // namespace

Rgb Rgb::Hex(std::uint32_t value) {
    return {static_cast<float>((value >> 16) & 0xFF) / 255.0f,
            static_cast<float>((value >> 8) & 0xFF) / 255.0f, static_cast<float>(value & 0xFF) / 255.0f};
}

// t is not clamped, so a value outside [0, 1] runs past a or b.
Rgb Rgb::Mix(const Rgb& a, const Rgb& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Engine::Color32 Rgb::ToColor32() const {
    return {Channel(r), Channel(g), Channel(b), 255};
}

const std::vector<Palette>& Palette::All() {
    // Built on the first call and kept until the program ends, so references to the palettes stay
    // valid.
    static const std::vector<Palette> palettes = {
        Make("sunset", {0x2b1055, 0x5d3a9b, 0xd9548b, 0xf4845f, 0xf7b267, 0xffe8a3}),
        Make("ocean", {0x03045e, 0x0077b6, 0x00b4d8, 0x90e0ef, 0xfdf6d8}),
        Make("forest", {0x1b4332, 0x2d6a4f, 0x52b788, 0xb7e4c7, 0xfefae0, 0xe9a03b}),
        Make("candy", {0xff595e, 0xffca3a, 0x8ac926, 0x1982c4, 0x6a4c93}),
        Make("autumn", {0x432818, 0x6f1d1b, 0xbb3e03, 0xee9b00, 0xe9d8a6, 0x94d2bd}),
        Make("berry", {0x3d0c45, 0x8e2c6e, 0xd45d79, 0xf6c28b, 0xffe5d9}),
        Make("tropical", {0xf72585, 0x7209b7, 0x3a0ca3, 0x4361ee, 0x4cc9f0}),
        Make("desert", {0x3d405b, 0xe07a5f, 0xf2cc8f, 0x81b29a, 0xf4f1de}),
        Make("mint", {0x264653, 0x2a9d8f, 0xe9c46a, 0xf4a261, 0xe76f51}),
        Make("retro", {0x073b4c, 0x118ab2, 0x06d6a0, 0xffd166, 0xef476f}),
        Make("fire", {0x03071e, 0x6a040f, 0xd00000, 0xe85d04, 0xffba08, 0xfff3b0}),
        Make("spring", {0x7b9e3b, 0xff99c8, 0xfcf6bd, 0xd0f4de, 0xa9def9, 0xe4c1f9}),
        Make("violet", {0x10002b, 0x3c096c, 0x7b2cbf, 0xc77dff, 0xe0aaff, 0xffd6a5}),
        Make("citrus", {0x3a86ff, 0x8338ec, 0xff006e, 0xfb5607, 0xffbe0b}),
        Make("lagoon", {0x0b3954, 0x087e8b, 0xbfd7ea, 0xff5a5f, 0xc81d25}),
        Make("meadow", {0x283618, 0x606c38, 0xdda15e, 0xbc6c25, 0xfefae0, 0x9cc5a1}),
    };
    return palettes;
}

Rgb Palette::At(float t) const {
    // Six colours have five gaps: t = 0.5 gives position 2.5, halfway between the third and fourth
    // colours. At t = 1 there is no next colour to mix with, hence the early return.
    float position = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(m_Colours.size() - 1);
    auto index = static_cast<std::size_t>(position);
    if (index + 1 >= m_Colours.size()) {
        return m_Colours.back();
    }
    return Rgb::Mix(m_Colours[index], m_Colours[index + 1], position - static_cast<float>(index));
}

Rgb Palette::Cycle(float t) const {
    // Subtracting the floor also wraps negative t: -0.1 becomes 0.9. With five colours that is
    // position 4.5, halfway from the last colour back to the first.
    float wrapped = t - std::floor(t);
    float position = wrapped * static_cast<float>(m_Colours.size());
    // A tiny negative t can round to wrapped = 1, which would index one past the end without the
    // modulo.
    auto index = static_cast<std::size_t>(position) % m_Colours.size();
    float f = position - std::floor(position);
    return Rgb::Mix(m_Colours[index], m_Colours[(index + 1) % m_Colours.size()], f);
}

}  // namespace ContentTools
