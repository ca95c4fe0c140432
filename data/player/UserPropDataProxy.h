#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/player/AddPropInfo.h"
#include "data/player/PropSaveData.h"
#include "framework/core/events/PropChangedReason.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/core/persistence/BaseDataProxy.h"

namespace PelkoParade::QD {

// The saved gem and hint counts (PropSaveData) and every change of them, each with a reason.
// A change that would take a count below zero (or past the int range) is refused whole. Main
// thread only.
class UserPropDataProxy : public KavoFramWork::BaseDataProxy {
public:
    using PropType = KestinGame::PropType;

    // A new player's gems (none in the guide game).
    static constexpr int kNewPlayerGems = 100;

    void Init() override;
    void Load() override;

    // The saved count; 0 without a record or for another type.
    int GetPropCount(PropType type) const;
    // Applies the entries in order (entries of other types are skipped), tells the displayed
    // counts or the reward window, raises onPropCountChanged and, with saveImmediately, writes
    // the file. False, changing nothing, for an empty list, before the record is loaded, and for
    // a change that would leave a count negative or past the int range.
    bool AddPropCount(const std::vector<AddPropInfo>& changes, PropChangedReason reason,
                      bool autoOpenShowRewardWindow, bool saveImmediately);
    bool AddSingleCount(PropType type, int count, PropChangedReason reason, bool autoOpenShowRewardWindow,
                        bool saveImmediately);
    bool AddMultiPropCount(const std::vector<AddPropInfo>& changes, PropChangedReason reason,
                           bool autoOpenShowRewardWindow, bool saveImmediately) {
        return AddPropCount(changes, reason, autoOpenShowRewardWindow, saveImmediately);
    }

protected:
    std::string GetSavePath() const override;
    KavoFramWork::BaseSaveData* GetSaveData() override { return saveData.get(); }

private:
    void RaiseChanges(const std::vector<AddPropInfo>& changes, PropChangedReason reason,
                      bool autoOpenShowRewardWindow, int oldHint, int oldGem) const;

    std::unique_ptr<PropSaveData> saveData;
    KavoFramWork::Subscription m_EnterTomorrow;
};

}  // namespace PelkoParade::QD
