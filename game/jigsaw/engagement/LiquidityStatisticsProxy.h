#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/kernel/Subscription.h"
#include "framework/core/persistence/BaseDataProxy.h"
#include "game/jigsaw/engagement/LiguidityCondition.h"
#include "game/jigsaw/engagement/LiguidityType.h"
#include "game/jigsaw/engagement/LiquidityStatisticsData.h"

namespace KestinGame::QD {

// Counts how a new player engages in the first days after registering and remembers, once each,
// the milestones reached ("within N hours the count reached V"). Nothing reads the milestones
// yet. Main thread only.
class LiquidityStatisticsProxy : public KavoFramWork::BaseDataProxy {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    enum class Action_LiquidityPicRecord : int { show = 0, start = 1, finish = 2, share = 3, save = 4 };

    static constexpr const char* SavePath = "LiquidData";

    // Takes the registration date and subscribes to the data, config and puzzle events.
    void Init() override;
    void Load() override;

    // One frame: puzzle and app seconds while the app is in front.
    void Tick(float deltaTime);
    void CheckAppLaunch();
    void WatchInner();
    void CheckPictureAction(Action_LiquidityPicRecord action, const std::string& picName);
    bool IsExistPictureAction(const std::string& picName, Action_LiquidityPicRecord action) const;
    void RecordPictureAction(const std::string& picName, Action_LiquidityPicRecord action);

    // The stored condition text of the count, else the built-in one.
    std::string GetConfig(LiguidityType type) const;
    void SetLocalConfig(LiguidityType type, const std::string& config);
    void UpdataAllConditionData();
    void OnRefreshNetGlobalConfig();

    // The conditions of a text; none for an empty or wholly invalid text (logged).
    static std::optional<std::vector<LiguidityCondition>> ParseToConditions(const std::string& text);

    void CheckTotalCount(LiguidityType type, long long totalCount);
    bool CheckSendStatistics(LiguidityType type, const LiguidityCondition& condition, long long totalCount);
    bool CheckConditionKey(const LiguidityConditionKey* key) const;
    static bool CheckConditionValue(LiguidityConditionType kind, int value, long long totalCount);

    const LiquidityStatisticsData* Data() const { return m_SaveData.get(); }
    void SetActivateDateTime(TimePoint time) { mActivateDateTime = time; }
    void OnKJigsawInitFinish(bool success, const std::string& picName);
    void OnKJigsawExit(bool finished);

protected:
    std::string GetSavePath() const override;
    KavoFramWork::BaseSaveData* GetSaveData() override { return m_SaveData.get(); }

private:
    static std::optional<LiguidityCondition> ParseCondition(const std::string& text);
    void AddSeconds(double& total, float deltaTime, LiguidityType type);

    std::unique_ptr<LiquidityStatisticsData> m_SaveData;
    std::map<LiguidityType, std::vector<LiguidityCondition>> mLiquidityConditionDict;
    TimePoint mActivateDateTime{};
    bool m_IsInPainting = false;
    std::string m_paintPicName;
    bool m_IsAppLaunch = false;
    std::vector<KavoFramWork::Subscription> m_subscriptions;
};

}  // namespace KestinGame::QD
