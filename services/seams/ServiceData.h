#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/seams/IServiceData.h"

namespace KestinGame {

// The data facade as the services reach it: the source the data layer set, held weakly, or the
// answers of data that is not up yet (0, false, the key itself, none). Main thread only.
class ServiceData {
public:
    static void SetSource(std::weak_ptr<IServiceData> source);

    static int GetAllFinishPicCount();
    static bool HasRemoveBannerAds();
    static bool IsPicRemoveWatermark(const std::string& picNameID);
    static std::string GetLocalizationText(const std::string& key);
    static int GetRetentionDayCount();
    static std::optional<std::string> GetServerConfig(const std::string& key);

private:
    static std::shared_ptr<IServiceData> Source();

    static inline std::weak_ptr<IServiceData> s_Source;
};

}  // namespace KestinGame
