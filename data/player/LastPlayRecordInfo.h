#pragma once

#include <string>

#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// The last puzzle that finished loading.
struct LastPlayRecordInfo {
    std::string picNameID;
    KestinGame::Pelko::PelkoMapSizeType sizeType = KestinGame::Pelko::PelkoMapSizeType::_36;

    KAVO_JSON_RECORD(LastPlayRecordInfo, picNameID, sizeType)
};

}  // namespace PelkoParade::QD
