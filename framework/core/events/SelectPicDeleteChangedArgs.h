#pragma once

#include <string>

namespace KestinGame {

// The picture offered for deletion changed (empty: none).
struct SelectPicDeleteChangedArgs {
    std::string select_picName;
};

}  // namespace KestinGame
