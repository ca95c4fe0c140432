#pragma once

#include "data/picture/DateTime.h"
#include "data/player/DaliyRewardStatus.h"

namespace PelkoParade::QD {

// Today's daily reward: its status and the gems of the plain claim and of the claim after a
// rewarded video.
struct DaliyRewardStatusData {
    DateTime time;
    DaliyRewardStatus status = DaliyRewardStatus::Got;
    int gem_normal = 10;
    int gem_ad = 30;
};

}  // namespace PelkoParade::QD
