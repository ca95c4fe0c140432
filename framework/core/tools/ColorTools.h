#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"

namespace KavoFramWork {

// Colours as RRGGBBAA / RRGGBB hexadecimal texts (upper case, no "#") and as 32-bit integers
// (red in the top byte, alpha in the lowest).
class ColorTools {
public:
    // Each channel × 255, rounded half to even, in its byte.
    static std::uint32_t ColorToInt(const Engine::Color& c);
    static std::string DecimalToHex32(std::uint32_t num);
    // The RRGGBBAA text.
    static std::string EncodeColor32(const Engine::Color& c);
    static std::string DecimalToHex24(std::uint32_t num);
    // The RRGGBB text.
    static std::string EncodeColor24(const Engine::Color& c);
    // The digit's value; 15 for a character that is no hexadecimal digit.
    static int HexToDecimal(char ch);
    // The colour of eight digits from the offset; opaque white when the text is too short.
    static Engine::Color ParseColor32(const std::string& text, std::size_t offset = 0);
    // The colour of six digits from the offset with alpha 1; opaque white when the text is too short.
    static Engine::Color ParseColor24(const std::string& text, std::size_t offset = 0);
    static Engine::Color IntToColor(std::uint32_t val);
};

}  // namespace KavoFramWork
