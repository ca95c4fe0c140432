#pragma once

#include <optional>
#include <string>
#include <vector>

namespace KestinGame {

// Pieces of the short texts that servers, deep links and the phone side send.
class TextParts {
public:
    // The parts between the separators, empty parts dropped.
    static std::vector<std::string> SplitDroppingEmpty(const std::string& text, char separator);
    // Every part between the separators, empty ones kept ("a||" gives "a", "", "").
    static std::vector<std::string> Split(const std::string& text, char separator);
    // The text without leading and trailing blanks.
    static std::string Trim(const std::string& text);
    // The decimal int32 of the text (blanks around it allowed); none when it is not one.
    static std::optional<int> ParseInt(const std::string& text);
};

}  // namespace KestinGame
