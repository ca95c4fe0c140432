/*
 * Turns content replies into records in two steps. The reply text first becomes a JSON object
 * inside the response; a ParseTo method then takes the list or object it needs from it and hands
 * the elements to the entry readers. Single values pass through GetKeyStrValue, which brings
 * strings, numbers and booleans to text before conversion. A reader answers null for an unusable
 * entry and ReadList leaves it out, while a container in place of a plain value, or an impossible
 * date, throws Rejected.
 */
#include "data/net/NetConfigDataJsonParser.h"

#include <chrono>
#include <exception>

#include <fmt/format.h>

#include "data/net/TextParts.h"
#include "engine/log/Log.h"
#include "framework/core/persistence/ParseHelper.h"
#include "framework/loading/SafeFileName.h"

namespace PelkoParade::QD {

using KavoFramWork::JsonData;
using KavoFramWork::ParseHelper;

// The values are positional: name, class ids, the assets object, then the keys of the data file
// and the thumbnail inside that object.
const NetConfigDataJsonParser::PictureKeys NetConfigDataJsonParser::kGalleryKeys{"puzzleName", "puzzleIds",
                                                                                 "puzzleRes", "bin", "thum"};
// Pictures inside themes are read with these keys too.
const NetConfigDataJsonParser::PictureKeys NetConfigDataJsonParser::kDailyKeys{
    "picName", "picClassIds", "picAssets", "picJpicBin", "picThumbnailMedium"};

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The framework's JSON test (trimmed, an object or array text that parses), with one parse.
std::optional<JsonData> ParseObjectOrArray(const std::string& text) {
    std::size_t first = 0;
    while (first < text.size() && IsSpace(text[first])) {
        ++first;
    }
    std::size_t last = text.size();
    while (last > first && IsSpace(text[last - 1])) {
        --last;
    }
    // Fewer than two characters cannot hold a pair of brackets. This also covers blank text, where
    // first equals last and the reads below would miss the text.
    if (last - first < 2) {
        return std::nullopt;
    }
    char open = text[first];
    char close = text[last - 1];
    // Plain values such as 12 and pages such as HTML are turned away here without a parse.
    if (!((open == '{' && close == '}') || (open == '[' && close == ']'))) {
        return std::nullopt;
    }
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception. The parser gets the untrimmed text; the trimming serves the bracket test only.
    JsonData json = JsonData::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return json;
}

}  // namespace

// Text that is empty or holds no object leaves the response as it was. The caller's fields change
// only once an object has been read.
void NetConfigDataJsonParser::ParseJsonToNetConfigDataResponse(const std::string& text,
                                                               NetLoadResponse& response) {
    if (text.empty()) {
        return;
    }
    try {
        std::optional<JsonData> json = ParseObjectOrArray(text);
        // An array passes the helper but is refused here, since the later readers look values up
        // by key.
        if (!json || !json->is_object()) {
            return;
        }
        response.isUtcMTimeValid = false;
        if (json->contains("utc")) {
            response.isUtcMTimeValid = true;
            response.utcMTime = ParseHelper::TryParseLong(GetKeyStrValue(*json, "utc"), 0);
        }
        // This comes last because the move empties the local object, from which utc is read above.
        response.data = std::make_shared<JsonData>(std::move(*json));
    } catch (const std::exception&) {
        response.data = nullptr;
    }
}

std::shared_ptr<TempData_GalleryItemList> NetConfigDataJsonParser::ParseToGalleryItemList(
    const JsonData* json) {
    auto started = std::chrono::steady_clock::now();
    return GuardedParse(json, [&](const JsonData& object) -> std::shared_ptr<TempData_GalleryItemList> {
        const JsonData* gallery = Find(object, "gallery");
        if (gallery == nullptr || !gallery->is_object()) {
            return nullptr;
        }
        // A missing state is accepted. One that is present must read as "0", which both the number
        // 0 and the string "0" do; a null state gives no text and refuses the page.
        if (gallery->contains("state") && GetKeyStrValue(*gallery, "state") != "0") {
            return nullptr;
        }
        auto page = std::make_shared<TempData_GalleryItemList>();
        page->isEnd = GetKeyBoolValue(*gallery, "bottom", false);
        const JsonData* puzzles = Find(*gallery, "puzzles");
        // A page without puzzles, or with null there, is refused, whereas a value of another kind
        // than an array gives a page without items.
        if (puzzles == nullptr) {
            return nullptr;
        }
        if (puzzles->is_array()) {
            page->itemList = ReadList<TempData_GalleryItem>(*puzzles, ParseToGalleryItem);
        }
        // Counts the entries kept, not those received: 10 puzzles of which 2 are dropped give 8.
        page->picLength = static_cast<int>(page->itemList.size());
        auto spent =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        Engine::Log::Info(fmt::format("NetConfigDataJsonParser: gallery page of {} items read in {} ms",
                                      page->picLength, spent.count()));
        return page;
    });
}

