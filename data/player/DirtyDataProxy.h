#pragma once

#include <memory>
#include <string>

#include "data/player/DirtySaveData.h"
#include "framework/core/events/DataInitFinishArgs.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/core/persistence/BaseDataProxy.h"

namespace PelkoParade::QD {

// The saved list of pictures whose data files must be downloaded again: fed once from the
// player record's upgrade when the data is up, emptied picture by picture by the jigsaw game.
// Main thread only.
class DirtyDataProxy : public KavoFramWork::BaseDataProxy {
public:
    void Init() override;
    void Load() override;

    // Whether the list holds the picture; false for an empty name or no record.
    bool CheckDataInDirtyData(const std::string& picNameID) const;
    // Removes the picture's first entry; false for an empty name, no record or a name not there.
    bool RemoveDirtyData(const std::string& picNameID);

protected:
    std::string GetSavePath() const override;
    KavoFramWork::BaseSaveData* GetSaveData() override { return saveData.get(); }

private:
    void MergeReloadList();

    std::unique_ptr<DirtySaveData> saveData;
    KavoFramWork::Subscription m_DataInitFinish;
};

}  // namespace PelkoParade::QD
