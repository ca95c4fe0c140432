#pragma once

namespace KestinGame::Pelko {

// A puzzle grid size.
enum class PelkoMapSizeType : int {
    _xxx = -1,
    _36 = 0,
    _64 = 1,
    _100 = 2,
    _144 = 3,
    _225 = 4,
    _400 = 5,
};

}  // namespace KestinGame::Pelko
