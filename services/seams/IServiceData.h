#pragma once

#include <optional>
#include <string>

namespace KestinGame {

// What the services ask of the content and player data layer (its static data facade, globals and
// server group configuration). The data layer provides it; ServiceData answers the facade's
// before-the-data-is-up values while none is set.
class IServiceData {
public:
    virtual ~IServiceData() = default;

    // The number of finished pictures.
    virtual int GetAllFinishPicCount() const = 0;
    // Whether the player removed banner ads.
    virtual bool HasRemoveBannerAds() const = 0;
    // Whether the picture's watermark was removed.
    virtual bool IsPicRemoveWatermark(const std::string& picNameID) const = 0;
    // The key's text in the current language pack, else English, else the key itself.
    virtual std::string GetLocalizationText(const std::string& key) const = 0;
    // The player's retention day count.
    virtual int GetRetentionDayCount() const = 0;
    // The value of a server group-config key; none when absent.
    virtual std::optional<std::string> GetServerConfig(const std::string& key) const = 0;
};

}  // namespace KestinGame
