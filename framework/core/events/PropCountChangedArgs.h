#pragma once

#include <vector>

#include "framework/core/events/PropChangedReason.h"
#include "framework/core/events/PropCountChangedInfo.h"

namespace KestinGame {

// The saved gem or hint counts have changed.
struct PropCountChangedArgs {
    PropCountChangedArgs() = default;
    explicit PropCountChangedArgs(PelkoParade::QD::PropChangedReason reason_) : reason(reason_) {}

    PelkoParade::QD::PropChangedReason reason = PelkoParade::QD::PropChangedReason::Editor;
    std::vector<PropCountChangedInfo> changeList;
};

}  // namespace KestinGame
