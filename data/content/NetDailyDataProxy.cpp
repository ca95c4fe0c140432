/*
 * Keeps the daily pictures, loaded page by page: a pull-down starts over from today, and a scroll
 * goes on below the oldest date held. Both pass through Request, whose answer is merged into this
 * run's name list and into the shared picture records, which can be found by name or by unlock
 * date. The getters for the list and its dates use this run's list once it has names, else the
 * cached one. One loading flag keeps the two kinds of request from overlapping.
 */
#include "data/content/NetDailyDataProxy.h"

#include "data/content/ContentCache.h"
#include "data/globals/GlobalData.h"
#include "data/globals/PathDefine.h"
#include "data/manager/DataHelper.h"
#include "data/net/NetHelper.h"
#include "engine/log/Log.h"
#include "framework/core/events/GameResponse.h"

namespace PelkoParade::QD {

using KestinGame::GameResponse;

namespace {

// The time of day is cut off so that the value can be compared with other days and used as a key
// of the date map.
DateTime Today() {
    return DateTime::FromTimePoint(DataHelper::GetDate()).Date();
}

}  // namespace

void NetDailyDataProxy::Init() {
    ContentDataProxy::Init();
    m_DaySubscription = GameResponse::Common::onEnterTomorrow.Subscribe(WhileAlive([this](const auto&) {
        // The new day only marks the list as outdated and hides the red point; no request starts
        // here.
        m_isNeedRequestData = true;
        GlobalData::SetCanShowDailyRedPoint(false);
    }));
}

void NetDailyDataProxy::Load() {
    m_localDataInfo = ContentCache::Read<DailyDataInfo>(PathDefine::GetNewConfigSavePath(kListCacheName));
    if (m_localDataInfo) {
        m_localDataInfo->DoCheck();
    }
    auto record =
        ContentCache::Read<DailyPictureConfigSaveData>(PathDefine::GetNewConfigSavePath(kPictureCacheName));
    m_picSaveData = record ? std::move(*record) : DailyPictureConfigSaveData();
    m_picDic.clear();
    m_picDtDic.clear();
    for (const std::shared_ptr<DailyPicture>& picture : m_picSaveData.picList) {
        if (picture) {
            // The first record of a name or date stays here, whereas a page applied later replaces
            // the entry of its date.
            m_picDic.try_emplace(picture->GetPicNameID(), picture);
            m_picDtDic.try_emplace(picture->GetUnlockDate(), picture);
        }
    }
    m_isDone = true;
}

void NetDailyDataProxy::WriteToFile() {
    // An empty list is not written, so the cached list of an earlier run is kept when no page has
    // arrived.
    if (!m_netDataInfo.picList.empty()) {
        ContentCache::Write(PathDefine::GetNewConfigSavePath(kListCacheName), m_netDataInfo);
    }
    ContentCache::Write(PathDefine::GetNewConfigSavePath(kPictureCacheName), m_picSaveData);
}

// The first day of the month before the start, as pages run backwards in time: 15 March gives 1
// February, and 10 January 2024 gives 1 December 2023.
DateTime NetDailyDataProxy::GetEndDate(const DateTime& start) {
    int year = start.Month() == 1 ? start.Year() - 1 : start.Year();
    int month = start.Month() == 1 ? 12 : start.Month() - 1;
    return DateTime::Make(year, month, 1).value_or(start.Date());
}

void NetDailyDataProxy::LoadPictureListByPullDown(Callback onFinish) {
    if (m_isLoading) {
        onFinish(NetLoadResponseType::Loading);
        return;
    }
    // A refresh begins a new list, so an end reached by the old one no longer counts.
    m_isEnd = false;
    Request(Today(), LoadType::RefreshAll, true, std::move(onFinish));
}

void NetDailyDataProxy::LoadPictureListByScrollUp(Callback onFinish) {
    if (m_netDataInfo.picList.empty() || m_isLoading || m_isEnd) {
        // The missing list is reported first: without one from this run there is no end date to go
        // on from, even while the cached list is shown.
        onFinish(m_netDataInfo.picList.empty() ? NetLoadResponseType::DataIsUnload
                 : m_isLoading                 ? NetLoadResponseType::Loading
                                               : NetLoadResponseType::DataIsEnd);
        return;
    }
    // An end date of 1 February asks for 31 January back to 1 December.
    Request(m_netDataInfo.endDate.Date().AddDays(-1), LoadType::Add, false, std::move(onFinish));
}

void NetDailyDataProxy::Request(const DateTime& start, LoadType loadType, bool checkRedPoint,
                                Callback onFinish) {
    // Set before sending, so that an answer arriving during the call cannot leave the flag set.
    m_isLoading = true;
    NetHelper::RequestDailyPictureList(
        start, GetEndDate(start), loadType,
        WhileAlive([this, checkRedPoint, onFinish](NetLoadResponseType code, std::shared_ptr<Args> args) {
            // The flag falls first so that the callback may ask for the next page. The page is
            // applied before listeners and callback run, so they read the new list. After a
            // failure without a reply they still run, with null arguments.
            m_isLoading = false;
            ApplyPage(args);
            if (checkRedPoint) {
                CheckToSetRedPointStatus();
            }
            GameResponse::NetLoad::onFinishLoadDailyPictureList.Invoke(args);
            onFinish(code);
            GameResponse::NetLoad::onAfterFinishLoadDailyPictureList.Invoke(args);
        }));
}

void NetDailyDataProxy::ApplyPage(const std::shared_ptr<Args>& args) {
    Engine::Log::Info("----> 刷新daily");
    if (!args) {
        return;
    }
    // Even an empty page tells whether the end is reached, but it leaves the list and the refresh
    // mark as they were.
    m_isEnd = args->isEnd;
    if (args->picList.empty()) {
        return;
    }
    if (args->loadType == LoadType::RefreshAll) {
        m_isNeedRequestData = false;
        m_netDataInfo.picList.clear();
    }
    for (const std::shared_ptr<TempData_DailyPicture>& reply : args->picList) {
        if (reply->picName.empty()) {
            Engine::Log::Warning("NetDailyDataProxy => __OnFinishLoadDailyPictureList, picName is null");
            continue;
        }
        // A known record is updated in place, so the save list and others holding it see the new
        // data. A new one is also added to the save list.
        std::shared_ptr<DailyPicture>& picture = m_picDic[reply->picName];
        if (picture) {
            picture->Copy(*reply);
        } else {
            picture = std::make_shared<DailyPicture>(*reply);
            m_picSaveData.SavePicture(picture);
        }
        m_picDtDic[reply->picUnlockDate] = picture;
        m_netDataInfo.picList.push_back(reply->picName);
    }
    auto dateOf = [this](const std::string& name, DateTime& into) {
        if (auto found = m_picDic.find(name); found != m_picDic.end()) {
            into = found->second->GetUnlockDate();
        }
    };
    // Still empty when a refresh brought only unnamed pictures; front and back below need at least
    // one name.
    if (m_netDataInfo.picList.empty()) {
        return;
    }
    dateOf(m_netDataInfo.picList.front(), m_netDataInfo.startDate);
    dateOf(m_netDataInfo.picList.back(), m_netDataInfo.endDate);
}

void NetDailyDataProxy::CheckToSetRedPointStatus() const {
    DateTime today = Today();
    // Once raised, the point is not raised again on the same day, and the flag stays as it is, so
    // a refresh does not bring back a point already hidden.
    if (GlobalData::LastShowDailyRedPointDate().Date() == today) {
        return;
    }
    if (GetDailyPictureByDayTime(today)) {
        GlobalData::SetLastShowDailyRedPointDate(today);
        GlobalData::SetCanShowDailyRedPoint(true);
    } else {
        GlobalData::SetCanShowDailyRedPoint(false);
    }
}

// The result points into this proxy's own data, which a later page or load changes, so it is meant
// for use at once.
const DailyDataInfo* NetDailyDataProxy::ShownList() const {
    if (!m_netDataInfo.picList.empty()) {
        return &m_netDataInfo;
    }
    return m_localDataInfo && !m_localDataInfo->picList.empty() ? m_localDataInfo.get() : nullptr;
}

std::shared_ptr<const IPicData> NetDailyDataProxy::GetPicture(const std::string& picName) const {
    auto found = m_picDic.find(picName);
    return found != m_picDic.end() ? found->second : nullptr;
}

std::vector<std::string> NetDailyDataProxy::GetPictureList() const {
    const DailyDataInfo* list = ShownList();
    return list ? list->picList : std::vector<std::string>{};
}

std::shared_ptr<const DailyPicture> NetDailyDataProxy::GetDailyPictureByDayTime(const DateTime& date) const {
    auto found = m_picDtDic.find(date);
    return found != m_picDtDic.end() ? found->second : nullptr;
}

std::string NetDailyDataProxy::GetPicNameByDt(const DateTime& date) const {
    std::shared_ptr<const DailyPicture> picture = GetDailyPictureByDayTime(date);
    return picture ? picture->GetPicNameID() : std::string();
}

DateTimeRangeResult NetDailyDataProxy::GetDateRange() const {
    DateTimeRangeResult range;
    if (const DailyDataInfo* list = ShownList()) {
        range.beginDt = list->startDate;
        range.endDt = list->endDate;
        // Comparing addresses tells which of the two lists was chosen, so exactly one of the flags
        // is set; without a list both keep their defaults.
        range.haveNetData = list == &m_netDataInfo;
        range.haveLocalData = !range.haveNetData;
    }
    return range;
}

bool NetDailyDataProxy::CheckDailyDataVisible(const DateTime& date) const {
    const DailyDataInfo* list = ShownList();
    // The start date is the newest and the end date the oldest: from 15 March down to 1 February,
    // 20 February is visible and 31 January is not.
    return list != nullptr && date.Date() >= list->endDate.Date() && date.Date() <= list->startDate;
}

}  // namespace PelkoParade::QD
