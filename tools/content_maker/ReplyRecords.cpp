/*
 * Turns picture, theme and banner entries into the JSON records of a catalogue. Larger records are
 * built from smaller ones: a theme card wraps a theme, a theme holds theme pictures, and a theme
 * picture extends a daily one. Gallery pictures carry much the same data under other key names, so
 * a key changed in one form does not change in the other. Nothing is kept between calls.
 */
#include "tools/content_maker/ReplyRecords.h"

#include "tools/content_common/CatalogueDate.h"

namespace ContentTools {

using KavoFramWork::JsonData;

namespace {

JsonData Asset(const AssetRef& asset) {
    JsonData json;
    json["url"] = asset.url;
    json["md5"] = asset.md5;
    return json;
}

}  // namespace

// A comma is added only once the text holds something, so none stands at either end: {101, 103}
// gives "101", then "101,", then "101,103". An empty list gives an empty text.
std::string ReplyRecords::ClassText(const std::vector<int>& classIds) {
    std::string text;
    for (int id : classIds) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(id);
    }
    return text;
}

JsonData ReplyRecords::GalleryPicture(const PictureEntry& picture) {
    JsonData json;
    json["puzzleName"] = picture.name;
    json["puzzleIds"] = ClassText(picture.classIds);
    json["picType"] = 0;
    json["picLevel"] = picture.level;
    json["picUnlockDate"] = CatalogueDate::Format(picture.day);
    json["puzzleEnterType"] = picture.unlockType;
    json["puzzleRes"]["bin"] = Asset(picture.bin);
    json["puzzleRes"]["thum"] = Asset(picture.thumb);
    return json;
}

JsonData ReplyRecords::DailyPicture(const PictureEntry& picture) {
    JsonData json;
    json["picName"] = picture.name;
    json["picClassIds"] = ClassText(picture.classIds);
    json["picType"] = 0;
    json["picLevel"] = picture.level;
    json["picUnlockDate"] = CatalogueDate::Format(picture.day);
    json["picAssets"]["picJpicBin"] = Asset(picture.bin);
    json["picAssets"]["picThumbnailMedium"] = Asset(picture.thumb);
    return json;
}

// Adds the unlock type, which the daily form leaves out; a key changed in DailyPicture changes in
// themes too.
JsonData ReplyRecords::ThemePicture(const PictureEntry& picture) {
    JsonData json = DailyPicture(picture);
    json["picUnlockType"] = picture.unlockType;
    return json;
}

JsonData ReplyRecords::Theme(const ThemeEntry& theme) {
    JsonData json;
    json["featureId"] = theme.id;
    json["featureType"] = 0;
    json["titleKey"] = theme.titleKey;
    json["listPicPath"] = theme.listCover.url;
    json["listPicMd5"] = theme.listCover.md5;
    json["detailPicPath"] = theme.detailCover.url;
    json["detailPicMd5"] = theme.detailCover.md5;
    json["unlockDate"] = CatalogueDate::Format(theme.day);
    // The type is text while the price stays a number: a price of 50 gives "2" and 50, a price of
    // 0 gives "0" and 0.
    json["unlockType"] = theme.gemPrice > 0 ? "2" : "0";
    json["unlockNum"] = theme.gemPrice;
    // Set before the loop so that a theme without pictures still carries an empty array instead of
    // lacking the key.
    json["pics"] = JsonData::array();
    for (const PictureEntry& picture : theme.pictures) {
        json["pics"].push_back(ThemePicture(picture));
    }
    return json;
}

JsonData ReplyRecords::GroupItem(const std::vector<PictureEntry>& pictures) {
    JsonData json;
    json["mixinData"]["type"] = 1;
    json["mixinData"]["content"] = JsonData::array();
    for (const PictureEntry& picture : pictures) {
        json["mixinData"]["content"].push_back(GalleryPicture(picture));
    }
    return json;
}

// The content is an object here but an array in GroupItem; the server's catalogue reader relies on
// that difference to find an item's date.
JsonData ReplyRecords::ThemeCardItem(const ThemeEntry& theme) {
    JsonData json;
    json["mixinData"]["type"] = 2;
    json["mixinData"]["content"] = Theme(theme);
    return json;
}

// The type also completes the three text keys, so each new type needs its own texts: "daily" would
// give "banner_title_daily".
JsonData ReplyRecords::Banner(int id, const std::string& type, const std::string& action,
                              const std::string& picId, const AssetRef& image) {
    JsonData json;
    json["id"] = id;
    json["action"] = action;
    json["bannerType"] = type;
    json["titleKey"] = "banner_title_" + type;
    json["descKey"] = "banner_desc_" + type;
    json["picId"] = picId;
    json["picUrl"] = image.url;
    json["picMd5"] = image.md5;
    json["buttonKey"] = "banner_button_" + type;
    json["buttonColor"] = "#FF8A3D";
    return json;
}

}  // namespace ContentTools
