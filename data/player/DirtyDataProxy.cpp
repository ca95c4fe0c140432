/*
 * Keeps the saved list of pictures to download again, without adding a name that is already on it.
 * Load brings up the record, and the data-ready event then merges in the names that AppStatic
 * collected. From there the list is queried and shortened by name, and each change is followed by
 * a save request.
 */
#include "data/player/DirtyDataProxy.h"

#include <algorithm>

#include "data/globals/AppStatic.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/events/GameResponse.h"

namespace PelkoParade::QD {

std::string DirtyDataProxy::GetSavePath() const {
    return KavoFramWork::StringHelper::Encrypt("__DirtyData");
}

void DirtyDataProxy::Init() {
    BaseDataProxy::Init();
    // The names are merged on this event rather than in Load, so names collected while the other
    // data loads are included.
    m_DataInitFinish = KestinGame::GameResponse::Common::onDataInitFinish.Subscribe(
        [this](const std::shared_ptr<KestinGame::DataInitFinishArgs>&) { MergeReloadList(); });
}

void DirtyDataProxy::Load() {
    saveData = ReadSaveFile<DirtySaveData>();
    if (saveData) {
        CheckDataVersion();
    } else {
        saveData = std::make_unique<DirtySaveData>();
        SaveProxyVersion();
    }
    m_isDone = true;
}

void DirtyDataProxy::MergeReloadList() {
    // The event does not depend on this proxy's own load, so the record may still be null here.
    if (!saveData) {
        return;
    }
    for (const std::string& name : AppStatic::needReloadPicList_110) {
        // Checked against the growing list, so repeats within the source are dropped too: "a"
        // stored and "a", "b", "b" incoming adds a single "b".
        if (!name.empty() && !CheckDataInDirtyData(name)) {
            saveData->dirtyPicList.push_back(name);
            Save(0);
        }
    }
}

bool DirtyDataProxy::CheckDataInDirtyData(const std::string& picNameID) const {
    return !picNameID.empty() && saveData &&
           std::find(saveData->dirtyPicList.begin(), saveData->dirtyPicList.end(), picNameID) !=
               saveData->dirtyPicList.end();
}

bool DirtyDataProxy::RemoveDirtyData(const std::string& picNameID) {
    if (picNameID.empty() || !saveData) {
        return false;
    }
    auto& list = saveData->dirtyPicList;
    auto found = std::find(list.begin(), list.end(), picNameID);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    Save(0);
    return true;
}

}  // namespace PelkoParade::QD
