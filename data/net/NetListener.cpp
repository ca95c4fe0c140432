/*
 * Feeds finished content loads into DataHelper, which takes addresses and MD5 values through
 * separate calls. Seven hub events are each bound to a pair of handlers, one passing on addresses
 * and one passing on MD5 values from the same args. Gallery pages, theme lists and single themes
 * share the two theme helpers, so a theme is registered the same way whichever event brought it.
 * The class keeps no data of its own. Handlers ignore null args, but they dereference list entries
 * unchecked, so the lists must hold no null pointers.
 */
#include "data/net/NetListener.h"

#include "data/manager/DataHelper.h"
#include "data/md5/NetAssetDataProxy.h"
#include "data/net/TempData_BannerConfig.h"
#include "data/net/TempData_GalleryItem.h"
#include "framework/core/events/GameResponse.h"

namespace PelkoParade::QD {

using KestinGame::GameResponse;

// Each event is bound twice, and the second block repeats the first block's event order. A new
// content event needs an entry in both blocks, or its pictures get an address without an MD5 value
// or the reverse.
void NetListener::OnInit() {
    GameResponse::NetLoad::onFinishLoadNetPictureDataList.Add(this, &NetListener::OnGalleryPage);
    GameResponse::NetLoad::onFinishLoadDailyPictureList.Add(this, &NetListener::OnDailyList);
    GameResponse::NetLoad::onFinishLoadBannerConfig.Add(this, &NetListener::OnBannerList);
    GameResponse::NetLoad::onFinishLoadPictureConfig.Add(this, &NetListener::OnPictureList);
    GameResponse::NetLoad::onFinishLoadFeatureConfig.Add(this, &NetListener::OnThemeList);
    GameResponse::NetLoad::onFinishLoadTargetFeatureConfig.Add(this, &NetListener::OnTheme);
    GameResponse::Data::onBuiltInBannerConfigChanged.Add(this, &NetListener::OnBuiltInBanners);
    GameResponse::NetLoad::onFinishLoadNetPictureDataList.Add(this, &NetListener::OnGalleryPageMd5);
    GameResponse::NetLoad::onFinishLoadDailyPictureList.Add(this, &NetListener::OnDailyListMd5);
    GameResponse::NetLoad::onFinishLoadBannerConfig.Add(this, &NetListener::OnBannerListMd5);
    GameResponse::NetLoad::onFinishLoadPictureConfig.Add(this, &NetListener::OnPictureListMd5);
    GameResponse::NetLoad::onFinishLoadFeatureConfig.Add(this, &NetListener::OnThemeListMd5);
    GameResponse::NetLoad::onFinishLoadTargetFeatureConfig.Add(this, &NetListener::OnThemeMd5);
    GameResponse::Data::onBuiltInBannerConfigChanged.Add(this, &NetListener::OnBuiltInBannersMd5);
}

// The image name is the key and the path is the value stored under it. A theme without a detail or
// list image has an empty name, and skipping it keeps an entry with an empty key out of the table.
// The theme's pictures are registered even when both images are missing.
void NetListener::AddThemeAddresses(const TempData_FeatureConfig& theme) {
    if (!theme.detailPic.empty()) {
        DataHelper::AddOrModifyUiImage(theme.detailPic, theme.detailPicPath);
    }
    if (!theme.listPic.empty()) {
        DataHelper::AddOrModifyUiImage(theme.listPic, theme.listPicPath);
    }
    for (const auto& picture : theme.pics) {
        DataHelper::AddOrModifyPicAssetConfig(*picture, true);
    }
}

// Uses the same name checks as AddThemeAddresses, so an image gets an MD5 value under the same key
// that got its address. A change to the conditions in one helper belongs in the other too.
void NetListener::AddThemeMd5(const TempData_FeatureConfig& theme) {
    if (!theme.listPic.empty()) {
        DataHelper::AddOrModifyUiImageMd5(theme.listPic, theme.listPicMd5);
    }
    if (!theme.detailPic.empty()) {
        DataHelper::AddOrModifyUiImageMd5(theme.detailPic, theme.detailPicMd5);
    }
    for (const auto& picture : theme.pics) {
        DataHelper::AddOrModifyPicMd5(*picture);
    }
}

// An empty page returns early, which also skips the file write below, as nothing was added.
void NetListener::OnGalleryPage(const Shared<KestinGame::FinishLoadNetPictureDataListArgs>& args) {
    if (!args || args->itemList.empty()) {
        return;
    }
    for (const auto& item : args->itemList) {
        if (item->IsPictureType()) {
            for (const auto& picture : item->pictures) {
                // A gallery item is either a group of pictures or a theme. Items that are neither,
                // and type 2 items whose feature is null, are passed over without stopping the
                // loop.
                DataHelper::AddOrModifyPicAssetConfig(*picture, true);
            }
        } else if (item->type == 2 && item->feature) {
            AddThemeAddresses(*item->feature);
        }
    }
    // The write comes once after the loop, so a page of 20 items costs one write here, not 20. The
    // proxy is looked up on each call and may be null, in which case the addresses are still
    // handed over but no write is requested.
    if (auto* table = DataHelper::GetData<NetAssetDataProxy>()) {
        table->WriteToFile();
    }
}

// Sorts items by the same tests as OnGalleryPage, so both handlers cover the same pictures and
// themes. An empty page needs no early return because the loop simply does nothing.
void NetListener::OnGalleryPageMd5(const Shared<KestinGame::FinishLoadNetPictureDataListArgs>& args) {
    if (!args) {
        return;
    }
    for (const auto& item : args->itemList) {
        if (item->IsPictureType()) {
            for (const auto& picture : item->pictures) {
                DataHelper::AddOrModifyPicMd5(*picture);
            }
        } else if (item->type == 2 && item->feature) {
            AddThemeMd5(*item->feature);
        }
    }
}

// Makes no WriteToFile call of its own, unlike OnGalleryPage.
void NetListener::OnDailyList(const Shared<KestinGame::FinishLoadDailyPictureListArgs>& args) {
    if (!args) {
        return;
    }
    for (const auto& picture : args->picList) {
        DataHelper::AddOrModifyPicAssetConfig(*picture, true);
    }
}

void NetListener::OnDailyListMd5(const Shared<KestinGame::FinishLoadDailyPictureListArgs>& args) {
    if (!args) {
        return;
    }
    for (const auto& picture : args->picList) {
        DataHelper::AddOrModifyPicMd5(*picture);
    }
}

// Passes on the address unconditionally, so a loaded banner list can replace an address that a
// built-in banner registered earlier under the same picId.
void NetListener::OnBannerList(const Shared<KestinGame::FinishLoadBannerConfigArgs>& args) {
    if (!args) {
        return;
    }
    for (const auto& banner : args->tempBannerList) {
        DataHelper::AddOrModifyUiImage(banner->picId, banner->picUrl);
    }
}

void NetListener::OnBannerListMd5(const Shared<KestinGame::FinishLoadBannerConfigArgs>& args) {
    if (!args) {
        return;
    }
    for (const auto& banner : args->tempBannerList) {
        DataHelper::AddOrModifyUiImageMd5(banner->picId, banner->picMd5);
    }
}

void NetListener::OnPictureList(const Shared<KestinGame::FinishLoadPictureConfigArgs>& args) {
    if (!args) {
        return;
    }
    for (const auto& picture : args->picList) {
        DataHelper::AddOrModifyPicAssetConfig(*picture, true);
    }
}

void NetListener::OnPictureListMd5(const Shared<KestinGame::FinishLoadPictureConfigArgs>& args) {
    if (!args) {
        return;
    }
    for (const auto& picture : args->picList) {
        DataHelper::AddOrModifyPicMd5(*picture);
    }
}

void NetListener::OnThemeList(const Shared<KestinGame::FinishLoadFeatureConfigArgs>& args) {
    if (!args) {
        return;
    }
    for (const auto& theme : args->featureList) {
        AddThemeAddresses(*theme);
    }
}

void NetListener::OnThemeListMd5(const Shared<KestinGame::FinishLoadFeatureConfigArgs>& args) {
    if (!args) {
        return;
    }
    for (const auto& theme : args->featureList) {
        AddThemeMd5(*theme);
    }
}

// The args may arrive without a theme, so both pointers are tested before the dereference.
void NetListener::OnTheme(const Shared<KestinGame::FinishLoadTargetFeatureConfigArgs>& args) {
    if (args && args->featureConfig) {
        AddThemeAddresses(*args->featureConfig);
    }
}

void NetListener::OnThemeMd5(const Shared<KestinGame::FinishLoadTargetFeatureConfigArgs>& args) {
    if (args && args->featureConfig) {
        AddThemeMd5(*args->featureConfig);
    }
}

// Built-in banners only fill gaps. If a picId already has a non-empty address, for example from
// OnBannerList, that address stays and the built-in one is dropped.
void NetListener::OnBuiltInBanners(const Shared<KestinGame::BuiltInBannerConfigChangeArgs>& args) {
    if (!args) {
        return;
    }
    for (const auto& banner : args->tempBannerList) {
        std::optional<std::string> known = DataHelper::GetUiImageUrl(banner->picId);
        // No entry and an entry with an empty address both count as unknown, so either one is
        // filled from the built-in banner.
        if (!known || known->empty()) {
            DataHelper::AddOrModifyUiImage(banner->picId, banner->picUrl);
        }
    }
}

// Does not look at the known address first: the MD5 value is handed over even for a banner whose
// built-in address OnBuiltInBanners dropped.
void NetListener::OnBuiltInBannersMd5(const Shared<KestinGame::BuiltInBannerConfigChangeArgs>& args) {
    if (!args) {
        return;
    }
    for (const auto& banner : args->tempBannerList) {
        DataHelper::OnBuiltInUiImageMd5Changed(banner->picId, banner->picMd5, false);
    }
}

}  // namespace PelkoParade::QD
