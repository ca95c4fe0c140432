/*
 * Builds two kinds of label markup, angle-bracket tags for styles and colours and square-bracket
 * colour codes, and converts between colours and hexadecimal text. Whole colours are passed on to
 * ColorTools, while the single digit, the byte and the alpha are worked out here. The functions
 * keep no state, so the order of calls does not matter.
 */
#include "framework/ui/UITextTools.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "framework/core/tools/ColorTools.h"

namespace KavoFramWork {

int UITextTools::HexTools::HexToDecimal(char ch) {
    return ColorTools::HexToDecimal(ch);
}

// Expects 0 or more. For example, 11 gives 'A' + 1, which is 'B'.
char UITextTools::HexTools::DecimalToHexChar(int number) {
    if (number > 15) {
        return 'F';
    }
    if (number < 10) {
        return static_cast<char>('0' + number);
    }
    return static_cast<char>('A' + number - 10);
}

std::string UITextTools::HexTools::DecimalToHex8(std::int64_t number) {
    // The mask keeps the low byte and the format pads it to two digits: 5 gives "05", 300 (0x12C)
    // gives "2C" and -1 gives "FF".
    return fmt::format("{:02X}", static_cast<std::uint64_t>(number) & 0xFFu);
}

std::string UITextTools::HexTools::DecimalToHex24(std::int64_t number) {
    // The cast keeps the low 32 bits before the number is passed on.
    return ColorTools::DecimalToHex24(static_cast<std::uint32_t>(number));
}

std::string UITextTools::HexTools::DecimalToHex32(std::int64_t number) {
    return ColorTools::DecimalToHex32(static_cast<std::uint32_t>(number));
}

std::uint32_t UITextTools::HexTools::ColorToInt(Engine::Color color) {
    return ColorTools::ColorToInt(color);
}

Engine::Color UITextTools::HexTools::IntToColor(std::uint32_t number) {
    return ColorTools::IntToColor(number);
}

std::string UITextTools::AddStyleSymbol(const std::string& text, TextStyle style) {
    switch (style) {
        case TextStyle::b:
            return "<b>" + text + "</b>";
        case TextStyle::i:
            return "<i>" + text + "</i>";
        default:
            return text;
    }
}

std::string UITextTools::AddColorSymbol(const std::string& text, Engine::Color color) {
    return "<color=#" + EncodeColor32(color) + ">" + text + "</color>";
}

std::string UITextTools::AddSymbols(const std::string& text, const std::vector<Symbol>& symbols) {
    std::string result = text;
    // Each entry wraps the result so far, so the first ends up innermost: bold followed by a
    // colour gives the colour tag around "<b>text</b>". An empty entry matches neither branch and
    // adds nothing.
    for (const Symbol& symbol : symbols) {
        if (const auto* style = std::get_if<TextStyle>(&symbol)) {
            result = AddStyleSymbol(result, *style);
        } else if (const auto* color = std::get_if<Engine::Color>(&symbol)) {
            result = AddColorSymbol(result, *color);
        }
    }
    return result;
}

std::string UITextTools::EncodeColor32(Engine::Color color) {
    return ColorTools::EncodeColor32(color);
}

std::string UITextTools::EncodeColor24(Engine::Color color) {
    return ColorTools::EncodeColor24(color);
}

std::string UITextTools::EncodeColor(const std::string& text, Engine::Color color) {
    return "[c][" + EncodeColor24(color) + "]" + text + "[-][/c]";
}

std::string UITextTools::EncodeAlpha(float alpha) {
    // Clamped while still a float, so the cast and the two digits stay in range: 0.5 gives 127.5,
    // rounded to 128 and written "80", while 1.5 ends at 255, "FF".
    auto value = static_cast<int>(std::clamp(std::nearbyint(alpha * 255.0f), 0.0f, 255.0f));
    return HexTools::DecimalToHex8(value);
}

Engine::Color UITextTools::ParseColor24(const std::string& text, std::size_t offset) {
    return ColorTools::ParseColor24(text, offset);
}

Engine::Color UITextTools::ParseColor32(const std::string& text, std::size_t offset) {
    return ColorTools::ParseColor32(text, offset);
}

float UITextTools::ParseAlpha(const std::string& text, std::size_t index) {
    // The character at the index itself is skipped, so it can be an opening bracket: "[80]" with
    // index 0 reads '8' and '0', which make 128, or about 0.5. That takes three characters from
    // the index on.
    if (text.size() < index + 3) {
        return 1.0f;
    }
    // A character that is not a hexadecimal digit counts as 15, so "ZZ" reads as 255 and gives
    // full alpha.
    int value = HexTools::HexToDecimal(text[index + 1]) * 16 + HexTools::HexToDecimal(text[index + 2]);
    return std::clamp(static_cast<float>(value) / 255.0f, 0.0f, 1.0f);
}

}  // namespace KavoFramWork
