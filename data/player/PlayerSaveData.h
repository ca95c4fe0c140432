#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/player/LastPlayRecordInfo.h"
#include "data/player/MyFeatureState.h"
#include "data/player/MyPictureInfo.h"
#include "data/player/MyPictureState.h"
#include "data/player/WatchAdGetGemInfo.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// What the player has done, saved as "PlayerSaveData" (version 2): progress per picture, picture
// and theme states, favourite themes, the last puzzle played and the day's ad-for-gems grants.
class PlayerSaveData : public KavoFramWork::BaseSaveData {
public:
    static constexpr int kCurrentVersion = 2;

    PlayerSaveData() : BaseSaveData(kCurrentVersion) {}

    // The version 1 to 2 step lists every started picture for a fresh download of its data file.
    bool DoUpgrade(int oldVersion, int newVersion) override;

    // Adds a favourite at the front; false for an empty id or one already there.
    bool RecordFavouriteFeature(const std::string& featureId);
    // Removes a favourite; false for an empty id or one not there.
    bool RemoveFavouriteFeature(const std::string& featureId);
    bool IsExistFavouriteFeature(const std::string& featureId) const;

    std::optional<LastPlayRecordInfo> lastPlayRecrod;
    // Newest first.
    std::vector<MyPictureInfo> myPictures;
    // In order of creation.
    std::vector<MyPictureState> myPictureStates;
    WatchAdGetGemInfo adGetGemInfo;
    // Newest first.
    std::vector<std::string> myFavouriteFeatures;
    // In order of creation.
    std::vector<MyFeatureState> myFeatureStates;

    KAVO_SAVE_RECORD(PlayerSaveData, BaseSaveData, lastPlayRecrod, myPictures, myPictureStates, adGetGemInfo,
                     myFavouriteFeatures, myFeatureStates)
};

}  // namespace PelkoParade::QD
