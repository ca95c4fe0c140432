#pragma once

#include <memory>
#include <vector>

#include "framework/core/events/AddPropInfo.h"
#include "framework/core/events/PropChangedReason.h"

namespace KestinGame {

// A request to show the reward window.
struct RequestOpenRewardWindowArgs {
    PelkoParade::QD::PropChangedReason a_reason = PelkoParade::QD::PropChangedReason::Editor;
    std::vector<std::shared_ptr<PelkoParade::QD::AddPropInfo>> PropInfos;
    bool usePopManager = true;
};

}  // namespace KestinGame
