#pragma once

#include <memory>
#include <vector>

#include "data/manager/ContentRecords.h"

namespace PelkoParade::QD {

// What the data facade asks of the banner proxy. Main thread only.
class INetBannerDataProxy {
public:
    virtual ~INetBannerDataProxy() = default;
    // This run's banners, else the cached ones, else the built-in ones.
    virtual std::vector<std::shared_ptr<const NetBannerConfig>> GetNetBannerConfigList() const = 0;
};

}  // namespace PelkoParade::QD
