#pragma once

#include <string>

namespace KestinGame {

// A theme was liked (isAdd) or its like removed.
struct FavouriteFeatureStatusChanged {
    std::string featureId;
    bool isAdd = false;
};

}  // namespace KestinGame
