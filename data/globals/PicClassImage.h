#pragma once

#include <string>

#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// The image of a picture category, stored under "id" and "imageName".
struct PicClassImage {
    PicClassImage() = default;
    PicClassImage(int id_, std::string imageName_) : id(id_), imageName(std::move(imageName_)) {}

    int id = 0;
    std::string imageName;

    KAVO_JSON_RECORD(PicClassImage, id, imageName)
};

}  // namespace PelkoParade::QD
