#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Color.h"

namespace KavoFramWork {

// Rich-text markup of labels: bold and italic tags, colour tags, and colours as hexadecimal text
// (the colour codes of ColorTools under the names the screens use).
class UITextTools {
public:
    enum class TextStyle { None = 0, b = 1, i = 2, u = 3, s = 4, sub = 5, sup = 6 };
    // One entry of AddSymbols: a style, a colour, or nothing (skipped).
    using Symbol = std::variant<std::monostate, TextStyle, Engine::Color>;

    // Hexadecimal digits and numbers.
    class HexTools {
    public:
        // 0-9 and A-F (either case) as 0..15; 15 for any other character.
        static int HexToDecimal(char ch);
        // "0"-"9", "A"-"F" for 0..15; "F" above 15.
        static char DecimalToHexChar(int number);
        // The low 8, 24 or all 32 bits as two, six or eight upper-case digits.
        static std::string DecimalToHex8(std::int64_t number);
        static std::string DecimalToHex24(std::int64_t number);
        static std::string DecimalToHex32(std::int64_t number);
        // Each channel x 255 rounded (halves to even) as red << 24 | green << 16 | blue << 8 | alpha;
        // channels outside 0..1 spill into their neighbours.
        static std::uint32_t ColorToInt(Engine::Color color);
        // The four bytes from the highest (red) to the lowest (alpha), each / 255.
        static Engine::Color IntToColor(std::uint32_t number);
    };

    // "<b>text</b>" for b, "<i>text</i>" for i; the text unchanged for every other style.
    static std::string AddStyleSymbol(const std::string& text, TextStyle style);
    // "<color=#RRGGBBAA>text</color>".
    static std::string AddColorSymbol(const std::string& text, Engine::Color color);
    // Applies the entries in order.
    static std::string AddSymbols(const std::string& text, const std::vector<Symbol>& symbols);

    // RRGGBBAA.
    static std::string EncodeColor32(Engine::Color color);
    // RRGGBB (alpha dropped).
    static std::string EncodeColor24(Engine::Color color);
    static std::string EncodeColor(Engine::Color color) { return EncodeColor24(color); }
    // "[c][RRGGBB]text[-][/c]".
    static std::string EncodeColor(const std::string& text, Engine::Color color);
    // The alpha x 255 rounded (halves to even), clamped to 0..255, as two digits.
    static std::string EncodeAlpha(float alpha);
    // Six digits from the offset as red, green and blue, alpha 1 (opaque white for a short text).
    static Engine::Color ParseColor24(const std::string& text, std::size_t offset);
    static Engine::Color ParseColor(const std::string& text, std::size_t offset) {
        return ParseColor24(text, offset);
    }
    // Eight digits from the offset, the last pair the alpha (opaque white for a short text).
    static Engine::Color ParseColor32(const std::string& text, std::size_t offset);
    // The two digits after the index, / 255, clamped to 0..1 (1 for a short text).
    static float ParseAlpha(const std::string& text, std::size_t index);
};

}  // namespace KavoFramWork
