#pragma once

#include <memory>
#include <vector>

#include "framework/core/events/TempData_BannerConfig.h"

namespace KestinGame {

// The banner list has loaded.
struct FinishLoadBannerConfigArgs {
    std::vector<std::shared_ptr<PelkoParade::QD::TempData_BannerConfig>> tempBannerList;
};

}  // namespace KestinGame
