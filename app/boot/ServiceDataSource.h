#pragma once

#include <optional>
#include <string>

#include "services/seams/IServiceData.h"

namespace KestinGame {

// The services' door to the data facade, the globals and the server group configuration.
class ServiceDataSource final : public IServiceData {
public:
    int GetAllFinishPicCount() const override;
    // No purchase removes banner ads in this system.
    bool HasRemoveBannerAds() const override { return false; }
    bool IsPicRemoveWatermark(const std::string& picNameID) const override;
    std::string GetLocalizationText(const std::string& key) const override;
    int GetRetentionDayCount() const override;
    std::optional<std::string> GetServerConfig(const std::string& key) const override;
};

}  // namespace KestinGame
