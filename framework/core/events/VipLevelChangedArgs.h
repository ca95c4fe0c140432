#pragma once

namespace KestinGame {

// The VIP level has changed.
struct VipLevelChangedArgs {
    enum class ChangeReason : int { Query = 0, Purchase = 1 };

    bool isVirtual = false;
    bool isForeverVip = false;
    int lastVipLevel = 0;
    int vipLevel = 0;
    ChangeReason reason = ChangeReason::Purchase;
};

}  // namespace KestinGame
