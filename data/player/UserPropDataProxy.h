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
    // counts or the reward window and raises onPropCountChanged; the record lands within about a
    // second whatever saveImmediately says. False, changing nothing, for an empty list, before
    // the record is loaded, and for a change that would leave a count negative or past the int range.
    bool AddPropCount(const std::vector<AddPropInfo>& changes, PropChangedReason reason,
                      bool autoOpenShowRewardWindow, bool saveImmediately);
    bool AddSingleCount(PropType type, int count, PropChangedReason reason, bool autoOpenShowRewardWindow,
                        bool saveImmediately);
    bool AddMultiPropCount(const std::vector<AddPropInfo>& changes, PropChangedReason reason,
                           bool autoOpenShowRewardWindow, bool saveImmediately) {
        return AddPropCount(changes, reason, autoOpenShowRewardWindow, saveImmediately);
    }
    // Applies a gain the screens show later with ShowReward (the displayed counts stay); raises
    // onPropCountChanged. So a reward lands with what earned it, before its animation.
    bool AddPropCountShownLater(const std::vector<AddPropInfo>& changes, PropChangedReason reason);
    // Opens the reward window for a gain already applied, which counts the displayed counts up.
    static void ShowReward(const std::vector<AddPropInfo>& changes, PropChangedReason reason);

protected:
    std::string GetSavePath() const override;
    KavoFramWork::BaseSaveData* GetSaveData() override { return saveData.get(); }

private:
    // Applies the changes and marks the record; false, changing nothing, when refused.
    bool Apply(const std::vector<AddPropInfo>& changes, PropChangedReason reason);
    void TellDisplay(const std::vector<AddPropInfo>& changes, PropChangedReason reason,
                     bool autoOpenShowRewardWindow, int oldHint, int oldGem) const;
    void RaiseCountChanged(PropChangedReason reason, int oldHint, int oldGem) const;

    std::unique_ptr<PropSaveData> saveData;
    KavoFramWork::Subscription m_EnterTomorrow;
};

}  // namespace PelkoParade::QD
