/*
 * Queues pictures for download when an old save record is upgraded, and edits the player's list of
 * favourites, whose add and remove calls return whether the list changed.
 */
#include "data/player/PlayerSaveData.h"

#include <algorithm>

#include "data/globals/AppStatic.h"

namespace PelkoParade::QD {

bool PlayerSaveData::DoUpgrade(int oldVersion, int newVersion) {
    if (oldVersion == 1 && newVersion == 2) {
        // The record itself is not altered here; the ids are only appended to a shared list.
        for (const MyPictureInfo& picture : myPictures) {
            AppStatic::needReloadPicList_110.push_back(picture.picNameID);
        }
    }
    return true;
}

bool PlayerSaveData::RecordFavouriteFeature(const std::string& featureId) {
    if (featureId.empty() || IsExistFavouriteFeature(featureId)) {
        return false;
    }
    // Inserting at the front keeps the list newest first.
    myFavouriteFeatures.insert(myFavouriteFeatures.begin(), featureId);
    return true;
}

bool PlayerSaveData::RemoveFavouriteFeature(const std::string& featureId) {
    auto found = std::find(myFavouriteFeatures.begin(), myFavouriteFeatures.end(), featureId);
    // Erasing the end iterator would be undefined, so a missing id leaves here.
    if (featureId.empty() || found == myFavouriteFeatures.end()) {
        return false;
    }
    myFavouriteFeatures.erase(found);
    return true;
}

bool PlayerSaveData::IsExistFavouriteFeature(const std::string& featureId) const {
    return std::find(myFavouriteFeatures.begin(), myFavouriteFeatures.end(), featureId) !=
           myFavouriteFeatures.end();
}

}  // namespace PelkoParade::QD
