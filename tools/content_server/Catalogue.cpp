/*
 * Loads a catalogue folder into memory and answers lookups from it. Load reads the records first,
 * moves their dates, sorts them into lists and a map by name, and then reads the CDN files;
 * without usable records the files are not touched. The days used for sorting are taken after the
 * dates have moved, so they agree with the dates in the records. Lookups hand out pointers into
 * the catalogue, which must outlive them.
 */
#include "tools/content_server/Catalogue.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/log/Log.h"
#include "tools/content_common/CatalogueDate.h"
#include "tools/content_common/CatalogueLayout.h"

namespace ContentTools {

using KavoFramWork::JsonData;

namespace {

bool IsDateKey(const std::string& key) {
    return key == "picUnlockDate" || key == "unlockDate";
}

// Moves every date of the records by the shift, in place.
void Shift(JsonData& json, int shift) {
    if (json.is_object()) {
        for (auto& [key, value] : json.items()) {
            // A date key whose value is not a string goes to the other branch, where a plain value
            // is left alone.
            if (IsDateKey(key) && value.is_string()) {
                // A text that does not parse as a date stays as it is. With a shift of 10, day
                // 20003 becomes day 20013.
                if (std::optional<int> day = CatalogueDate::Parse(value.get<std::string>())) {
                    value = CatalogueDate::Format(*day + shift);
                }
            } else {
                Shift(value, shift);
            }
        }
    } else if (json.is_array()) {
        for (JsonData& element : json) {
            Shift(element, shift);
        }
    }
}

// A missing, non-text or unparsable date counts as day 0, so such a record sorts behind those with
// later dates instead of being dropped.
int DayOf(const JsonData& record, const char* key) {
    auto found = record.find(key);
    std::optional<int> day;
    if (found != record.end() && found->is_string()) {
        day = CatalogueDate::Parse(found->get<std::string>());
    }
    return day.value_or(0);
}

// A gallery item's date: its picture's, its group's first picture's or its theme's.
Catalogue::Dated GalleryItem(const JsonData& item) {
    auto mixin = item.find("mixinData");
    // An item without the wrapper is itself a picture record, the one case marked as single.
    if (mixin == item.end()) {
        return {item, DayOf(item, "picUnlockDate"), true};
    }
    const JsonData& content = (*mixin)["content"];
    if (content.is_array() && !content.empty()) {
        return {item, DayOf(content.front(), "picUnlockDate"), false};
    }
    return {item, content.is_object() ? DayOf(content, "unlockDate") : 0, false};
}

// Records of the same day keep their order from the file. The comparison must stay strict, as the
// sort requires.
void SortNewestFirst(std::vector<Catalogue::Dated>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.day > b.day; });
}

}  // namespace

std::optional<Catalogue> Catalogue::Load(const std::filesystem::path& folder, int today) {
    Catalogue catalogue;
    // Set before the records are read, because the shift is worked out from it.
    catalogue.m_Today = today;
    if (!catalogue.ReadRecords(folder / CatalogueLayout::kRecordsFile)) {
        return std::nullopt;
    }
    catalogue.ReadFiles(folder / CatalogueLayout::kCdnFolder);
    return catalogue;
}

bool Catalogue::ReadRecords(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions off, a missing, empty or malformed file parses to a discarded value, which
    // is no object, so the one test below covers these cases and a foreign format.
    JsonData records = JsonData::parse(text, nullptr, false);
    if (!records.is_object() || records.value("format", 0) != CatalogueLayout::kFormat) {
        Engine::Log::Error("content_server: " + file.string() + " is missing or no catalogue");
        return false;
    }
    std::optional<int> anchor = CatalogueDate::Parse(records.value("anchorDate", std::string()));
    // An anchor on day 20000 and a today of 20010 give a shift of 10; without a readable anchor
    // the dates stay as written.
    m_Shift = anchor ? m_Today - *anchor : 0;
    Shift(records, m_Shift);
    // A page size of 0 or less becomes 1, so a page has room for at least one item.
    m_GalleryPageSize = std::max(1, records.value("galleryPageSize", 12));
    m_ThemePageSize = std::max(1, records.value("themePageSize", 4));
    m_GroupId = records.value("groupId", 0);
    if (records.contains("groupConfig") && records["groupConfig"].is_object()) {
        m_GroupConfig = records["groupConfig"];
    }
    for (const JsonData& item : records.value("gallery", JsonData::array())) {
        m_Gallery.push_back(GalleryItem(item));
    }
    for (const JsonData& picture : records.value("daily", JsonData::array())) {
        m_Daily.push_back({picture, DayOf(picture, "picUnlockDate"), true});
    }
    for (const JsonData& theme : records.value("themes", JsonData::array())) {
        m_Themes.push_back({theme, DayOf(theme, "unlockDate"), false});
    }
    for (const JsonData& picture : records.value("pictures", JsonData::array())) {
        // When two pictures share a name, emplace keeps the first.
        m_Pictures.emplace(picture.value("puzzleName", std::string()), picture);
    }
    SortNewestFirst(m_Gallery);
    SortNewestFirst(m_Daily);
    SortNewestFirst(m_Themes);
    return true;
}

// A missing folder or an error on the way ends the walk without failing the load; the files read
// so far are kept.
void Catalogue::ReadFiles(const std::filesystem::path& cdn) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(cdn, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Both tests are needed: is_regular_file follows a link and would accept one that points
        // to a file.
        if (it->is_symlink() || !it->is_regular_file()) {
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The key is relative with forward slashes, as requests name it: "pics/a.jpic" for that
        // file under the CDN folder.
        m_Files.emplace(std::filesystem::relative(it->path(), cdn).generic_string(), std::move(bytes));
    }
}

const JsonData* Catalogue::Picture(const std::string& name) const {
    auto found = m_Pictures.find(name);
    return found != m_Pictures.end() ? &found->second : nullptr;
}

// Searches from the newest theme, so of two themes with the same id the one with the later date is
// found.
const JsonData* Catalogue::Theme(const std::string& id) const {
    for (const Dated& theme : m_Themes) {
        if (theme.record.value("featureId", std::string()) == id) {
            return &theme.record;
        }
    }
    return nullptr;
}

const std::string* Catalogue::File(const std::string& path) const {
    auto found = m_Files.find(path);
    return found != m_Files.end() ? &found->second : nullptr;
}

}  // namespace ContentTools
