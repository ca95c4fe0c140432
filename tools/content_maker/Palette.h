#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace ContentTools {

// A colour in linear steps of [0, 1].
struct Rgb {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    static Rgb Hex(std::uint32_t value);
    static Rgb Mix(const Rgb& a, const Rgb& b, float t);
    Rgb Scaled(float factor) const { return {r * factor, g * factor, b * factor}; }
    Engine::Color32 ToColor32() const;
};

// A named set of colours that go together, sampled smoothly along its length.
class Palette {
public:
    Palette(std::string name, std::vector<Rgb> colours)
        : m_Name(std::move(name)), m_Colours(std::move(colours)) {}

    // The built-in palettes, colourful and distinct from one another.
    static const std::vector<Palette>& All();

    const std::string& Name() const { return m_Name; }
    std::size_t Size() const { return m_Colours.size(); }
    const Rgb& operator[](std::size_t index) const { return m_Colours[index % m_Colours.size()]; }
    // t in [0, 1] runs from the first colour to the last; outside it, clamped.
    Rgb At(float t) const;
    // The same, running round: t = 1 is the first colour again.
    Rgb Cycle(float t) const;

private:
    std::string m_Name;
    std::vector<Rgb> m_Colours;
};

}  // namespace ContentTools
