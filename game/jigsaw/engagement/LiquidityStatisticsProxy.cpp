/*
 * Adds up five engagement totals and keeps a milestone text in the save data the first time a
 * total meets a threshold within its time limit. Events and Tick raise the totals; CheckTotalCount
 * then looks up the parsed conditions of that count and hands each to CheckSendStatistics. Load
 * must run before anything is counted, since it creates m_SaveData and parses the condition texts,
 * and Init sets the date from which the hours are measured. New server texts are stored in the
 * save data and parsed again, replacing the conditions in use.
 */
#include "game/jigsaw/engagement/LiquidityStatisticsProxy.h"

#include <algorithm>
#include <exception>

#include "data/globals/GlobalData.h"
#include "data/manager/DataHelper.h"
#include "engine/log/Log.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/events/GameResponse.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "services/TextParts.h"
#include "services/seams/ServiceData.h"

namespace KestinGame::QD {

namespace {

constexpr LiguidityType kAllTypes[] = {LiguidityType::u_t, LiguidityType::u_pt, LiguidityType::u_b,
                                       LiguidityType::u_c, LiguidityType::u_ai};
constexpr LiguidityType kServerOrder[] = {LiguidityType::u_t, LiguidityType::u_pt, LiguidityType::u_c,
                                          LiguidityType::u_b, LiguidityType::u_ai};

// Parts split by '|' are separate conditions, with the hour limit before the colon and the
// thresholds after it. For u_c, "t_24:3,4" marks 3 and 4 finished pictures within 24 hours of
// registering. The u_pt and u_t thresholds are seconds, so 1800 is half an hour.
const char* DefaultConfig(LiguidityType type) {
    switch (type) {
        case LiguidityType::u_c:
            return "t_24:3,4|t_48:4,5|t_168:5";
        case LiguidityType::u_b:
            return "t_24:60,80,120|t_48:100,140|t_168:140";
        case LiguidityType::u_pt:
            return "t_24:1800,2400,3000|t_48:3000,4200|t_168:4200";
        case LiguidityType::u_t:
            return "t_24:3000,3600,4200|t_48:3600,4800,6000|t_168:4800,6000";
        case LiguidityType::u_ai:
            return "t_24:3,4,5|t_48:5,7|t_168:7";
    }
    return "";
}

}  // namespace

std::string LiquidityStatisticsProxy::GetSavePath() const {
    return KavoFramWork::StringHelper::Encrypt(SavePath);
}

void LiquidityStatisticsProxy::Init() {
    BaseDataProxy::Init();
    TimePoint registered{};
    // Without a registration date the hours are measured from now, so the time limits start afresh
    // at this Init.
    mActivateDateTime = PelkoParade::QD::GlobalData::TryGetRegisterDateTime(registered)
                            ? registered
                            : PelkoParade::QD::DataHelper::GetTime();
    using Pelko::PelkoResponse;
    m_subscriptions.push_back(GameResponse::Common::onDataInitFinish.Subscribe(
        this, [this](const std::shared_ptr<DataInitFinishArgs>&) { CheckAppLaunch(); }));
    m_subscriptions.push_back(GameResponse::Common::onRefreshNetGlobalConfig.Subscribe(
        this, [this](const auto&) { OnRefreshNetGlobalConfig(); }));
    m_subscriptions.push_back(PelkoResponse::onJigsawInitFinish.Subscribe(
        this, [this](const std::shared_ptr<Pelko::PelkoInitFinishArgs>& args) {
            if (args) {
                OnKJigsawInitFinish(args->Success, args->picNameID);
            }
        }));
    m_subscriptions.push_back(PelkoResponse::onJigsawExit.Subscribe(
        this, [this](const std::shared_ptr<Pelko::PelkoExitArgs>& args) {
            // A null record counts as an exit without a finish: painting time still stops, but no
            // picture is counted.
            OnKJigsawExit(args && args->reason == ExitGameReason::Finish);
        }));
}

void LiquidityStatisticsProxy::Load() {
    m_SaveData = ReadSaveFile<LiquidityStatisticsData>();
    if (m_SaveData) {
        CheckDataVersion();
    } else {
        m_SaveData = std::make_unique<LiquidityStatisticsData>();
    }
    // Needs m_SaveData in place, because GetConfig would otherwise miss the stored texts and give
    // the built-in ones. m_isDone comes last, as it lets Tick start counting.
    UpdataAllConditionData();
    m_isDone = true;
}

void LiquidityStatisticsProxy::OnKJigsawInitFinish(bool success, const std::string& picName) {
    if (success) {
        m_IsInPainting = true;
        m_paintPicName = picName;
    }
}

void LiquidityStatisticsProxy::OnKJigsawExit(bool finished) {
    m_IsInPainting = false;
    m_paintPicName.clear();
    if (finished) {
        // The name comes from KGameSettings, as m_paintPicName has just been cleared. A picture
        // already recorded as finished isn't counted again.
        CheckPictureAction(Action_LiquidityPicRecord::finish, KGameSettings::picName);
    }
}

void LiquidityStatisticsProxy::CheckAppLaunch() {
    // Lets Tick add app seconds, so time before the data init event stays out of the total.
    m_IsAppLaunch = true;
    if (m_SaveData) {
        ++m_SaveData->appLaunchCount_total;
    }
}

void LiquidityStatisticsProxy::Tick(float deltaTime) {
    if (!m_isDone || !m_SaveData || !PelkoParade::QD::GlobalData::isInApp) {
        return;
    }
    if (m_IsInPainting) {
        AddSeconds(m_SaveData->paintSecond_total, deltaTime, LiguidityType::u_pt);
    }
    if (m_IsAppLaunch) {
        AddSeconds(m_SaveData->lanuchSecond_total, deltaTime, LiguidityType::u_t);
    }
}

void LiquidityStatisticsProxy::AddSeconds(double& total, float deltaTime, LiguidityType type) {
    // Conditions are checked only when the total enters a new minute, not on each frame. Going
    // from 1799.99 to 1800.01 moves the whole minutes from 29 to 30 and checks 1800. A threshold
    // between minutes is seen late: 1830 is met at the check near 1860.
    long long minutesBefore = static_cast<long long>(total / 60.0);
    total += deltaTime;
    if (static_cast<long long>(total / 60.0) != minutesBefore) {
        CheckTotalCount(type, static_cast<long long>(total));
    }
}

void LiquidityStatisticsProxy::WatchInner() {
    if (m_SaveData) {
        CheckTotalCount(LiguidityType::u_ai, ++m_SaveData->watchInnerCount_total);
    }
}

bool LiquidityStatisticsProxy::IsExistPictureAction(const std::string& picName,
                                                    Action_LiquidityPicRecord action) const {
    if (!m_SaveData) {
        return false;
    }
    auto found = m_SaveData->picRecordDic.find(picName);
    return found != m_SaveData->picRecordDic.end() && found->second.actInt.Contains(static_cast<int>(action));
}

void LiquidityStatisticsProxy::RecordPictureAction(const std::string& picName,
                                                   Action_LiquidityPicRecord action) {
    if (m_SaveData) {
        m_SaveData->picRecordDic[picName].actInt.AddTarget(static_cast<int>(action));
    }
}

void LiquidityStatisticsProxy::CheckPictureAction(Action_LiquidityPicRecord action,
                                                  const std::string& picName) {
    if (picName.empty() || !m_SaveData || IsExistPictureAction(picName, action)) {
        return;
    }
    // Recorded before counting, so a second call for the same picture and action stops at the
    // check above. The start, share and save actions are recorded but raise no total.
    RecordPictureAction(picName, action);
    if (action == Action_LiquidityPicRecord::finish) {
        CheckTotalCount(LiguidityType::u_c, ++m_SaveData->finishPictureCount_total);
    } else if (action == Action_LiquidityPicRecord::show) {
        CheckTotalCount(LiguidityType::u_b, ++m_SaveData->showPictureCount_total);
    }
}

std::string LiquidityStatisticsProxy::GetConfig(LiguidityType type) const {
    std::optional<std::string> stored =
        m_SaveData ? m_SaveData->coditionConfig.GetConfig(type) : std::nullopt;
    // The built-in text stands in only for a missing or empty stored text; a stored text that
    // fails to parse does not fall back to it.
    return stored && !stored->empty() ? *stored : DefaultConfig(type);
}

void LiquidityStatisticsProxy::SetLocalConfig(LiguidityType type, const std::string& config) {
    if (m_SaveData) {
        m_SaveData->coditionConfig.SetConfig(type, config);
    }
}

void LiquidityStatisticsProxy::UpdataAllConditionData() {
    // Cleared first, so a count whose new text gives no conditions ends up without an entry, and
    // CheckTotalCount then does nothing for it.
    mLiquidityConditionDict.clear();
    for (LiguidityType type : kAllTypes) {
        std::optional<std::vector<LiguidityCondition>> conditions = ParseToConditions(GetConfig(type));
        if (conditions && !conditions->empty()) {
            mLiquidityConditionDict[type] = std::move(*conditions);
        }
    }
}

void LiquidityStatisticsProxy::OnRefreshNetGlobalConfig() {
    if (!m_SaveData) {
        return;
    }
    // Each text goes to its own field, so the order doesn't affect the result. A count without a
    // server value keeps its stored text.
    for (LiguidityType type : kServerOrder) {
        if (std::optional<std::string> value = ServiceData::GetServerConfig(LiguidityTypeName(type))) {
            SetLocalConfig(type, *value);
        }
    }
    // Milestones already recorded stay. New thresholds are tested at the next check of their
    // count, not here.
    UpdataAllConditionData();
}

std::optional<std::vector<LiguidityCondition>> LiquidityStatisticsProxy::ParseToConditions(
    const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<LiguidityCondition> conditions;
    // A bad part is dropped alone: "t_24:3|t_48:" still gives the first condition. The whole text
    // counts as invalid only when no part is left.
    for (const std::string& part : TextParts::Split(text, '|')) {
        if (std::optional<LiguidityCondition> condition = ParseCondition(part)) {
            conditions.push_back(std::move(*condition));
        }
    }
    if (conditions.empty()) {
        Engine::Log::Error("Liguidity config error:" + text);
        return std::nullopt;
    }
    return conditions;
}

std::optional<LiguidityCondition> LiquidityStatisticsProxy::ParseCondition(const std::string& text) {
    std::vector<std::string> halves = TextParts::Split(text, ':');
    if (halves.size() < 2 || halves[0].empty() || halves[1].empty()) {
        return std::nullopt;
    }
    LiguidityCondition condition;
    condition.orgin_condition_str = halves[0];
    for (const std::string& key : TextParts::SplitDroppingEmpty(halves[0], ',')) {
        std::vector<std::string> kindAndHours = TextParts::Split(key, '_');
        std::optional<int> hours =
            kindAndHours.size() >= 2 ? TextParts::ParseInt(kindAndHours[1]) : std::nullopt;
        // A bad key rejects the whole condition, since every key must hold and dropping one would
        // loosen the limit. "t_24" gives 24 hours; "pl_3" is refused, so parsed conditions hold t
        // keys only.
        if (kindAndHours[0] != "t" || !hours) {
            Engine::Log::Error("ParseToConditionKey error, key=: " + key);
            return std::nullopt;
        }
        condition.conditionKeys.push_back({LiguidityConditionType::t, *hours});
    }
    for (const std::string& value : TextParts::SplitDroppingEmpty(halves[1], ',')) {
        // A threshold that isn't a number is left out and the others are kept: "3,x,5" gives 3 and
        // 5.
        if (std::optional<int> threshold = TextParts::ParseInt(value)) {
            condition.conditionValues.push_back(*threshold);
        }
    }
    if (condition.conditionKeys.empty() || condition.conditionValues.empty()) {
        return std::nullopt;
    }
    return condition;
}

void LiquidityStatisticsProxy::CheckTotalCount(LiguidityType type, long long totalCount) {
    auto found = mLiquidityConditionDict.find(type);
    if (found == mLiquidityConditionDict.end()) {
        return;
    }
    for (const LiguidityCondition& condition : found->second) {
        CheckSendStatistics(type, condition, totalCount);
    }
}

bool LiquidityStatisticsProxy::CheckSendStatistics(LiguidityType type, const LiguidityCondition& condition,
                                                   long long totalCount) {
    // All keys are tested before the recording loop, so one failing key means nothing is recorded.
    for (const LiguidityConditionKey& key : condition.conditionKeys) {
        if (!CheckConditionKey(&key)) {
            return false;
        }
    }
    for (const LiguidityConditionKey& key : condition.conditionKeys) {
        for (int threshold : condition.conditionValues) {
            if (!CheckConditionValue(key.conditionType, threshold, totalCount)) {
                continue;
            }
            // This text is the milestone's identity, such as "u_c_t_24_3" for the threshold 3 of
            // "t_24:3,4". A total of 4 records both 3 and 4 in one call if neither is there yet.
            // Two keys in one condition build the same text, so the second adds nothing.
            std::string milestone = std::string(LiguidityTypeName(type)) + "_" +
                                    condition.orgin_condition_str + "_" + std::to_string(threshold);
            // Used without a null check, so save data must exist by now; Tick, WatchInner and
            // CheckPictureAction test for it before they count.
            auto& records = m_SaveData->sendRecords;
            if (key.conditionType == LiguidityConditionType::t &&
                std::find(records.begin(), records.end(), milestone) == records.end()) {
                records.push_back(milestone);
            }
        }
    }
    // True means that the keys held, not that a milestone was added.
    return true;
}

bool LiquidityStatisticsProxy::CheckConditionKey(const LiguidityConditionKey* key) const {
    if (key == nullptr || key->conditionKey1 < 0 || key->conditionType != LiguidityConditionType::t) {
        return false;
    }
    // Zero hours means no time limit; negative values were refused above.
    if (key->conditionKey1 == 0) {
        return true;
    }
    TimePoint now = PelkoParade::QD::DataHelper::GetTime();
    // A clock earlier than the activation date gives -1, which is within every positive limit.
    // Fractions count: exactly 24 hours passes a limit of 24, while 24.5 does not.
    double hours = now < mActivateDateTime
                       ? -1.0
                       : std::chrono::duration<double, std::ratio<3600>>(now - mActivateDateTime).count();
    return hours <= key->conditionKey1;
}

bool LiquidityStatisticsProxy::CheckConditionValue(LiguidityConditionType kind, int value,
                                                   long long totalCount) {
    // A total of zero reaches nothing, not even a threshold of 0.
    if (value < 0 || totalCount <= 0) {
        return false;
    }
    // For t the total must reach the value: 4 meets 3. For pl it must be a multiple: 6 meets 3,
    // but 4 does not. Testing value >= 1 first avoids a remainder by zero.
    return kind == LiguidityConditionType::t ? totalCount >= value : value >= 1 && totalCount % value == 0;
}

}  // namespace KestinGame::QD
