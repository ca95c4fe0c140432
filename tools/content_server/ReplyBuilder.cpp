/*
 * Turns a method name and the form fields of a request into a JSON reply. Reply picks one builder
 * for the method, which copies records out of the catalogue, then lets the hostile modes damage
 * that copy and adds the time last. The catalogue itself is only read, so the damage done to one
 * reply does not reach the next. The gallery, daily and theme lists compare dates as day numbers
 * and hold back what lies after the catalogue's today. Of the hostile modes, just badIds,
 * invalidDates and wrongMd5 act here.
 */
#include "tools/content_server/ReplyBuilder.h"

#include <algorithm>
#include <chrono>
#include <sstream>

#include "tools/content_common/CatalogueDate.h"

namespace ContentTools {

using KavoFramWork::JsonData;

namespace {

constexpr int kDefaultDailyWindow = 31;
// Has the 32 hex digits of a real MD5, so a check of the form passes and only a comparison with
// the file's own sum fails.
constexpr const char* kWrongMd5 = "0123456789abcdef0123456789abcdef";

// The same picture is built with either of two sets of keys, since gallery records and daily
// records name their fields differently. The url climbs as well as the name: "../escape" becomes
// "../../../escape.jpic".
JsonData EscapingPicture(const std::string& name, bool galleryForm) {
    JsonData asset;
    asset["url"] = "../../" + name + ".jpic";
    asset["md5"] = kWrongMd5;
    JsonData picture;
    picture[galleryForm ? "puzzleName" : "picName"] = name;
    picture["picUnlockDate"] = "20240101";
    if (galleryForm) {
        picture["puzzleRes"]["bin"] = asset;
        picture["puzzleRes"]["thum"] = asset;
    } else {
        picture["picAssets"]["picJpicBin"] = asset;
        picture["picAssets"]["picThumbnailMedium"] = asset;
    }
    return picture;
}

// Covers both ways out of a folder: a relative path that climbs and an absolute one. The date is a
// real one, so the ids and paths are what a client has to refuse.
JsonData EscapingTheme() {
    JsonData theme;
    theme["featureId"] = "../theme";
    theme["listPicPath"] = "../../outside/list.jpg";
    theme["detailPicPath"] = "/etc/detail.jpg";
    theme["unlockDate"] = "20240101";
    theme["pics"] = JsonData::array({EscapingPicture("a/b", false)});
    return theme;
}

}  // namespace

// A missing field and an empty one look the same to the callers: both give an empty string.
std::string ReplyBuilder::Field(const Form& form, const std::string& name) {
    auto found = form.find(name);
    return found != form.end() ? found->second : std::string();
}

int ReplyBuilder::DayField(const Form& form, const std::string& name, int fallback) {
    return CatalogueDate::Parse(Field(form, name)).value_or(fallback);
}

std::optional<JsonData> ReplyBuilder::Reply(const std::string& method, const Form& form,
                                            const HostileModes& hostile) const {
    JsonData reply;
    if (method == "content") {
        reply = Content(form);
    } else if (method == "daily") {
        reply = Daily(form);
    } else if (method == "gItem") {
        reply = Items(form);
    } else if (method == "collection") {
        reply = Collection(form);
    } else if (method == "collectionItem") {
        reply = CollectionItem(form);
    } else if (method == "config") {
        reply = Config();
    } else if (method == "group") {
        reply = Group();
    } else {
        return std::nullopt;
    }
    // Runs before the two passes below, so that the entries it adds get broken dates and MD5
    // values too when several modes are on.
    if (hostile.badIds) {
        AddBadIds(method, reply);
    }
    if (hostile.invalidDates) {
        int count = 0;
        BreakDates(reply, count);
    }
    if (hostile.wrongMd5) {
        BreakMd5(reply);
    }
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // Milliseconds since the Unix epoch. Set by key, so what a builder returns must be an object
    // or null, never an array.
    reply["utc"] = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return reply;
}

JsonData ReplyBuilder::Content(const Form& form) const {
    const auto& items = m_Catalogue.Gallery();
    // A missing or unreadable origin means today, and a later one is cut to today, so a client
    // cannot page into pictures not yet released.
    int limit = std::min(DayField(form, "origin", m_Catalogue.Today()), m_Catalogue.Today());
    std::size_t i = 0;
    // Skipping from the front works only because the gallery is ordered from the newest day to the
    // oldest; the page end below relies on it too.
    while (i < items.size() && items[i].day > limit) {
        ++i;
    }
    // A page ends after a single picture whose date no later item shares, so that the next
    // page, which starts the day before that picture's, leaves nothing out.
    JsonData puzzles = JsonData::array();
    while (i < items.size()) {
        puzzles.push_back(items[i].record);
        ++i;
        bool full = puzzles.size() >= static_cast<std::size_t>(m_Catalogue.GalleryPageSize());
        // The page size is thus a minimum, not a maximum. With size 2 and single pictures of days
        // 10, 9, 9 and 8, the second item fills the page but shares day 9 with the third, so the
        // page ends after three.
        if (full && items[i - 1].single && (i == items.size() || items[i].day < items[i - 1].day)) {
            break;
        }
    }
    JsonData reply;
    reply["gallery"]["state"] = "0";
    reply["gallery"]["bottom"] = i >= items.size();
    reply["gallery"]["puzzles"] = std::move(puzzles);
    return reply;
}

// Both ends of the range belong to it. Without an end_date, a start on day 1000 lists days 969 to
// 1000.
JsonData ReplyBuilder::Daily(const Form& form) const {
    int start = std::min(DayField(form, "start_date", m_Catalogue.Today()), m_Catalogue.Today());
    int end = DayField(form, "end_date", start - kDefaultDailyWindow);
    JsonData list = JsonData::array();
    bool older = false;
    for (const Catalogue::Dated& picture : m_Catalogue.Daily()) {
        if (picture.day <= start && picture.day >= end) {
            list.push_back(picture.record);
        }
        // Looks at the whole list, not just the pictures sent: one picture before the range is
        // enough to tell the client that there is more to fetch.
        older = older || picture.day < end;
    }
    JsonData reply;
    reply["picList"] = std::move(list);
    reply["isEnd"] = !older;
    return reply;
}

JsonData ReplyBuilder::Items(const Form& form) const {
    JsonData list = JsonData::array();
    std::stringstream names(Field(form, "items"));
    std::string name;
    // Names the catalogue does not know are left out without an error, so the list can be shorter
    // than the request. The order and any repeats follow the request.
    while (std::getline(names, name, ',')) {
        if (const JsonData* picture = m_Catalogue.Picture(name)) {
            list.push_back(*picture);
        }
    }
    JsonData reply;
    reply["picList"] = std::move(list);
    return reply;
}

JsonData ReplyBuilder::Collection(const Form& form) const {
    std::vector<const JsonData*> released;
    for (const Catalogue::Dated& theme : m_Catalogue.Themes()) {
        if (theme.day <= m_Catalogue.Today()) {
            released.push_back(&theme.record);
        }
    }
    int offset = 0;
    std::string text = Field(form, "offset");
    // At most eight digits and nothing else reach stoi, so it can neither throw nor overflow. A
    // sign, a letter or a longer number leaves the offset at 0.
    if (!text.empty() && text.size() < 9 && text.find_first_not_of("0123456789") == std::string::npos) {
        offset = std::stoi(text);
    }
    // The offset counts released themes only. With 5 of them and a page size of 2, offset 4 gives
    // first 4 and last 5, one theme and isEnd true; offset 9 gives an empty last page.
    auto first = std::min(released.size(), static_cast<std::size_t>(offset));
    auto last = std::min(released.size(), first + static_cast<std::size_t>(m_Catalogue.ThemePageSize()));
    JsonData list = JsonData::array();
    for (std::size_t k = first; k < last; ++k) {
        list.push_back(*released[k]);
    }
    JsonData reply;
    reply["featureList"] = std::move(list);
    reply["isEnd"] = last >= released.size();
    return reply;
}

JsonData ReplyBuilder::CollectionItem(const Form& form) const {
    // Starts as an object, so an unknown id yields a reply without "feature" rather than a null
    // one.
    JsonData reply = JsonData::object();
    if (const JsonData* theme = m_Catalogue.Theme(Field(form, "feature_id"))) {
        reply["feature"] = *theme;
    }
    return reply;
}

JsonData ReplyBuilder::Config() const {
    return m_Catalogue.GroupConfig();
}

JsonData ReplyBuilder::Group() const {
    JsonData reply;
    reply["groupId"] = m_Catalogue.GroupId();
    return reply;
}

// Works on the finished reply, after paging: lists grow beyond their page size, and the end flags
// stay as computed. A single theme is replaced, not added to, and "config" and "group" stay as
// they are.
void ReplyBuilder::AddBadIds(const std::string& method, JsonData& reply) {
    if (method == "content") {
        JsonData& puzzles = reply["gallery"]["puzzles"];
        puzzles.push_back(EscapingPicture("../escape", true));
        puzzles.push_back(EscapingPicture("dir/name", true));
        JsonData card;
        card["mixinData"]["type"] = 2;
        card["mixinData"]["content"] = EscapingTheme();
        puzzles.push_back(card);
    } else if (method == "daily" || method == "gItem") {
        bool gallery = method == "gItem";
        reply["picList"].push_back(EscapingPicture("../escape", gallery));
        reply["picList"].push_back(EscapingPicture("dir/name", gallery));
    } else if (method == "collection") {
        reply["featureList"].push_back(EscapingTheme());
    } else if (method == "collectionItem") {
        reply["feature"] = EscapingTheme();
    }
}

// The count is shared by the whole recursion, so the two kinds of bad date alternate across the
// reply: first a 30 February in the right format, then a date with slashes. A date field that
// holds no string is left alone.
void ReplyBuilder::BreakDates(JsonData& json, int& count) {
    if (json.is_object()) {
        for (auto& [key, value] : json.items()) {
            if ((key == "picUnlockDate" || key == "unlockDate") && value.is_string()) {
                value = count++ % 2 == 0 ? "20240230" : "2024/2/3";
            } else {
                BreakDates(value, count);
            }
        }
    } else if (json.is_array()) {
        for (JsonData& element : json) {
            BreakDates(element, count);
        }
    }
}

// Replaces the values at any depth, under the three keys that carry a sum; keys that are absent
// are not added.
void ReplyBuilder::BreakMd5(JsonData& json) {
    if (json.is_object()) {
        for (auto& [key, value] : json.items()) {
            if ((key == "md5" || key == "listPicMd5" || key == "detailPicMd5") && value.is_string()) {
                value = kWrongMd5;
            } else {
                BreakMd5(value);
            }
        }
    } else if (json.is_array()) {
        for (JsonData& element : json) {
            BreakMd5(element);
        }
    }
}

}  // namespace ContentTools