std::shared_ptr<TempData_DailyPicList> NetConfigDataJsonParser::ParseToDailyPicList(const JsonData* json) {
    return GuardedParse(json, [](const JsonData& object) -> std::shared_ptr<TempData_DailyPicList> {
        // A missing list refuses the whole reply, but an empty array is a valid answer and gives a
        // record of length 0.
        const JsonData* list = FindArray(object, "picList");
        if (list == nullptr) {
            return nullptr;
        }
        auto record = std::make_shared<TempData_DailyPicList>();
        record->isEnd = GetKeyBoolValue(object, "isEnd", false);
        record->picList = ReadList<TempData_DailyPicture>(*list, ParseToDailyPicture);
        record->picLength = static_cast<int>(record->picList.size());
        return record;
    });
}

std::shared_ptr<TempData_PicList> NetConfigDataJsonParser::ParseToPicList(const JsonData* json) {
    return GuardedParse(json, [](const JsonData& object) -> std::shared_ptr<TempData_PicList> {
        const JsonData* list = FindArray(object, "picList");
        if (list == nullptr) {
            return nullptr;
        }
        auto record = std::make_shared<TempData_PicList>();
        record->picList = ReadList<TempData_GalleryPicture>(*list, ParseToGalleryPicture);
        record->picLength = static_cast<int>(record->picList.size());
        return record;
    });
}

std::shared_ptr<TempData_FeatureConfigList> NetConfigDataJsonParser::ParseToFeatureConfigList(
    const JsonData* json) {
    return GuardedParse(json, [](const JsonData& object) -> std::shared_ptr<TempData_FeatureConfigList> {
        const JsonData* list = FindArray(object, "featureList");
        if (list == nullptr) {
            return nullptr;
        }
        auto record = std::make_shared<TempData_FeatureConfigList>();
        record->featureList = ReadList<TempData_FeatureConfig>(*list, ParseToFeatureConfig);
        record->featureLength = static_cast<int>(record->featureList.size());
        record->isEnd = GetKeyBoolValue(object, "isEnd", false);
        return record;
    });
}

std::shared_ptr<TempData_TargetFeatureConfig> NetConfigDataJsonParser::ParseToTargetFeatureConfig(
    const JsonData* json) {
    return GuardedParse(json, [](const JsonData& object) -> std::shared_ptr<TempData_TargetFeatureConfig> {
        const JsonData* feature = Find(object, "feature");
        if (feature == nullptr || !feature->is_object()) {
            return nullptr;
        }
        auto record = std::make_shared<TempData_TargetFeatureConfig>();
        record->featureConfig = ParseToFeatureConfig(*feature);
        // The record is worth nothing without its theme, so a theme refused by its reader makes
        // the whole answer null.
        return record->featureConfig ? record : nullptr;
    });
}

std::shared_ptr<TempData_GroupConfig> NetConfigDataJsonParser::ParseToGroupConfig(const JsonData* json) {
    return GuardedParse(json, [](const JsonData& object) -> std::shared_ptr<TempData_GroupConfig> {
        auto record = std::make_shared<TempData_GroupConfig>();
        // Flattens the object to text pairs: 5 becomes "5", true becomes "true", and null entries
        // are left out. A nested object or array throws from GetKeyStrValue and so ends the whole
        // record, not just that key.
        for (const auto& [key, value] : object.items()) {
            std::optional<std::string> text = GetKeyStrValue(object, key.c_str());
            if (!key.empty() && text) {
                record->globalConfig[key] = std::move(*text);
            }
        }
        return record;
    });
}

