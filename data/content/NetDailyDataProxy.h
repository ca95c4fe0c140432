#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/content/ContentDataProxy.h"
#include "data/content/DailyDataInfo.h"
#include "data/content/DailyPictureConfigSaveData.h"
#include "data/manager/INetDailyDataProxy.h"
#include "data/manager/NetLoadResponseType.h"
#include "framework/core/events/FinishLoadDailyPictureListArgs.h"
#include "framework/core/kernel/Subscription.h"

namespace PelkoParade::QD {

// The daily pictures, each with its own unlock day, paged backwards in month windows from
// today in the server's order (newest first), with an index by unlock date and the once-a-day
// decision whether the daily tab shows its red point. Two content caches let the last list and
// every picture show at once on the next start. Main thread only.
class NetDailyDataProxy final : public ContentDataProxy, public INetDailyDataProxy {
public:
    using Args = KestinGame::FinishLoadDailyPictureListArgs;
    using Callback = std::function<void(NetLoadResponseType)>;

    static constexpr const char* kListCacheName = "__NetDailyPictureListConfigJsonKey";
    static constexpr const char* kPictureCacheName = "__DailyPictureConfigJsonKey";

    void Init() override;
    void Load() override;
    // Writes the list cache (when this run's list has pictures) and the picture cache.
    void WriteToFile() override;

    // Refreshes the list from today back to the first day of the previous month.
    void LoadPictureListByPullDown(Callback onFinish);
    // Asks for the month window before the oldest picture held.
    void LoadPictureListByScrollUp(Callback onFinish);
    bool IsEnd() const { return m_isEnd; }
    bool IsLoading() const { return m_isLoading; }
    bool IsNeedRequestData() const { return m_isNeedRequestData; }
    // The first day of the month before the date's month.
    static DateTime GetEndDate(const DateTime& start);
    // Takes in a received page: its named pictures join the list (a refresh starts it anew) and the
    // list's dates follow its first and last picture; without a picture in the list they stay.
    void ApplyPage(const std::shared_ptr<Args>& args);

    std::shared_ptr<const IPicData> GetPicture(const std::string& picName) const override;
    // This run's list, else the cached one.
    std::vector<std::string> GetPictureList() const override;
    std::shared_ptr<const DailyPicture> GetDailyPictureByDayTime(const DateTime& date) const override;
    std::string GetPicNameByDt(const DateTime& date) const override;
    DateTimeRangeResult GetDateRange() const override;
    // Whether the date lies between the list's oldest and newest dates, both included.
    bool CheckDailyDataVisible(const DateTime& date) const override;

private:
    void Request(const DateTime& start, LoadType loadType, bool checkRedPoint, Callback onFinish);
    void CheckToSetRedPointStatus() const;
    const DailyDataInfo* ShownList() const;

    DailyDataInfo m_netDataInfo;
    std::unique_ptr<DailyDataInfo> m_localDataInfo;
    DailyPictureConfigSaveData m_picSaveData;
    std::unordered_map<std::string, std::shared_ptr<DailyPicture>> m_picDic;
    std::map<DateTime, std::shared_ptr<DailyPicture>> m_picDtDic;
    bool m_isEnd = false;
    bool m_isLoading = false;
    bool m_isNeedRequestData = true;
    KavoFramWork::Subscription m_DaySubscription;
};

}  // namespace PelkoParade::QD
