/*
 * Holds the class lists behind lookups that never insert a key, and upgrades the older name lists
 * into entries, dropping them afterwards.
 */
#include "data/content/NetPictureSaveData.h"

namespace PelkoParade::QD {

void NetPictureSaveData::SetPicList(const std::string& key, std::vector<GalleryItemData> list) {
    if (!key.empty()) {
        classDic_new[key] = std::move(list);
    }
}

std::vector<GalleryItemData>* NetPictureSaveData::GetPicList(const std::string& key) {
    auto found = key.empty() ? classDic_new.end() : classDic_new.find(key);
    return found != classDic_new.end() ? &found->second : nullptr;
}

bool NetPictureSaveData::DoUpgrade(int, int newVersion) {
    if (newVersion != 2) {
        return true;
    }
    for (const auto& [key, names] : classDic) {
        // A list already in the new form wins over the old names, and an empty old list makes no
        // key.
        if (names.empty() || classDic_new.contains(key)) {
            continue;
        }
        std::vector<GalleryItemData>& entries = classDic_new[key];
        for (const std::string& name : names) {
            // Names a and b become two entries of type 0, in the same order.
            GalleryItemData entry;
            entry.type = 0;
            entry.normalPicIds.push_back(name);
            entries.push_back(std::move(entry));
        }
    }
    classDic.clear();
    return true;
}

}  // namespace PelkoParade::QD