// An entry without mixinData is itself one picture and gets type 0. Otherwise mixinData names the
// type: 1 carries an array of pictures, 2 a single theme. Another type, or content that does not
// fit its type, gives null, and the page goes on without the entry.
std::shared_ptr<TempData_GalleryItem> NetConfigDataJsonParser::ParseToGalleryItem(const JsonData& json) {
    if (!json.is_object()) {
        return nullptr;
    }
    auto item = std::make_shared<TempData_GalleryItem>();
    if (!json.contains("mixinData")) {
        std::shared_ptr<TempData_GalleryPicture> picture = ParseToGalleryPicture(json);
        if (!picture) {
            return nullptr;
        }
        item->type = 0;
        item->pictures.push_back(std::move(picture));
        return item;
    }
    const JsonData& mixin = json.at("mixinData");
    if (!mixin.is_object()) {
        return nullptr;
    }
    // The default -1 matches neither branch below, so a missing type drops the entry.
    item->type = GetKeyIntValue(mixin, "type", -1);
    const JsonData* content = Find(mixin, "content");
    if (item->type == 2 && content != nullptr && content->is_object()) {
        item->feature = ParseToFeatureConfig(*content);
        return item->feature ? item : nullptr;
    }
    if (item->type == 1 && content != nullptr && content->is_array() && !content->empty()) {
        item->pictures = ReadList<TempData_GalleryPicture>(*content, ParseToGalleryPicture);
        // Single pictures may be dropped from the group, but a group with none left is dropped as
        // a whole.
        return item->pictures.empty() ? nullptr : item;
    }
    return nullptr;
}

std::shared_ptr<TempData_GalleryPicture> NetConfigDataJsonParser::ParseToGalleryPicture(
    const JsonData& json) {
    auto picture = std::make_shared<TempData_GalleryPicture>();
    if (!ReadPicture(json, kGalleryKeys, *picture)) {
        return nullptr;
    }
    // Gallery replies name the unlock type differently from theme pictures, so it is read here and
    // not in ReadPicture. It stays text, empty when absent.
    picture->picUnlockType = GetKeyText(json, "puzzleEnterType");
    return picture;
}

std::shared_ptr<TempData_DailyPicture> NetConfigDataJsonParser::ParseToDailyPicture(const JsonData& json) {
    auto picture = std::make_shared<TempData_DailyPicture>();
    return ReadPicture(json, kDailyKeys, *picture) ? picture : nullptr;
}

std::shared_ptr<TempData_FeaturePicture> NetConfigDataJsonParser::ParseToFeaturePicture(
    const JsonData& json) {
    auto picture = std::make_shared<TempData_FeaturePicture>();
    if (!ReadPicture(json, kDailyKeys, *picture)) {
        return nullptr;
    }
    picture->picUnlockType = GetKeyText(json, "picUnlockType");
    return picture;
}

// Fills the fields common to the three kinds of picture, with the key names of the reply passed
// in. Only a usable name is required; the rest falls back to defaults. After false the picture may
// be partly filled, and the callers discard it.
bool NetConfigDataJsonParser::ReadPicture(const JsonData& json, const PictureKeys& keys,
                                          TempData_BasePicture& picture) {
    if (!json.is_object()) {
        return false;
    }
    picture.picName = GetKeyText(json, keys.name);
    // The empty test comes first, so a nameless picture is dropped without the warning that
    // IsUsableName logs.
    if (picture.picName.empty() || !IsUsableName(picture.picName, "picture")) {
        return false;
    }
    picture.picClassIdList = ParsePicClassStringToInt(GetKeyText(json, keys.classIds), picture.picName);
    picture.picType = GetKeyIntValue(json, "picType", 0);
    picture.picLevel = GetKeyIntValue(json, "picLevel", 0);
    picture.picUnlockDate = GetKeyDateValue(json, "picUnlockDate");
    const JsonData* assets = Find(json, keys.assets);
    // Without an assets object both files stay as constructed, and the picture is still accepted.
    if (assets != nullptr && assets->is_object()) {
        picture.picJpicBin = GetPictureDataProperty(*assets, keys.bin);
        picture.picThumbnailMedium = GetPictureDataProperty(*assets, keys.thumbnail);
    }
    return true;
}

