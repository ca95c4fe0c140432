/*
 * Thin wrappers that pass JSON parsing, Base64 and colour conversion on to the shared helpers.
 */
#include "framework/core/tools/StaticTools_parse.h"

#include "framework/core/crypto/Base64.h"
#include "framework/core/tools/ColorTools.h"

namespace KavoFramWork {

JsonData StaticTools_parse::ToJsonData(const std::string& text) {
    // With false as the third argument, malformed text gives a discarded value instead of an
    // exception; the next line swaps that for a default-constructed JsonData.
    JsonData json = JsonData::parse(text, nullptr, false);
    return json.is_discarded() ? JsonData() : json;
}

std::string StaticTools_parse::EncodeBytesToBase64Str(const Bytes& bytes) {
    return Base64::Encode(bytes);
}

std::optional<Bytes> StaticTools_parse::EncodeBase64StrToBytes(const std::string& text) {
    return Base64::Decode(text);
}

std::string StaticTools_parse::ColorToStr(const Engine::Color& c) {
    return ColorTools::EncodeColor32(c);
}

Engine::Color StaticTools_parse::StrToColor(const std::string& str) {
    return ColorTools::ParseColor32(str);
}

}  // namespace KavoFramWork
