#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/content/GalleryItemData.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// The gallery's class lists, by class id as decimal text: classDic is the first version's form
// (picture names only, empty once upgraded), classDic_new the entries.
class NetPictureSaveData : public KavoFramWork::BaseSaveData {
public:
    static constexpr int kCurrentVersion = 2;

    NetPictureSaveData() : BaseSaveData(kCurrentVersion) {}

    // Adds or replaces the key's list; nothing for an empty key.
    void SetPicList(const std::string& key, std::vector<GalleryItemData> list);
    // The key's list; null for an empty or unknown key.
    std::vector<GalleryItemData>* GetPicList(const std::string& key);
    // The step to version 2 turns every name list into single-picture entries.
    bool DoUpgrade(int oldVersion, int newVersion) override;

    std::map<std::string, std::vector<std::string>> classDic;
    std::map<std::string, std::vector<GalleryItemData>> classDic_new;

    KAVO_SAVE_RECORD(NetPictureSaveData, BaseSaveData, classDic, classDic_new)
};

}  // namespace PelkoParade::QD
