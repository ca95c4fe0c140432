#pragma once

#include <string>
#include <vector>

#include "framework/core/persistence/JsonHelper.h"

namespace ContentTools {

// A file on the CDN as the records name it.
struct AssetRef {
    std::string url;
    std::string md5;
};

// One picture as the records describe it.
struct PictureEntry {
    std::string name;
    std::vector<int> classIds;
    int level = 0;
    std::string unlockType = "0";  // "0" free, "1" a rewarded video (or gems) unlocks it
    int day = 0;                   // the unlock date, in days since 1970
    AssetRef bin;
    AssetRef thumb;
};

// One theme as the records describe it.
struct ThemeEntry {
    std::string id;
    std::string titleKey;
    int day = 0;
    int gemPrice = 0;  // 0: free
    AssetRef listCover;
    AssetRef detailCover;
    std::vector<PictureEntry> pictures;
};

// The reply records in the forms the game's reply parser reads: gallery pictures ("puzzleName",
// "puzzleRes"), daily and theme pictures ("picName", "picAssets"), themes and banners.
class ReplyRecords {
public:
    static KavoFramWork::JsonData GalleryPicture(const PictureEntry& picture);
    static KavoFramWork::JsonData DailyPicture(const PictureEntry& picture);
    static KavoFramWork::JsonData ThemePicture(const PictureEntry& picture);
    static KavoFramWork::JsonData Theme(const ThemeEntry& theme);
    // A gallery item of a group of pictures, or of a theme card.
    static KavoFramWork::JsonData GroupItem(const std::vector<PictureEntry>& pictures);
    static KavoFramWork::JsonData ThemeCardItem(const ThemeEntry& theme);
    static KavoFramWork::JsonData Banner(int id, const std::string& type, const std::string& action,
                                         const std::string& picId, const AssetRef& image);
    // Class ids as the records write them: "101,103".
    static std::string ClassText(const std::vector<int>& classIds);
};

}  // namespace ContentTools
