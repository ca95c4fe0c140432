/*
 * Holds a picture category as a plain id and name that can be saved as JSON, and recognises the
 * two special categories by comparing the id with fixed constants.
 */
#pragma once

#include <string>

#include "data/globals/GlobalConst.h"
#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// A picture category, stored under "id" and "name".
struct PictureClass {
    PictureClass() = default;
    PictureClass(int id_, std::string name_) : id(id_), name(std::move(name_)) {}

    int id = 0;
    std::string name;

    bool IsAllClass() const { return id == GlobalConst::kPicClassId_All; }
    bool IsFeatureClass() const { return id == GlobalConst::kPicClassId_Feature; }

    KAVO_JSON_RECORD(PictureClass, id, name)
};

}  // namespace PelkoParade::QD
