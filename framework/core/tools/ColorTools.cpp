/*
 * Converts colours to and from packed integers and hexadecimal text. Encoding goes through
 * ColorToInt and then a fixed-width format, while parsing reads two digits per channel through
 * Channel and HexToDecimal.
 */
#include "framework/core/tools/ColorTools.h"

#include <cmath>

#include <fmt/format.h>

namespace KavoFramWork {

namespace {

constexpr float kByteToChannel = 1.0f / 255.0f;

// Expects a channel within 0..1, as nothing clamps it here. For example, 0.5 gives 127.5, which
// rounds to 128.
std::uint32_t ChannelByte(float channel) {
    // The default rounding mode rounds half to even.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::nearbyint(channel * 255.0f)));
}

// The caller must ensure that at + 1 is inside the text. "80" gives 128, or about 0.502.
float Channel(const std::string& text, std::size_t at) {
    int value = ColorTools::HexToDecimal(text[at]) * 16 + ColorTools::HexToDecimal(text[at + 1]);
    return static_cast<float>(value) * kByteToChannel;
}

}  // namespace

std::uint32_t ColorTools::ColorToInt(const Engine::Color& c) {
    return (ChannelByte(c.r) << 24) + (ChannelByte(c.g) << 16) + (ChannelByte(c.b) << 8) + ChannelByte(c.a);
}

std::string ColorTools::DecimalToHex32(std::uint32_t num) {
    return fmt::format("{:08X}", num);
}

std::string ColorTools::EncodeColor32(const Engine::Color& c) {
    return DecimalToHex32(ColorToInt(c));
}

std::string ColorTools::DecimalToHex24(std::uint32_t num) {
    return fmt::format("{:06X}", num & 0xFFFFFFu);
}

std::string ColorTools::EncodeColor24(const Engine::Color& c) {
    // The shift drops the alpha byte: 0x11223344 becomes 112233.
    return DecimalToHex24(ColorToInt(c) >> 8);
}

int ColorTools::HexToDecimal(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    return 15;
}

Engine::Color ColorTools::ParseColor32(const std::string& text, std::size_t offset) {
    // Only the length is checked. Characters after the eight digits are ignored, and an invalid
    // digit counts as 15.
    if (text.size() < offset + 8) {
        return Engine::Color::White();
    }
    return {Channel(text, offset), Channel(text, offset + 2), Channel(text, offset + 4),
            Channel(text, offset + 6)};
}

Engine::Color ColorTools::ParseColor24(const std::string& text, std::size_t offset) {
    if (text.size() < offset + 6) {
        return Engine::Color::White();
    }
    return {Channel(text, offset), Channel(text, offset + 2), Channel(text, offset + 4), 1.0f};
}

Engine::Color ColorTools::IntToColor(std::uint32_t val) {
    // For 0x336699FF, the shift by 24 leaves 0x33, which is 51 and gives a red of 0.2.
    auto byte = [val](int shift) { return static_cast<float>((val >> shift) & 0xFFu) * kByteToChannel; };
    return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace KavoFramWork
