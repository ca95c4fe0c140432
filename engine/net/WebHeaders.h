#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

// Orders header names without regard to case, as HTTP compares them.
struct HeaderNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    }
};

// True when two header names are the same but for case.
inline bool HeaderNameEquals(std::string_view a, std::string_view b) {
    return !HeaderNameLess{}(a, b) && !HeaderNameLess{}(b, a);
}

// Header name to value; a name that came more than once holds its values joined by ", ".
using WebHeaders = std::map<std::string, std::string, HeaderNameLess>;

}  // namespace Engine
