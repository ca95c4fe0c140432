#pragma once

#include <memory>
#include <vector>

#include "framework/core/events/TempData_BannerConfig.h"

namespace KestinGame {

// The built-in banner list has loaded from its file.
struct BuiltInBannerConfigChangeArgs {
    std::vector<std::shared_ptr<PelkoParade::QD::TempData_BannerConfig>> tempBannerList;
};

}  // namespace KestinGame