std::shared_ptr<TempData_FeatureConfig> NetConfigDataJsonParser::ParseToFeatureConfig(const JsonData& json) {
    if (!json.is_object()) {
        return nullptr;
    }
    auto theme = std::make_shared<TempData_FeatureConfig>();
    theme->featureId = GetKeyText(json, "featureId");
    theme->featureType = GetKeyIntValue(json, "featureType", 0);
    theme->titleKey = GetKeyText(json, "titleKey");
    theme->listPicPath = GetKeyText(json, "listPicPath");
    theme->listPicMd5 = GetKeyText(json, "listPicMd5");
    theme->detailPicPath = GetKeyText(json, "detailPicPath");
    theme->detailPicMd5 = GetKeyText(json, "detailPicMd5");
    // The local image names are derived from the paths, so they have to be checked below like
    // names that a reply gives directly.
    theme->listPic = ParseFileNameFromUrlString(theme->listPicPath);
    theme->detailPic = ParseFileNameFromUrlString(theme->detailPicPath);
    // Empty names pass, so a theme may lack a list or detail image. One unusable name refuses the
    // whole theme.
    for (const std::string* name : {&theme->featureId, &theme->listPic, &theme->detailPic}) {
        if (!name->empty() && !IsUsableName(*name, "theme")) {
            return nullptr;
        }
    }
    theme->unlockDate = GetKeyDateValue(json, "unlockDate");
    // The reply's code is not the enum's number: 2 means Gem, whose value is 1, so a cast would go
    // wrong. The number 2 and the string "2" both match, and anything else is None.
    theme->unlockType =
        GetKeyStrValue(json, "unlockType") == "2" ? FeatureUnlockType::Gem : FeatureUnlockType::None;
    theme->unlockNum = GetKeyIntValue(json, "unlockNum", 0);
    const JsonData* pics = Find(json, "pics");
    if (pics != nullptr && pics->is_array()) {
        theme->pics = ReadList<TempData_FeaturePicture>(*pics, ParseToFeaturePicture);
    }
    return theme;
}

