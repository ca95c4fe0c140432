#include "data/content/NetFeatureDataInfo.h"

namespace PelkoParade::QD {

bool NetFeatureDataInfo::DoUpgrade(int, int newVersion) {
    if (newVersion == 2) {
        for (const std::shared_ptr<NetFeatureConfig>& config : configList) {
            if (config) {
                featureIdList.push_back(config->featureId);
            }
        }
    }
    return true;
}

}  // namespace PelkoParade::QD
