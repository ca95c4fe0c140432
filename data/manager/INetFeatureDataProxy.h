#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/manager/ContentRecords.h"
#include "data/picture/IPicData.h"
#include "data/picture/NetFeatureConfig.h"

namespace PelkoParade::QD {

// What the data facade asks of the theme proxy. Main thread only.
class INetFeatureDataProxy {
public:
    virtual ~INetFeatureDataProxy() = default;
    // The theme picture of the name; null for an empty or unknown name.
    virtual std::shared_ptr<const IPicData> GetPicture(const std::string& picName) const = 0;
    // The themes in list order; empty when there are none.
    virtual std::vector<std::shared_ptr<const NetFeatureConfig>> GetFeatureConfigList() const = 0;
    // Every known theme that holds the picture, in no particular order.
    virtual std::vector<std::shared_ptr<const NetFeatureConfig>> GetFeaturesOfPicture(
        const std::string& picName) const = 0;
    // The theme of the id; null for an empty or unknown id.
    virtual std::shared_ptr<const NetFeatureConfig> GetFeatureConfig(const std::string& featureId) const = 0;
    // Whether every picture of the theme is finished; false for an unknown theme.
    virtual bool IsFeatureAllFinished(const std::string& featureId, bool check) const = 0;
    virtual bool IsFeatureAllFinished(const NetFeatureConfig* config, bool check) const = 0;
    // (finished, total) pictures of the theme; (0, 0) for none.
    virtual std::pair<int, int> GetFeatureFinishProgress(const NetFeatureConfig* config,
                                                         bool check) const = 0;
    // Stores a reply theme; the stored theme, or null.
    virtual std::shared_ptr<const NetFeatureConfig> Set_TempData_FeatureConfig(
        const TempData_FeatureConfig& config) = 0;
};

}  // namespace PelkoParade::QD
