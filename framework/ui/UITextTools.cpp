#include "framework/ui/UITextTools.h"

#include <algorithm>
#include <cmath>

namespace KavoFramWork {

namespace {

std::string Hex(std::uint64_t number, int digits) {
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int k = digits - 1; k >= 0; --k) {
        text[static_cast<std::size_t>(k)] =
            UITextTools::HexTools::DecimalToHexChar(static_cast<int>(number & 0xF));
        number >>= 4;
    }
    return text;
}

}  // namespace

int UITextTools::HexTools::HexToDecimal(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return 15;
}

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
    return Hex(static_cast<std::uint64_t>(number) & 0xFFu, 2);
}

std::string UITextTools::HexTools::DecimalToHex24(std::int64_t number) {
    return Hex(static_cast<std::uint64_t>(number) & 0xFFFFFFu, 6);
}

std::string UITextTools::HexTools::DecimalToHex32(std::int64_t number) {
    return Hex(static_cast<std::uint64_t>(number) & 0xFFFFFFFFu, 8);
}

std::uint32_t UITextTools::HexTools::ColorToInt(Engine::Color color) {
    auto channel = [](float value) { return static_cast<std::int64_t>(std::nearbyint(value * 255.0f)); };
    std::int64_t packed = channel(color.r) * (1LL << 24) + channel(color.g) * (1LL << 16) +
                          channel(color.b) * (1LL << 8) + channel(color.a);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(packed) & 0xFFFFFFFFu);
}

Engine::Color UITextTools::HexTools::IntToColor(std::uint32_t number) {
    auto byte = [number](int shift) { return static_cast<float>((number >> shift) & 0xFFu) / 255.0f; };
    return {byte(24), byte(16), byte(8), byte(0)};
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
    return HexTools::DecimalToHex32(HexTools::ColorToInt(color));
}

std::string UITextTools::EncodeColor24(Engine::Color color) {
    return HexTools::DecimalToHex24(HexTools::ColorToInt(color) >> 8);
}

std::string UITextTools::EncodeColor(const std::string& text, Engine::Color color) {
    return "[c][" + EncodeColor24(color) + "]" + text + "[-][/c]";
}

std::string UITextTools::EncodeAlpha(float alpha) {
    auto value = static_cast<int>(std::clamp(std::nearbyint(alpha * 255.0f), 0.0f, 255.0f));
    return HexTools::DecimalToHex8(value);
}

int UITextTools::Pair(const std::string& text, std::size_t offset) {
    auto digit = [&text](std::size_t at) {
        return HexTools::HexToDecimal(at < text.size() ? text[at] : 'F');
    };
    return (digit(offset) << 4) | digit(offset + 1);
}

Engine::Color UITextTools::ParseColor24(const std::string& text, std::size_t offset) {
    return {static_cast<float>(Pair(text, offset)) / 255.0f,
            static_cast<float>(Pair(text, offset + 2)) / 255.0f,
            static_cast<float>(Pair(text, offset + 4)) / 255.0f, 1.0f};
}

Engine::Color UITextTools::ParseColor32(const std::string& text, std::size_t offset) {
    Engine::Color color = ParseColor24(text, offset);
    color.a = static_cast<float>(Pair(text, offset + 6)) / 255.0f;
    return color;
}

float UITextTools::ParseAlpha(const std::string& text, std::size_t index) {
    return std::clamp(static_cast<float>(Pair(text, index + 1)) / 255.0f, 0.0f, 1.0f);
}

}  // namespace KavoFramWork
