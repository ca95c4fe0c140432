/*
 * Raises the net-load events by hand and checks what their listeners record. Instead of asking a
 * server, the tests build the event arguments themselves, once SetUp has booted the content. The
 * recorded addresses are read back through DataHelper, the checksums through MD5ConfigDataProxy,
 * and the saved asset table is looked for on disk. Results are read right after Invoke, without
 * stepping game time, so the tests rely on the listeners running inside that call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/md5/MD5ConfigDataProxy.h"
#include "data/md5/NetAssetDataProxy.h"
#include "data/net/TempData_GalleryItem.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "tests/data/support/ContentProxyFixture.h"

namespace ContentDataTests {
namespace {

using KestinGame::GameResponse;

class NetListenerTest : public ContentProxyFixture {
protected:
    void SetUp() override { BootContent(); }

    // The parameters take the address before the checksum, but the stored pairs are {md5,
    // address}. The thumbnail gets values of its own, so a mix-up with the full picture shows:
    // Picture("p", "pics/p.jpic", "pm") has the thumbnail {"pmt", "pics/p.jpic.jpg"}.
    static std::shared_ptr<TempData_GalleryPicture> Picture(const std::string& name, const std::string& bin,
                                                            const std::string& md5) {
        auto picture = std::make_shared<TempData_GalleryPicture>();
        picture->picName = name;
        picture->picJpicBin = {md5, bin};
        picture->picThumbnailMedium = {md5 + "t", bin + ".jpg"};
        return picture;
    }
    static void Page(std::vector<std::shared_ptr<TempData_GalleryItem>> items) {
        auto args = std::make_shared<KestinGame::FinishLoadNetPictureDataListArgs>();
        args->itemList = std::move(items);
        GameResponse::NetLoad::onFinishLoadNetPictureDataList.Invoke(args);
    }
    std::string AssetTableFile() { return Get<NetAssetDataProxy>()->GetFileSavePath(); }
};

TEST_F(NetListenerTest, AnEmptyPageRegistersAndWritesNothing) {
    Page({});
    EXPECT_FALSE(KavoFramWork::FileUtil::Exists(AssetTableFile()));
}

TEST_F(NetListenerTest, AThemeCardRegistersItsImagesByFileNameAndItsPicturesThenWritesTheTableOnce) {
    auto theme = std::make_shared<TempData_FeatureConfig>();
    theme->listPicPath = "covers/t1_list.jpg";
    theme->listPic = "t1_list";
    theme->listPicMd5 = "lm";
    theme->detailPicPath = "covers/t1_detail.jpg";
    theme->detailPic = "t1_detail";
    theme->detailPicMd5 = "dm";
    auto themePicture = std::make_shared<TempData_FeaturePicture>();
    themePicture->picName = "tp";
    themePicture->picJpicBin = {"tpm", "pics/tp.jpic"};
    theme->pics.push_back(themePicture);
    auto card = std::make_shared<TempData_GalleryItem>();
    card->type = 2;
    card->feature = theme;
    // The plain item keeps the default type and carries its picture directly, so one page covers
    // both ways a picture can arrive: in an item's own list and inside a theme.
    auto single = std::make_shared<TempData_GalleryItem>();
    single->pictures.push_back(Picture("p", "pics/p.jpic", "pm"));
    Page({single, card});

    // Covers are keyed by listPic and detailPic, not by their paths: "t1_list" leads to
    // "covers/t1_list.jpg".
    EXPECT_EQ(DataHelper::GetUiImageUrl("t1_list"), "covers/t1_list.jpg");
    EXPECT_EQ(DataHelper::GetUiImageUrl("t1_detail"), "covers/t1_detail.jpg");
    EXPECT_EQ(DataHelper::GetPicAssetConfig("tp")->binBinUrl, "pics/tp.jpic");
    EXPECT_EQ(DataHelper::GetPicAssetConfig("p")->thumbnailMediumUrl, "pics/p.jpic.jpg");
    auto* md5 = Get<MD5ConfigDataProxy>();
    EXPECT_EQ(md5->GetNetUiImageMD5("t1_list"), "lm");
    EXPECT_EQ(md5->GetNetPicMD5("tp", KavoFramWork::PicMD5Type::Image_Jpic), "tpm");
    EXPECT_EQ(md5->GetNetPicMD5("p", KavoFramWork::PicMD5Type::Icon_Medium), "pmt");
    // Commits the pending save now, so the file can be looked for without letting game time pass.
    KavoFramWork::SaveCommitter::Instance()->CommitNow();
    EXPECT_TRUE(KavoFramWork::FileUtil::Exists(AssetTableFile())) << "the gallery page writes the table";
}

TEST_F(NetListenerTest, APictureRegisteredAgainTakesTheNewAddressesEvenEmptyOnes) {
    auto args = std::make_shared<KestinGame::FinishLoadPictureConfigArgs>();
    args->picList.push_back(Picture("p", "pics/p.jpic", "m1"));
    GameResponse::NetLoad::onFinishLoadPictureConfig.Invoke(args);
    // The same name comes again with an empty address. The newer entry must win whole: if empty
    // values were skipped, the old "pics/p.jpic" would stay beside the new checksum "m2".
    args->picList = {Picture("p", "", "m2")};
    GameResponse::NetLoad::onFinishLoadPictureConfig.Invoke(args);
    EXPECT_EQ(DataHelper::GetPicAssetConfig("p")->binBinUrl, "");
    EXPECT_EQ(Get<MD5ConfigDataProxy>()->GetNetPicMD5("p", KavoFramWork::PicMD5Type::Image_Jpic), "m2");
}

TEST_F(NetListenerTest, DailyPicturesAreRegisteredLikeGalleryOnes) {
    auto args = std::make_shared<KestinGame::FinishLoadDailyPictureListArgs>();
    auto daily = std::make_shared<TempData_DailyPicture>();
    daily->picName = "d";
    daily->picJpicBin = {"dm", "pics/d.jpic"};
    args->picList.push_back(daily);
    GameResponse::NetLoad::onFinishLoadDailyPictureList.Invoke(args);
    // Null arguments must be tolerated and must leave the picture registered just before
    // untouched.
    GameResponse::NetLoad::onFinishLoadDailyPictureList.Invoke(nullptr);
    EXPECT_EQ(DataHelper::GetPicAssetConfig("d")->binBinUrl, "pics/d.jpic");
    EXPECT_EQ(Get<MD5ConfigDataProxy>()->GetNetPicMD5("d", KavoFramWork::PicMD5Type::Image_Jpic), "dm");
}

}  // namespace
}  // namespace ContentDataTests
