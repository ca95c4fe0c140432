#pragma once

#include "data/picture/BasePicture.h"
#include "data/picture/TempData_GalleryPicture.h"

namespace PelkoParade::QD {

// A gallery picture with its own unlock type (stored also under "unlockType", a number).
class NormalPicture : public BasePicture {
public:
    NormalPicture() : BasePicture(PicDataType::Gallery) {}

    PicUnlockType GetPicUnlockType() const override { return m_unlockType; }
    void SetUnlockType(PicUnlockType type) { m_unlockType = type; }

    // Takes the name, unlock date, unlock type and class ids of a reply picture.
    void Copy(const TempData_GalleryPicture& reply);

    template <class Json>
    friend void to_json(Json& json, const NormalPicture& picture) {
        to_json(json, static_cast<const BasePicture&>(picture));
        json["unlockType"] = static_cast<int>(picture.m_unlockType);
    }
    template <class Json>
    friend void from_json(const Json& json, NormalPicture& picture) {
        from_json(json, static_cast<BasePicture&>(picture));
        KavoFramWork::JsonRecordField::Read(json, "unlockType", picture.m_unlockType);
    }

private:
    PicUnlockType m_unlockType = PicUnlockType::None;
};

}  // namespace PelkoParade::QD
