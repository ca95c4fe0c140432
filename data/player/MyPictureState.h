#pragma once

#include <string>

#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// Whether a picture is unlocked and whether its watermark was removed.
struct MyPictureState {
    std::string picNameID;
    bool unlock = false;
    bool removeWatermark = false;

    KAVO_JSON_RECORD(MyPictureState, picNameID, unlock, removeWatermark)
};

}  // namespace PelkoParade::QD
