/*
 * Supplies the top banners from the best source at hand and keeps this run's list up to date. Load
 * reads the built-in and cached lists, then starts the request routine; a new day starts it again.
 * The reply arrives through the banner event, not through the routine, and replaces this run's
 * list. After that, the pictures which the banners point to are looked up and requested if
 * unknown.
 */
#include "data/content/NetBannerDataProxy.h"

#include <string>

#include "data/content/BuiltInBannerManager.h"
#include "data/content/ContentCache.h"
#include "data/globals/PathDefine.h"
#include "data/manager/DataHelper.h"
#include "data/manager/RetriedRequest.h"
#include "data/net/NetConfigDataLoadHelper.h"
#include "data/net/NetHelper.h"
#include "engine/log/Log.h"
#include "framework/core/crypto/SConfig.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/kernel/RoutineController.h"

namespace PelkoParade::QD {

using KestinGame::GameResponse;

void NetBannerDataProxy::Init() {
    ContentDataProxy::Init();
    m_ListSubscription = GameResponse::NetLoad::onFinishLoadBannerConfig.Subscribe(
        WhileAlive([this](const auto& args) { OnFinishLoadBannerConfig(args); }));
    m_DaySubscription =
        GameResponse::Common::onEnterTomorrow.Subscribe(WhileAlive([this](const auto&) { StartRequest(); }));
}

void NetBannerDataProxy::Load() {
    // Read first, so that there are banners to show even without a cache and before an answer
    // arrives.
    BuiltInBannerManager::Instance()->LoadFromFile();
    m_localDataInfo = ContentCache::ReadEncrypted<BannerDataInfo>(
        PathDefine::GetNewConfigSavePath(kCacheName), KavoFramWork::SConfig::StringEncryptionKey());
    if (m_localDataInfo) {
        m_localDataInfo->DoCheck();
    }
    StartRequest();
    m_isDone = true;
}

void NetBannerDataProxy::WriteToFile() {
    // Without banners from this run nothing is written, so the cache of an earlier run survives a
    // start without a connection.
    if (!m_netDataInfo.configList.empty()) {
        ContentCache::WriteEncrypted(PathDefine::GetNewConfigSavePath(kCacheName), m_netDataInfo,
                                     KavoFramWork::SConfig::StringEncryptionKey());
    }
}

std::vector<std::shared_ptr<const NetBannerConfig>> NetBannerDataProxy::GetNetBannerConfigList() const {
    const std::vector<std::shared_ptr<NetBannerConfig>>* list =
        &BuiltInBannerManager::Instance()->GetBuiltInConfigs();
    // The first list with entries wins. The lists are never merged, so one banner from the server
    // is enough to hide all cached and built-in ones.
    if (!m_netDataInfo.configList.empty()) {
        list = &m_netDataInfo.configList;
    } else if (m_localDataInfo && !m_localDataInfo->configList.empty()) {
        list = &m_localDataInfo->configList;
    }
    std::vector<std::shared_ptr<const NetBannerConfig>> banners;
    for (const std::shared_ptr<NetBannerConfig>& banner : *list) {
        if (banner) {
            banners.push_back(banner);
        }
    }
    return banners;
}

void NetBannerDataProxy::StartRequest() {
    // A new day may come while the routine is still retrying; the shared flag keeps a second one
    // from starting beside it.
    if (!*m_isRequesting) {
        KavoFramWork::RoutineController::DoRoutine(RequestBannerConfig());
    }
}

Engine::Routine NetBannerDataProxy::RequestBannerConfig() {
    return RetriedRequest::Run(
        "Banner", [](RetriedRequest::Answer answer) { NetHelper::RequestBannerConfig(std::move(answer)); },
        m_isRequesting);
}

void NetBannerDataProxy::OnFinishLoadBannerConfig(
    const std::shared_ptr<KestinGame::FinishLoadBannerConfigArgs>& args) {
    // A missing or empty reply keeps the banners already held. A reply with entries clears them
    // first, even if none of its types turns out to be known, in which case the getter falls back
    // to the cached or built-in list.
    if (args && !args->tempBannerList.empty()) {
        m_netDataInfo.configList.clear();
        for (const std::shared_ptr<TempData_BannerConfig>& reply : args->tempBannerList) {
            if (std::shared_ptr<NetBannerConfig> banner = NetBannerConfig::CreateNetBannerConfig(*reply)) {
                m_netDataInfo.configList.push_back(std::move(banner));
            }
        }
    }
    LookUpPictures();
}

void NetBannerDataProxy::LookUpPictures() const {
    std::vector<std::string> missing;
    bool dailyChecked = false;
    for (const std::shared_ptr<NetBannerConfig>& banner : m_netDataInfo.configList) {
        if (banner->bannerType() == NetBannerType::picture) {
            // For an action "abc|x" the id is "abc". An action without a usable part gives an
            // empty id and is skipped.
            std::string picId = NetBannerConfig::ParseActionStr(banner->action()).value_or(std::string());
            if (!picId.empty() && !DataHelper::GetGenericPicData(picId)) {
                missing.push_back(picId);
            }
        } else if (banner->bannerType() == NetBannerType::daily && !dailyChecked) {
            // Every daily banner leads to today's picture, so one check per list is enough,
            // however many such banners it has.
            dailyChecked = true;
            if (!DataHelper::GetDailyPictureByDayTime(
                    DateTime::FromTimePoint(DataHelper::GetDate()).Date())) {
                NetConfigDataLoadHelper::LoadDailyPictureListByPullDown([](NetLoadResponseType) {});
            }
        }
    }
    if (!missing.empty()) {
        // The answer is ignored here because the backup picture proxy stores it when the picture
        // event is raised.
        NetHelper::RequestMultiPictureConfig(missing, [](NetLoadResponseType, auto) {});
    }
}

}  // namespace PelkoParade::QD
