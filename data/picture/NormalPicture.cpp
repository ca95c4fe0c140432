/*
 * Fills a gallery picture from a reply record through the setters, parsing the unlock type's text
 * into its enum.
 */
#include "data/picture/NormalPicture.h"

namespace PelkoParade::QD {

void NormalPicture::Copy(const TempData_GalleryPicture& reply) {
    SetPicName(reply.picName);
    SetUnlockDate(reply.picUnlockDate);
    SetUnlockType(ParseStringToUnlockType(reply.picUnlockType));
    SetClassIdList(reply.picClassIdList);
}

}  // namespace PelkoParade::QD
