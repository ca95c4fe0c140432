#pragma once

#include <memory>

#include "framework/core/events/BuiltInBannerConfigChangeArgs.h"
#include "framework/core/events/FinishLoadBannerConfigArgs.h"
#include "framework/core/events/FinishLoadDailyPictureListArgs.h"
#include "framework/core/events/FinishLoadFeatureConfigArgs.h"
#include "framework/core/events/FinishLoadNetPictureDataListArgs.h"
#include "framework/core/events/FinishLoadPictureConfigArgs.h"
#include "framework/core/events/FinishLoadTargetFeatureConfigArgs.h"
#include "framework/core/kernel/SceneSingleton.h"

namespace PelkoParade::QD {

class TempData_FeatureConfig;

// Registers, for every finished content load, the download addresses of its pictures, theme
// images and banner images in the asset address table and the server's MD5 values in the net
// MD5 table, so that each can later be downloaded and checked. Made at start-up before the
// content proxies, so its handlers run first. Main thread only.
class NetListener final : public KavoFramWork::SceneSingleton<NetListener> {
protected:
    // Adds the address handler of every event, then the MD5 handler of every event.
    void OnInit() override;

private:
    template <class Args>
    using Shared = std::shared_ptr<Args>;

    void OnGalleryPage(const Shared<KestinGame::FinishLoadNetPictureDataListArgs>& args);
    void OnGalleryPageMd5(const Shared<KestinGame::FinishLoadNetPictureDataListArgs>& args);
    void OnDailyList(const Shared<KestinGame::FinishLoadDailyPictureListArgs>& args);
    void OnDailyListMd5(const Shared<KestinGame::FinishLoadDailyPictureListArgs>& args);
    void OnBannerList(const Shared<KestinGame::FinishLoadBannerConfigArgs>& args);
    void OnBannerListMd5(const Shared<KestinGame::FinishLoadBannerConfigArgs>& args);
    void OnPictureList(const Shared<KestinGame::FinishLoadPictureConfigArgs>& args);
    void OnPictureListMd5(const Shared<KestinGame::FinishLoadPictureConfigArgs>& args);
    void OnThemeList(const Shared<KestinGame::FinishLoadFeatureConfigArgs>& args);
    void OnThemeListMd5(const Shared<KestinGame::FinishLoadFeatureConfigArgs>& args);
    void OnTheme(const Shared<KestinGame::FinishLoadTargetFeatureConfigArgs>& args);
    void OnThemeMd5(const Shared<KestinGame::FinishLoadTargetFeatureConfigArgs>& args);
    void OnBuiltInBanners(const Shared<KestinGame::BuiltInBannerConfigChangeArgs>& args);
    void OnBuiltInBannersMd5(const Shared<KestinGame::BuiltInBannerConfigChangeArgs>& args);

    static void AddThemeAddresses(const TempData_FeatureConfig& theme);
    static void AddThemeMd5(const TempData_FeatureConfig& theme);
};

}  // namespace PelkoParade::QD
