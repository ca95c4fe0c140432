#pragma once

#include "framework/core/events/PelkoMapSizeType.h"

namespace KavoFramWork {

// The size a finished picture is saved at.
enum class PicSaveType : int {
    // 1024 x 1024.
    LEVEL_1 = 0,
    // 1536 x 1536.
    LEVEL_2 = 1,
    // The stored full image at its own size.
    LEVEL_3 = 2,
};

// The save size of a board size: 64 pieces give LEVEL_2, fewer LEVEL_1, 100 and more LEVEL_3.
inline PicSaveType PicSaveTypeOf(KestinGame::Pelko::PelkoMapSizeType size) {
    using KestinGame::Pelko::PelkoMapSizeType;
    if (size == PelkoMapSizeType::_64) {
        return PicSaveType::LEVEL_2;
    }
    return static_cast<int>(size) < static_cast<int>(PelkoMapSizeType::_100) ? PicSaveType::LEVEL_1
                                                                             : PicSaveType::LEVEL_3;
}

}  // namespace KavoFramWork
