/*
 * Splits, trims and parses short texts without changing the input. ParseInt builds on Trim, and
 * bad numbers come back as nullopt, not as an exception.
 */
#include "services/TextParts.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

namespace KestinGame {

std::vector<std::string> TextParts::SplitDroppingEmpty(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

std::vector<std::string> TextParts::Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (std::size_t end = text.find(separator); end != std::string::npos;
         end = text.find(separator, begin)) {
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    // The rest after the last separator is added even when empty, so an empty text gives one empty
    // part and the result is never empty.
    parts.push_back(text.substr(begin));
    return parts;
}

std::string TextParts::Trim(const std::string& text) {
    // The unsigned char parameter matters: std::isspace is undefined for negative values, which
    // bytes above 127 may have as plain char.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    // The backward search stops at first, so an all-blank text gives an empty string.
    auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), blank).base();
    return std::string(first, last);
}

std::optional<int> TextParts::ParseInt(const std::string& text) {
    const std::string digits = Trim(text);
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: " 42 " gives 42, while "42x", "+42" and values beyond int
    // give none.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace KestinGame
