#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/content/JsonShared.h"
#include "data/picture/NetFeatureConfig.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// Every theme met, in the order first met, and the theme list's ids in list order.
class NetFeatureDataInfo : public KavoFramWork::BaseSaveData {
public:
    static constexpr int kCurrentVersion = 2;

    NetFeatureDataInfo() : BaseSaveData(kCurrentVersion) {}

    // The step to version 2 lists every theme held, in order.
    bool DoUpgrade(int oldVersion, int newVersion) override;

    std::vector<std::shared_ptr<NetFeatureConfig>> configList;
    std::vector<std::string> featureIdList;

    KAVO_SAVE_RECORD(NetFeatureDataInfo, BaseSaveData, configList, featureIdList)
};

}  // namespace PelkoParade::QD
