/*
 * Keeps a list of shared banner configurations as one save record, with the list named in the
 * record macro.
 */
#pragma once

#include <memory>
#include <vector>

#include "data/content/JsonShared.h"
#include "data/content/NetBannerConfig.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// A banner list.
class BannerDataInfo : public KavoFramWork::BaseSaveData {
public:
    std::vector<std::shared_ptr<NetBannerConfig>> configList;

    KAVO_SAVE_RECORD(BannerDataInfo, BaseSaveData, configList)
};

}  // namespace PelkoParade::QD
