/*
 * Thin adapters for JSON parsing and Base64 text conversion.
 */
#include "framework/core/StaticTools_parse.h"

#include "framework/core/Base64.h"

namespace KavoFramWork {

JsonData StaticTools_parse::ToJsonData(const std::string& text) {
    // The false turns parse exceptions off, so bad text gives a discarded value, which is replaced
    // below by a default JsonData.
    JsonData json = JsonData::parse(text, nullptr, false);
    return json.is_discarded() ? JsonData() : json;
}

std::string StaticTools_parse::EncodeBytesToBase64Str(const Bytes& bytes) {
    return Base64::Encode(bytes);
}

std::optional<Bytes> StaticTools_parse::EncodeBase64StrToBytes(const std::string& text) {
    return Base64::Decode(text);
}

}  // namespace KavoFramWork