// Keeps the order of the array. A null from the reader skips one entry, but an exception is not
// caught here: a Rejected value in one entry ends the reading of the whole list.
template <class Entry, class Reader>
std::vector<std::shared_ptr<Entry>> NetConfigDataJsonParser::ReadList(const JsonData& array, Reader reader) {
    std::vector<std::shared_ptr<Entry>> entries;
    entries.reserve(array.size());
    for (const JsonData& element : array) {
        if (element.is_null()) {
            continue;
        }
        if (std::shared_ptr<Entry> entry = reader(element)) {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

const JsonData* NetConfigDataJsonParser::FindArray(const JsonData& json, const char* key) {
    const JsonData* found = Find(json, key);
    return found != nullptr && found->is_array() ? found : nullptr;
}

// Treats a null value like a missing key, which contains does not do. The pointer leads into the
// given object and is good only as long as that object lives unchanged.
const JsonData* NetConfigDataJsonParser::Find(const JsonData& json, const char* key) {
    auto found = json.find(key);
    return found == json.end() || found->is_null() ? nullptr : &*found;
}

std::optional<std::string> NetConfigDataJsonParser::GetKeyStrValue(const JsonData& json, const char* key) {
    const JsonData* value = Find(json, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    // Strings are returned directly because dump would put quotes around them. Numbers and
    // booleans go through dump, so 12 and "12" end up as the same text.
    if (value->is_string()) {
        return value->get<std::string>();
    }
    // A container is refused rather than turned into JSON text, which a caller could mistake for a
    // name or an address.
    if (value->is_structured()) {
        throw Rejected(std::string("an object or array under ") + key);
    }
    return value->dump();
}

std::string NetConfigDataJsonParser::GetKeyText(const JsonData& json, const char* key) {
    return GetKeyStrValue(json, key).value_or(std::string());
}

int NetConfigDataJsonParser::GetKeyIntValue(const JsonData& json, const char* key, int defaultValue) {
    return ParseHelper::TryParseInt(GetKeyStrValue(json, key), defaultValue);
}

bool NetConfigDataJsonParser::GetKeyBoolValue(const JsonData& json, const char* key, bool defaultValue) {
    return ParseHelper::TryParseBool(GetKeyStrValue(json, key), defaultValue);
}

// A missing or malformed asset gives two empty texts, so isMD5Valid and isUrlValid are false for
// it.
AssetInfo NetConfigDataJsonParser::GetPictureDataProperty(const JsonData& json, const char* key) {
    const JsonData* asset = Find(json, key);
    if (asset == nullptr || !asset->is_object()) {
        return {};
    }
    return AssetInfo{GetKeyText(*asset, "md5"), GetKeyText(*asset, "url")};
}

DateTime NetConfigDataJsonParser::GetKeyDateValue(const JsonData& json, const char* key) {
    DateTime date;
    // The result can be ignored because the date is set in either case: to the given day, or to
    // the present moment if the text is missing or unreadable.
    ParseStrToDateTime(GetKeyStrValue(json, key), date);
    return date;
}

// Reads year, month and day from the first eight characters: "20240315" gives 2024, 3 and 15.
// Anything after them is ignored, so a time of day is lost and the result is midnight.
bool NetConfigDataJsonParser::ParseStrToDateTime(const std::optional<std::string>& text, DateTime& date) {
    // Set before the checks, so that each return of false leaves the present moment in date.
    date = DateTime::FromTimePoint(std::chrono::system_clock::now());
    // The length test also keeps the substr calls below inside the text.
    if (!text || text->size() < 8) {
        return false;
    }
    // Lies outside what four characters can spell, the lowest being -999, so it cannot be mixed up
    // with a parsed value.
    constexpr int kNotANumber = -1000000;
    int year = ParseHelper::TryParseInt(text->substr(0, 4), kNotANumber);
    int month = ParseHelper::TryParseInt(text->substr(4, 2), kNotANumber);
    int day = ParseHelper::TryParseInt(text->substr(6, 2), kNotANumber);
    if (year == kNotANumber || month == kNotANumber || day == kNotANumber) {
        return false;
    }
    std::optional<DateTime> midnight = DateTime::Make(year, month, day);
    // Numbers that form no date, such as 20240230, throw, while text that is no number only
    // returns false above.
    if (!midnight) {
        throw Rejected("no calendar date: " + *text);
    }
    date = *midnight;
    return true;
}

// None means that no ids were given, which differs from an empty list. Reading stops at the first
// part that is no number or is negative, and the ids before it are kept: "3,7,x,9" gives 3 and 7,
// and "x" gives an empty list.
std::optional<std::vector<int>> NetConfigDataJsonParser::ParsePicClassStringToInt(
    const std::string& text, const std::string& picName) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<int> ids;
    for (const std::string& part : TextParts::Split(text, ',')) {
        int id = ParseHelper::TryParseInt(part, -1);
        if (id < 0) {
            Engine::Log::Error(fmt::format("pic {} classId is error, classStr = {}", picName, text));
            break;
        }
        ids.push_back(id);
    }
    return ids;
}

// Reduces an address to a bare name: "ui/theme_12.png?v=3" loses its query, then its folder, then
// its extension, and leaves "theme_12".
std::string NetConfigDataJsonParser::ParseFileNameFromUrlString(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    std::string path = text;
    std::size_t query = path.find('?');
    // The query goes first because it may hold slashes and dots of its own, which the searches
    // below would take for the folder and the extension. A question mark at the very start is not
    // treated as a query.
    if (query != std::string::npos && query > 0) {
        path.erase(path.rfind('?'));
    }
    std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last extension is cut, so "bg.v2.png" gives "bg.v2".
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Gate for names from replies that may become file names; what tells the log which kind of record
// was refused.
bool NetConfigDataJsonParser::IsUsableName(const std::string& name, const char* what) {
    if (KavoFramWork::SafeFileName::IsValidId(name)) {
        return true;
    }
    // Limits how much of a refused name reaches the log, as its length comes from the reply.
    // Shorter names are shown whole.
    constexpr std::size_t kShownLength = 80;
    Engine::Log::Warning(
        fmt::format("NetConfigDataJsonParser: a {} named \"{}\" is dropped: the name may not "
                    "become a file name",
                    what, name.substr(0, kShownLength)));
    return false;
}

}  // namespace PelkoParade::QD
