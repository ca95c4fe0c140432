#pragma once

namespace PelkoParade::QD {

// Why a prop count changed.
enum class PropChangedReason : int {
    Editor = 0,
    Use = 1,
    WatchVideo = 2,
    Purchase = 3,
    PurchaseSub = 4,
    VipDailyReward = 5,
    FinishLevel = 6,
    DailyReward = 7,
    DailyRewardAd = 8,
    NewGuide = 9,
    unlockPic = 10,
    unlockFeature = 11,
};

}  // namespace PelkoParade::QD
