#pragma once

#include <string>
#include <vector>

namespace PelkoParade::QD {

// Splitting the list texts of replies and configurations.
class TextParts {
public:
    // The parts of the text between the separators ("a,,b" gives a, "", b; "" gives one empty
    // part), or only the non-empty ones.
    static std::vector<std::string> Split(const std::string& text, char separator, bool dropEmpty = false);
};

}  // namespace PelkoParade::QD
