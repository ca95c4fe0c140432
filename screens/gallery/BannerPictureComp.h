#pragma once

#include "screens/gallery/BasePictureComp.h"

namespace PelkoParade::UI {

// The thumbnail of the daily banner; it gives its texture back when its object goes.
class BannerPictureComp final : public BasePictureComp {
protected:
    void OnDestroy() override { OnReleaseTexture(); }
};

}  // namespace PelkoParade::UI
