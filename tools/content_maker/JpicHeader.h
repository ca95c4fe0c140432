#pragma once

#include <string>

namespace ContentTools {

// The JSON header of a picture data file: version 2 and, for each of the six grid sizes (6, 8,
// 10, 12, 15 and 20 tiles a side), a default tray order that puts the corners first, then the
// other edge tiles, then the inner ones, each group in an order of its own per picture.
class JpicHeader {
public:
    static constexpr int kVersion = 2;

    static std::string Make(const std::string& pictureName);
};

}  // namespace ContentTools
