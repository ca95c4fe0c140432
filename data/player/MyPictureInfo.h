#pragma once

#include <string>

#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// The player's progress on one picture; a picture without one has never been started.
struct MyPictureInfo {
    using PelkoMapSizeType = KestinGame::Pelko::PelkoMapSizeType;

    std::string picNameID;
    // The largest size at which the picture was finished; _36 until the first finish.
    PelkoMapSizeType sizeType = PelkoMapSizeType::_36;
    // The size of the last start.
    PelkoMapSizeType trySizeType = PelkoMapSizeType::_36;
    // Finished tiles over all tiles at the last save.
    float progress = 0.0f;
    // True once the picture was finished at any size.
    bool isFinished = false;
    // The decimal Unix time (seconds) of the record's creation or last start or save.
    std::string timestamp;

    // Whether a board of the picture waits to be finished: never finished yet, or started again at
    // another size after a finish and played some way (the record holds that board).
    bool HasBoardInProgress() const { return !isFinished || (progress > 0.0f && progress < 1.0f); }

    KAVO_JSON_RECORD(MyPictureInfo, picNameID, sizeType, trySizeType, progress, isFinished, timestamp)
};

}  // namespace PelkoParade::QD
