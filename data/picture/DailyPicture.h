#pragma once

#include "data/picture/BasePicture.h"
#include "data/picture/TempData_DailyPicture.h"
#include "data/picture/TempData_GalleryPicture.h"

namespace PelkoParade::QD {

// A daily picture; it is always free, whatever its reply said.
class DailyPicture : public BasePicture {
public:
    DailyPicture() : BasePicture(PicDataType::Daily) {}
    explicit DailyPicture(const TempData_DailyPicture& reply) : DailyPicture() { Copy(reply); }
    explicit DailyPicture(const TempData_GalleryPicture& reply) : DailyPicture() { Copy(reply); }

    // Takes the name, class ids and unlock date of a reply picture.
    void Copy(const TempData_BasePicture& reply);

    template <class Json>
    friend void to_json(Json& json, const DailyPicture& picture) {
        to_json(json, static_cast<const BasePicture&>(picture));
    }
    template <class Json>
    friend void from_json(const Json& json, DailyPicture& picture) {
        from_json(json, static_cast<BasePicture&>(picture));
    }
};

}  // namespace PelkoParade::QD
