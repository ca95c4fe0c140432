/*
 * Builds the body of a form POST by escaping the stored name and value pairs and joining them in
 * order, so a name "b" with the value "x y" becomes "b=x+y".
 */
#include "engine/net/WebForm.h"

namespace Engine {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

void AppendEncoded(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char ch : text) {
        // Without the cast, a byte above 127 could be negative and index outside kHex. Byte 0xC3
        // gives "%C3".
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

}  // namespace

void WebForm::AddField(std::string name, std::string value) {
    m_Fields.emplace_back(std::move(name), std::move(value));
}

std::string WebForm::Encode() const {
    std::string body;
    for (const Field& field : m_Fields) {
        // Works as the test for the first field because even an empty name and value add "=".
        if (!body.empty()) {
            body += '&';
        }
        AppendEncoded(body, field.first);
        body += '=';
        AppendEncoded(body, field.second);
    }
    return body;
}

}  // namespace Engine
