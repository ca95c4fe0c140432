#pragma once

#include <string>
#include <vector>

#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// One entry of a gallery or category list: a single picture (0), a picture group (1) or a
// theme card (2). Stored under "type", "normalPicIds" and "featureId".
class GalleryItemData {
public:
    // Whether the entry holds pictures (types 0 and 1).
    bool IsPictureType() const { return type == 0 || type == 1; }
    // The picture names of types 0 and 1; null for any other type.
    const std::vector<std::string>* GetPicIdList() const { return IsPictureType() ? &normalPicIds : nullptr; }

    int type = 0;
    std::vector<std::string> normalPicIds;
    std::string featureId;

    KAVO_JSON_RECORD(GalleryItemData, type, normalPicIds, featureId)
};

}  // namespace PelkoParade::QD
