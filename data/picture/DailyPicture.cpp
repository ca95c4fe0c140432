/*
 * Fills a daily picture from the fields that gallery and daily replies share, leaving its data
 * type alone.
 */
#include "data/picture/DailyPicture.h"

namespace PelkoParade::QD {

void DailyPicture::Copy(const TempData_BasePicture& reply) {
    SetPicName(reply.picName);
    SetClassIdList(reply.picClassIdList);
    SetUnlockDate(reply.picUnlockDate);
}

}  // namespace PelkoParade::QD
