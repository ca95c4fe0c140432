#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/net/NetLoadResponse.h"
#include "data/net/TempData_DailyPicList.h"
#include "data/net/TempData_FeatureConfigList.h"
#include "data/net/TempData_GalleryItemList.h"
#include "data/net/TempData_GroupConfig.h"
#include "data/net/TempData_PicList.h"
#include "data/net/TempData_TargetFeatureConfig.h"
#include "data/picture/AssetInfo.h"
#include "data/picture/DateTime.h"
#include "framework/core/persistence/JsonHelper.h"

namespace PelkoParade::QD {

// Reads content-server replies: the body into the response, then each method's JSON object into
// its reply record. A missing optional key gives the field's default; a missing required key, a
// date that is no calendar date or a value of an unexpected kind inside an entry gives no
// record. Entries that are null, not objects, without a name, or whose ids may not become file
// names are skipped (the last with a log line). Nothing throws to the caller.
class NetConfigDataJsonParser {
public:
    using JsonData = KavoFramWork::JsonData;

    // Sets the response's data to the body's top-level JSON object and notes its "utc"; nothing
    // for an empty body or one that is no JSON object.
    static void ParseJsonToNetConfigDataResponse(const std::string& text, NetLoadResponse& response);

    // "content": one gallery page.
    static std::shared_ptr<TempData_GalleryItemList> ParseToGalleryItemList(const JsonData* json);
    // "daily": the daily pictures of a window.
    static std::shared_ptr<TempData_DailyPicList> ParseToDailyPicList(const JsonData* json);
    // "gItem": pictures asked for by name.
    static std::shared_ptr<TempData_PicList> ParseToPicList(const JsonData* json);
    // "collection": one page of themes.
    static std::shared_ptr<TempData_FeatureConfigList> ParseToFeatureConfigList(const JsonData* json);
    // "collectionItem": one theme.
    static std::shared_ptr<TempData_TargetFeatureConfig> ParseToTargetFeatureConfig(const JsonData* json);
    // "config": every key with a value.
    static std::shared_ptr<TempData_GroupConfig> ParseToGroupConfig(const JsonData* json);

private:
    // Rejects the whole reply; caught by the reply-kind operations.
    struct Rejected : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // The keys under which a reply form of a picture keeps its fields.
    struct PictureKeys {
        const char* name;
        const char* classIds;
        const char* assets;
        const char* bin;
        const char* thumbnail;
    };
    static const PictureKeys kGalleryKeys;
    static const PictureKeys kDailyKeys;

    static std::shared_ptr<TempData_GalleryItem> ParseToGalleryItem(const JsonData& json);
    static std::shared_ptr<TempData_GalleryPicture> ParseToGalleryPicture(const JsonData& json);
    static std::shared_ptr<TempData_DailyPicture> ParseToDailyPicture(const JsonData& json);
    static std::shared_ptr<TempData_FeatureConfig> ParseToFeatureConfig(const JsonData& json);
    static std::shared_ptr<TempData_FeaturePicture> ParseToFeaturePicture(const JsonData& json);
    // Fills the shared picture fields; false when the picture has no usable name.
    static bool ReadPicture(const JsonData& json, const PictureKeys& keys, TempData_BasePicture& picture);
    // Reads each non-null element of the array with the reader and keeps what it gives.
    template <class Entry, class Reader>
    static std::vector<std::shared_ptr<Entry>> ReadList(const JsonData& array, Reader reader);

    // The value's text: strings as they are, numbers as their digits, booleans "true" or
    // "false"; none for a missing key or null. An object or array rejects the reply.
    static std::optional<std::string> GetKeyStrValue(const JsonData& json, const char* key);
    static std::string GetKeyText(const JsonData& json, const char* key);
    static int GetKeyIntValue(const JsonData& json, const char* key, int defaultValue);
    static bool GetKeyBoolValue(const JsonData& json, const char* key, bool defaultValue);
    static AssetInfo GetPictureDataProperty(const JsonData& json, const char* key);
    // The key's yyyyMMdd date at local midnight; the parsing moment when it is missing or
    // unreadable. Digits that make no calendar date reject the reply.
    static DateTime GetKeyDateValue(const JsonData& json, const char* key);
    static bool ParseStrToDateTime(const std::optional<std::string>& text, DateTime& date);
    static std::optional<std::vector<int>> ParsePicClassStringToInt(const std::string& text,
                                                                    const std::string& picName);
    // "a/b/list_01.png?v=3" gives "list_01"; empty for an empty text.
    static std::string ParseFileNameFromUrlString(const std::string& text);
    // False (logged) when a name from the reply may not become a file name.
    static bool IsUsableName(const std::string& name, const char* what);
    static const JsonData* Find(const JsonData& json, const char* key);
    static const JsonData* FindArray(const JsonData& json, const char* key);

    // Null for anything but an object; a reply that throws while it is read is null too.
    template <class Body>
    static auto GuardedParse(const JsonData* json, Body body) -> decltype(body(*json)) {
        if (json == nullptr || !json->is_object()) {
            return nullptr;
        }
        try {
            return body(*json);
        } catch (const std::exception&) {
            return nullptr;
        }
    }
};

}  // namespace PelkoParade::QD
