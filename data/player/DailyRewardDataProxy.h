#pragma once

#include <memory>
#include <string>

#include "data/player/DailyRewardSaveData.h"
#include "data/player/DaliyRewardStatusData.h"
#include "framework/core/persistence/BaseDataProxy.h"

namespace PelkoParade::QD {

// Remembers when the daily reward was last shown and derives today's status once per start:
// open when it was last shown on an earlier day. Main thread only.
class DailyRewardDataProxy : public KavoFramWork::BaseDataProxy {
public:
    void Load() override;

    // Recomputes today's status from the game clock; true when it changed.
    bool UpdateRewardStatusData();
    // The reward window has been shown: records today and closes the status, raising
    // onDailyRewardStatusChanged; false when it was closed already.
    bool OnShowDailyReward();
    // Stores the time when it is later than the stored one (a warning otherwise).
    void RecordShowRewardTime(const DateTime& time);
    DaliyRewardStatusData GetDaliyRewardStatusData() const { return daliyRewardStatus; }
    void SendStatusChangedEvent() const;

protected:
    std::string GetSavePath() const override;
    KavoFramWork::BaseSaveData* GetSaveData() override { return m_saveData.get(); }

private:
    std::unique_ptr<DailyRewardSaveData> m_saveData;
    DaliyRewardStatusData daliyRewardStatus;
};

}  // namespace PelkoParade::QD
