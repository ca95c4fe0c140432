/*
 * Cuts a text at its separators in one pass from left to right, optionally skipping empty parts.
 */
#include "data/net/TextParts.h"

namespace PelkoParade::QD {

std::vector<std::string> TextParts::Split(const std::string& text, char separator, bool dropEmpty) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The "<=" lets a trailing separator yield a last empty part: for "a," start reaches 2, the
    // size, and "" is added; start then becomes 3 and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (!dropEmpty || end > start) {
            parts.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

}  // namespace PelkoParade::QD
