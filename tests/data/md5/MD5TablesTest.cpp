/*
 * Checks the two tables behind file downloads: one holds MD5 values and decides whether a picture
 * or UI image must be fetched again, the other holds the addresses to fetch from. Server replies
 * fill the net side, finished downloads fill the local side, and the Check calls compare the two.
 * Local values and addresses survive a save and restart, while net values last for one run. The
 * final test reads the same tables through the loading layer.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "data/globals/PathDefine.h"
#include "data/manager/PicTextureDataSource.h"
#include "data/md5/MD5ConfigDataProxy.h"
#include "data/md5/NetAssetDataProxy.h"
#include "framework/core/crypto/MD5Helper.h"
#include "framework/loading/NetUrlDefine.h"
#include "tests/data/DataFixture.h"
#include "tests/support/LogCapture.h"

namespace DataTests {
namespace {

using KavoFramWork::Bytes;
using KavoFramWork::MD5Helper;
using KavoFramWork::PicMD5Type;

// Builds a reply with the two files the tables track. The address of the picture file follows from
// the name, so "p" gives "pics/p.JPIC"; an empty MD5 or thumbnail address stands for a value the
// reply did not carry.
TempData_GalleryPicture ReplyPicture(const std::string& name, const std::string& binMd5,
                                     const std::string& thumMd5,
                                     const std::string& thumUrl = "thumbs/t.jpg") {
    TempData_GalleryPicture picture;
    picture.picName = name;
    picture.picJpicBin = {binMd5, "pics/" + name + ".JPIC"};
    picture.picThumbnailMedium = {thumMd5, thumUrl};
    return picture;
}

std::string Upper(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char is required because toupper is undefined for negative values,
        // which a plain char may hold.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

class MD5TablesTest : public DataFixture {
protected:
    // Boots in the constructor, so every test body starts with loaded proxies. Tests that call
    // RestartRun() must boot again themselves.
    MD5TablesTest() { Boot(); }
    // Looks the proxy up on each call instead of storing a reference, so the accessor can be used
    // again after a restart and a new boot.
    MD5ConfigDataProxy& Tables() { return *Get<MD5ConfigDataProxy>(); }
    NetAssetDataProxy& Assets() { return *Get<NetAssetDataProxy>(); }

    const Bytes kFile = {1, 2, 3, 4};
    const Bytes kOtherFile = {9, 9};
    // Hex form; passing true instead gives base64. It is computed from kFile and must stay
    // declared after it, since members are initialised in declaration order.
    const std::string kFileHex = *MD5Helper::ComputeMD5FromBytes(kFile, false);
};

TEST_F(MD5TablesTest, PictureFileCheckDecisions) {
    struct Case {
        std::string name;
        const Bytes* downloaded;  // recorded before any reply named the picture
        std::optional<std::string> netMd5;
        bool update;
    };
    const std::string base64 = *MD5Helper::ComputeMD5FromBytes(kFile, true);
    // With no local value the file is fetched whether or not the net value is known. With a local
    // value, a missing net value means keep the file, but an empty one means fetch it. Equal
    // hashes match as hex in either case and as base64.
    for (const Case& c :
         {Case{"noLocalEntry", nullptr, kFileHex, true}, Case{"nothing", nullptr, std::nullopt, true},
          Case{"noNetEntry", &kFile, std::nullopt, false}, Case{"equal", &kFile, kFileHex, false},
          Case{"equalAsBase64", &kFile, base64, false}, Case{"equalUpperHex", &kFile, Upper(kFileHex), false},
          Case{"different", &kOtherFile, kFileHex, true}, Case{"netEmpty", &kFile, "", true}}) {
        // The download must be recorded before the reply. At this point no net value exists, so
        // the local value is computed from the bytes. In the reverse order the net value would be
        // copied, and the case "different" would wrongly look up to date.
        if (c.downloaded != nullptr) {
            Tables().OnPicUpdateSuccess(c.name, PicMD5Type::Image_Jpic, c.downloaded);
        }
        if (c.netMd5) {
            Tables().AddOrModifyPicMd5(ReplyPicture(c.name, *c.netMd5, ""));
        }
        EXPECT_EQ(Tables().CheckPicUpdate(c.name, PicMD5Type::Image_Jpic), c.update) << c.name;
    }
    EXPECT_FALSE(Tables().CheckPicUpdate("", PicMD5Type::Image_Jpic));
}

TEST_F(MD5TablesTest, ADownloadTakesTheNetValueAndEachFileOfAPictureKeepsItsOwn) {
    // Without a net value the hash comes from the bytes, and only the local side is written: the
    // net table stays empty, and the thumbnail of the same picture has no entry.
    Tables().OnPicUpdateSuccess("p", PicMD5Type::Image_Jpic, &kFile);
    EXPECT_EQ(Tables().GetNetPicMD5("p", PicMD5Type::Image_Jpic), std::nullopt);
    EXPECT_TRUE(Tables().HasLocalPicMD5("p", PicMD5Type::Image_Jpic));
    EXPECT_FALSE(Tables().HasLocalPicMD5("p", PicMD5Type::Icon_Medium));

    // A later reply with other values: both files are outdated; a thumbnail download fixes the
    // thumbnail only.
    Tables().AddOrModifyPicMd5(
        ReplyPicture("p", "b0000000000000000000000000000000", "c0000000000000000000000000000000"));
    EXPECT_TRUE(Tables().CheckPicUpdate("p", PicMD5Type::Image_Jpic));
    EXPECT_TRUE(Tables().CheckPicUpdate("p", PicMD5Type::Icon_Medium));
    // Null bytes are enough here because the reply above supplied a net value, which is copied to
    // the local side. Only the thumbnail becomes current; the picture file still needs its own
    // download.
    Tables().OnPicUpdateSuccess("p", PicMD5Type::Icon_Medium, nullptr);
    EXPECT_FALSE(Tables().CheckPicUpdate("p", PicMD5Type::Icon_Medium));
    EXPECT_TRUE(Tables().CheckPicUpdate("p", PicMD5Type::Image_Jpic));
    EXPECT_EQ(Tables().GetNetPicMD5("p", PicMD5Type::Icon_Medium), "c0000000000000000000000000000000");

    // Without a net value and without bytes nothing is recorded.
    Tables().OnPicUpdateSuccess("q", PicMD5Type::Image_Jpic, nullptr);
    EXPECT_TRUE(Tables().CheckPicUpdate("q", PicMD5Type::Image_Jpic));
}

TEST_F(MD5TablesTest, AfterARestartTheNetTableIsEmptyAndTheLocalOneKept) {
    Tables().AddOrModifyPicMd5(ReplyPicture("p", kFileHex, ""));
    Tables().OnPicUpdateSuccess("p", PicMD5Type::Image_Jpic, &kFile);
    // Without this save the restart would lose the local value. After the new boot the missing net
    // value means no update, and the next reply, with a different hash, makes the file outdated
    // again.
    SavePoint();
    RestartRun();
    Boot();
    EXPECT_TRUE(Tables().HasLocalPicMD5("p", PicMD5Type::Image_Jpic));
    EXPECT_FALSE(Tables().CheckPicUpdate("p", PicMD5Type::Image_Jpic));
    Tables().AddOrModifyPicMd5(ReplyPicture("p", "d0000000000000000000000000000000", ""));
    EXPECT_TRUE(Tables().CheckPicUpdate("p", PicMD5Type::Image_Jpic));
}

TEST_F(MD5TablesTest, UiImages) {
    TestSupport::LogCapture log;
    EXPECT_TRUE(Tables().CheckUiImageUpdate("icon"));
    Tables().OnUiImageUpdateSuccess("icon", &kFile);
    EXPECT_FALSE(Tables().CheckUiImageUpdate("icon"));
    Tables().AddOrModifyUiImageMd5("icon", "e0000000000000000000000000000000");
    EXPECT_TRUE(Tables().CheckUiImageUpdate("icon"));
    // The bytes do not hash to the announced value, yet the image counts as current afterwards:
    // once a net value is known, it is what gets recorded.
    Tables().OnUiImageUpdateSuccess("icon", &kFile);
    EXPECT_FALSE(Tables().CheckUiImageUpdate("icon"));
    EXPECT_EQ(Tables().GetNetUiImageMD5("icon"), "e0000000000000000000000000000000");

    // A missing name and a missing hash are each logged as an error and nothing is stored, so
    // "other" has no net value afterwards.
    Tables().AddOrModifyUiImageMd5("", "e0000000000000000000000000000000");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "nameID is null"));
    Tables().AddOrModifyUiImageMd5("other", "");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "md5 IsNullOrEmpty"));
    EXPECT_FALSE(Tables().GetNetUiImageMD5("other"));

    // A built-in image is recorded once and replaced only when asked.
    Tables().OnBuiltInUiImageMd5Changed("builtin", kFileHex, false);
    Tables().AddOrModifyUiImageMd5("builtin", kFileHex);
    EXPECT_FALSE(Tables().CheckUiImageUpdate("builtin"));
    // Without the replace flag the first hash stays, which still equals the net value. With the
    // flag, f000... is stored, differs from the net value, and the image is due for an update.
    Tables().OnBuiltInUiImageMd5Changed("builtin", "f0000000000000000000000000000000", false);
    EXPECT_FALSE(Tables().CheckUiImageUpdate("builtin"));
    Tables().OnBuiltInUiImageMd5Changed("builtin", "f0000000000000000000000000000000", true);
    EXPECT_TRUE(Tables().CheckUiImageUpdate("builtin"));
}

TEST_F(MD5TablesTest, AssetAddresses) {
    Assets().AddOrModifyPicAssetConfig(ReplyPicture("p", "", "", "thumbs/old.jpg"), true);
    ASSERT_TRUE(Assets().GetPicAssetConfig("p"));
    EXPECT_EQ(Assets().GetBinUrl("p"), "pics/p.JPIC");
    EXPECT_EQ(Assets().GetThumbnailMediumUrl("p"), "thumbs/old.jpg");

    // Without overwrite an entry stays; with it, a reply without a thumbnail clears the address.
    Assets().AddOrModifyPicAssetConfig(ReplyPicture("p", "", "", ""), false);
    EXPECT_EQ(Assets().GetThumbnailMediumUrl("p"), "thumbs/old.jpg");
    Assets().AddOrModifyPicAssetConfig(ReplyPicture("p", "", "", ""), true);
    // A cleared address is present but empty, so it compares equal to "". The unknown picture
    // below has no address at all, and callers can tell the two apart.
    EXPECT_EQ(Assets().GetThumbnailMediumUrl("p"), "");
    EXPECT_FALSE(Assets().GetPicAssetConfig(""));
    EXPECT_FALSE(Assets().GetBinUrl("unknown"));

    // A UI image address is never replaced by an empty one.
    DataHelper::AddOrModifyUiImage("icon", "icons/a.png");
    DataHelper::AddOrModifyUiImage("icon", "");
    EXPECT_EQ(DataHelper::GetUiImageUrl("icon"), "icons/a.png");
    DataHelper::AddOrModifyUiImage("icon", "icons/b.png");
    EXPECT_EQ(Assets().GetUiImageUrl("icon"), "icons/b.png");
    EXPECT_FALSE(DataHelper::GetUiImageUrl(""));

    SavePoint();
    RestartRun();
    Boot();
    EXPECT_EQ(Assets().GetBinUrl("p"), "pics/p.JPIC");
    EXPECT_EQ(Assets().GetUiImageUrl("icon"), "icons/b.png");
}

TEST_F(MD5TablesTest, TheLoadingLayerReadsTheTablesOnceConnected) {
    // The loading layer gets its addresses through this connection, so it must be made before the
    // URL is asked for.
    DataManager::ConnectLoaders();
    Assets().AddOrModifyPicAssetConfig(ReplyPicture("p", kFileHex, ""), true);
    std::optional<KavoFramWork::NetUrl> url = KavoFramWork::NetUrlDefine::GetJigsaw_JPIC_Url("p");
    ASSERT_TRUE(url);
    // Only the tail of the address is checked, because the server part in front of it does not
    // come from the table.
    EXPECT_NE(url->GetCurrentUrl().find("/pics/p.JPIC"), std::string::npos);

    PicTextureDataSource source;
    EXPECT_TRUE(source.CheckPicUpdate("p", PicMD5Type::Image_Jpic));
    Tables().AddOrModifyPicMd5(ReplyPicture("p", kFileHex, ""));
    // The bytes passed are those of another file, yet the picture counts as current: the adapter
    // forwards to the same table, which takes the known net value over the hash of the bytes.
    source.OnPicUpdateSuccess("p", PicMD5Type::Image_Jpic, kOtherFile);
    EXPECT_EQ(source.GetNetPicMD5("p", PicMD5Type::Image_Jpic), kFileHex);
    EXPECT_FALSE(source.CheckPicUpdate("p", PicMD5Type::Image_Jpic));
    // MD5 and address entries alone do not make the picture known as a record. The texture path is
    // then the one PathDefine gives for the name and type.
    EXPECT_FALSE(source.HasGenericPicData("p"));
    EXPECT_EQ(source.GetPicTexturePath("p", KavoFramWork::PicTextureType::Paint_Low, {}, {}, false),
              PathDefine::GetPicTexturePath("p", KavoFramWork::PicTextureType::Paint_Low));
}

}  // namespace
}  // namespace DataTests
