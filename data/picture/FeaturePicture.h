#pragma once

#include "data/picture/NormalPicture.h"

namespace PelkoParade::QD {

// A theme's picture: a gallery picture whose data type is Feature.
class FeaturePicture : public NormalPicture {
public:
    FeaturePicture() { SetPicDataType(PicDataType::Feature); }
};

}  // namespace PelkoParade::QD
