#pragma once

#include <memory>
#include <vector>

#include "data/content/BannerDataInfo.h"
#include "data/content/ContentDataProxy.h"
#include "data/manager/INetBannerDataProxy.h"
#include "engine/routine/Routine.h"
#include "framework/core/events/FinishLoadBannerConfigArgs.h"
#include "framework/core/kernel/Subscription.h"

namespace PelkoParade::QD {

// The gallery's top banners: this run's banner list when one has arrived, else the cached one,
// else the built-in banners. A routine asks the content server for the list and retries after
// failures; an arriving list makes sure that the pictures and the daily picture its banners
// point to are known. Main thread only.
class NetBannerDataProxy final : public ContentDataProxy, public INetBannerDataProxy {
public:
    static constexpr const char* kCacheName = "__NetBannerDataProxy";

    void Init() override;
    void Load() override;
    // Writes the banner cache when this run's list has banners.
    void WriteToFile() override;

    std::vector<std::shared_ptr<const NetBannerConfig>> GetNetBannerConfigList() const override;
    // Whether the request routine runs.
    bool bannerNetLoading() const { return *m_isRequesting; }

private:
    void StartRequest();
    Engine::Routine RequestBannerConfig();
    void OnFinishLoadBannerConfig(const std::shared_ptr<KestinGame::FinishLoadBannerConfigArgs>& args);
    void LookUpPictures() const;

    BannerDataInfo m_netDataInfo;
    std::unique_ptr<BannerDataInfo> m_localDataInfo;
    std::shared_ptr<bool> m_isRequesting = std::make_shared<bool>(false);
    KavoFramWork::Subscription m_ListSubscription;
    KavoFramWork::Subscription m_DaySubscription;
};

}  // namespace PelkoParade::QD
