#pragma once

#include "data/picture/NormalPicture.h"

namespace PelkoParade::QD {

// A gallery picture whose data is built into the app.
class BuiltinPicture : public NormalPicture {
public:
    bool GetIsLocal() const override { return true; }
};

}  // namespace PelkoParade::QD
