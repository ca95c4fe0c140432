#pragma once

#include <vector>

#include "data/globals/PictureClass.h"

namespace PelkoParade::QD {

// The built-in picture configuration: here only the gallery's default categories.
class ConfigDataProxy {
public:
    static constexpr const char* kDefaultClassIds =
        "103,5,106,107,108,2,11,3,59,110,61,118,92,27,6,14,93,120,9,112,13,104";

    // Empties the map when one is given; no built-in category record exists.
    static void AddDefaultPictureClass(std::vector<PictureClass>* classMap);
    // Empties the list and fills it with the default ids (-1 for a part that is no number).
    static void AddDefaultClassList(std::vector<int>& classIds);
};

}  // namespace PelkoParade::QD
