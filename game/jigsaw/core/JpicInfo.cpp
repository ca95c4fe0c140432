/*
 * Fills the header fields from parsed JSON, checking each value's type before taking it. It stops
 * at the first wrong form, so fields read before that keep their new values when false is
 * returned.
 */
#include "game/jigsaw/core/JpicInfo.h"

#include <string>

namespace KestinGame::Pelko {

namespace {

bool ReadIdList(const KavoFramWork::JsonData& value, std::vector<int>& ids) {
    if (!value.is_array()) {
        return false;
    }
    for (const KavoFramWork::JsonData& entry : value) {
        if (!entry.is_number_integer()) {
            return false;
        }
        ids.push_back(entry.get<int>());
    }
    return true;
}

}  // namespace

bool JpicInfo::Read(const KavoFramWork::JsonData& json, std::string& error) {
    auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer()) {
        error = "the header has no whole-number version";
        return false;
    }
    this->version = version->get<int>();
    for (int size = 0; size < kSizeCount; ++size) {
        std::string key = "itemArray_" + std::to_string(size);
        auto found = json.find(key);
        // A missing or null key leaves the size's entry untouched, which in a fresh object means
        // empty; an empty array instead stores an empty list.
        if (found == json.end() || found->is_null()) {
            continue;
        }
        std::vector<int> ids;
        if (!ReadIdList(*found, ids)) {
            error = key + " is not a list of tile ids";
            return false;
        }
        itemArrays[static_cast<std::size_t>(size)] = std::move(ids);
    }
    return true;
}

}  // namespace KestinGame::Pelko
