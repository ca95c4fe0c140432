/*
 * Boots the game's content with a banner list of the test's own, then feeds banner and picture
 * replies in through the GameResponse events or a local test server. Built-in banners are read
 * while the content boots, so a banner test writes its resources first and boots afterwards.
 * Server replies can also be invoked by hand as finished-load events, which lets a test choose
 * their exact fields. What must outlive a run goes through SavePoint, RestartRun and a second
 * boot. The backup tests follow a picture reply into the store that finds pictures by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/globals/GlobalConst.h"
#include "data/globals/PathDefine.h"
#include "data/net/TempData_BannerConfig.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/FileUtil.h"
#include "tests/data/support/ContentProxyFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace ContentDataTests {
namespace {

using KestinGame::GameResponse;

// Built-in resources of the test's own: a banner list and the images it names.
class BuiltInResources {
public:
    // Cases fill the fields in this order, so {"daily", "a", ""} is a daily banner with picture id
    // a and no action. With image set to false the list still names the picture, but no image file
    // is written for it.
    struct Banner {
        std::string type;
        std::string picId;
        std::string action;
        bool image = true;
    };

    // Has to run before BootWithResources, as the list is read during the boot. Ids count up from
    // 1 in the order given, so file order and id order agree.
    void Write(const std::vector<Banner>& banners) {
        std::filesystem::path folder = m_Folder.Path() / "Builtin" / "bannerConfig";
        std::filesystem::create_directories(folder / "ImageIcons");
        KavoFramWork::JsonData config = KavoFramWork::JsonData::array();
        int id = 1;
        for (const Banner& banner : banners) {
            config.push_back({{"id", id++},
                              {"action", banner.action},
                              {"bannerType", banner.type},
                              {"titleKey", "title_" + banner.picId},
                              {"descKey", ""},
                              {"picId", banner.picId},
                              {"picUrl", "banners/" + banner.picId + ".jpg"},
                              {"picMd5", "0123456789abcdef0123456789abcdef"},
                              {"buttonKey", ""},
                              {"buttonColor", "#FFFFFF"}});
            if (banner.image) {
                // The contents are nine characters plus the picture id, so banner "a" gets "image
                // of a", 10 bytes, a size checked later. The stream is a temporary and closes at
                // the end of the statement, which puts the file on disk before the boot.
                std::ofstream(folder / "ImageIcons" / (banner.picId + ".bytes"))
                    << "image of " << banner.picId;
            }
        }
        std::ofstream(folder / "config.json") << config.dump();
    }
    std::string Path() const { return m_Folder.Path().string(); }

private:
    TestSupport::TempFolder m_Folder;
};

class BannerTest : public ContentProxyFixture {
protected:
    // Starts the server but does not boot, unlike the backup fixture below, so that a test can
    // still write its resources.
    void SetUp() override { ASSERT_TRUE(StartServer()); }
    // The folder setting must be in place before the boot reads it. A test that restarts calls
    // this again instead of BootContent, so the second run finds the same built-in list.
    void BootWithResources() {
        GetRuntime().GetSettings().Set("resources-dir", resources.Path());
        BootContent();
    }
    // Gives the ids in the order the proxy holds them, which differs from file order for built-in
    // banners.
    std::vector<std::string> BannerIds() {
        std::vector<std::string> ids;
        for (const auto& banner : Banners().GetNetBannerConfigList()) {
            ids.push_back(banner->picId());
        }
        return ids;
    }

    BuiltInResources resources;
};

// Of six entries a, c and e survive. "Picture" fails on its capital letter, d has no image file,
// and "../f" is dropped although its image exists: the path ImageIcons/../f.bytes lands in
// bannerConfig. The event lists the survivors as a, c, e while the proxy holds them as e, c, a.
TEST_F(BannerTest, BuiltInBannersWithTheirImagesAreKeptInReverseAndAnnouncedInFileOrder) {
    resources.Write({{"daily", "a", ""},
                     {"Picture", "b", "p1"},
                     {"show", "c", ""},
                     {"collection", "d", "theme_blooms", false},
                     {"picture", "e", "p1|x"},
                     {"show", "../f", ""}});
    std::vector<std::string> announced;
    // Subscribed before the boot because the built-in list is announced during it; a later
    // subscription would record nothing.
    auto changed = GameResponse::Data::onBuiltInBannerConfigChanged.Subscribe([&](const auto& args) {
        for (const auto& banner : args->tempBannerList) {
            announced.push_back(banner->picId);
        }
    });
    TestSupport::LogCapture log;
    BootWithResources();
    EXPECT_EQ(BannerIds(), (std::vector<std::string>{"e", "c", "a"}));
    EXPECT_EQ(announced, (std::vector<std::string>{"a", "c", "e"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "bannerType parse fail Picture"));
    std::optional<std::string> image =
        PathDefine::GetPicTexturePath("a", KavoFramWork::PicTextureType::NetImageIcon);
    ASSERT_TRUE(image);
    // An unreadable file becomes an empty byte list here, so it fails as size 0 against 10 instead
    // of dereferencing an empty optional.
    EXPECT_EQ(KavoFramWork::FileUtil::ReadAllBytes(*image).value_or(KavoFramWork::Bytes{}).size(), 10u);
    EXPECT_EQ(DataHelper::GetUiImageUrl("a"), "banners/a.jpg") << "the listener took the built-in address";
    // Index 0 is e, the last survivor in the file, whose lower-case "picture" is the accepted
    // spelling.
    EXPECT_EQ(Banners().GetNetBannerConfigList()[0]->bannerType(), NetBannerType::picture);
    EXPECT_TRUE(Banners().bannerNetLoading()) << "the banner request never answers";
}

// Write is not called, so the resources folder exists but holds no config.json. That must give an
// empty list and no event at all, not an event with an empty list.
TEST_F(BannerTest, WithoutABuiltInListThereAreNoBanners) {
    int announcements = 0;
    auto changed =
        GameResponse::Data::onBuiltInBannerConfigChanged.Subscribe([&](const auto&) { ++announcements; });
    BootWithResources();
    EXPECT_TRUE(Banners().GetNetBannerConfigList().empty());
    EXPECT_EQ(announcements, 0);
}

// The built-in list would register "banners/a.jpg" for the same picture on the second boot. The
// server's address has to be saved before the restart, or the second run would have nothing to
// prefer over the built-in one.
TEST_F(BannerTest, AnAddressTheServerGaveIsNotReplacedByABuiltInOne) {
    resources.Write({{"show", "a", ""}});
    BootWithResources();
    DataHelper::AddOrModifyUiImage("a", "server/a.jpg");
    SavePoint();
    RestartRun();
    BootWithResources();
    EXPECT_EQ(DataHelper::GetUiImageUrl("a"), "server/a.jpg");
}

// The reply replaces the built-in banner "a" and, unlike a built-in list, keeps its arrival order.
// The unknown type "nonsense" is dropped without costing the other two.
TEST_F(BannerTest, AnArrivingBannerListFetchesItsUnknownPicturesAndTodaysDailyList) {
    resources.Write({{"show", "a", ""}});
    BootWithResources();
    auto args = std::make_shared<KestinGame::FinishLoadBannerConfigArgs>();
    auto banner = [&](const std::string& type, const std::string& action) {
        auto reply = std::make_shared<TempData_BannerConfig>();
        reply->bannerType = type;
        reply->action = action;
        reply->picId = "net_" + type;
        args->tempBannerList.push_back(reply);
    };
    // The part of the action before the bar is the picture's name, so the request below asks for
    // items=art_quilt_01 without "|extra".
    banner("picture", "art_quilt_01|extra");
    banner("daily", "");
    banner("nonsense", "");
    GameResponse::NetLoad::onFinishLoadBannerConfig.Invoke(args);
    EXPECT_EQ(BannerIds(), (std::vector<std::string>{"net_picture", "net_daily"}));
    // The picture is fetched by a request of its own after the event returns, hence the stepping
    // until the backup has it.
    ASSERT_TRUE(StepUntil([&] { return Backup().GetPictureData("art_quilt_01") != nullptr; }));
    EXPECT_EQ(Server().Bodies("gItem").size(), 1u);
    EXPECT_NE(Server().Bodies("gItem")[0].find("&items=art_quilt_01"), std::string::npos);
    ASSERT_TRUE(StepUntil([&] { return !Daily().GetPictureList().empty(); }));

    // The built-in list still names "a" on the next boot, so seeing the two net banners shows that
    // the cached list takes precedence over it.
    SavePoint();
    RestartRun();
    BootWithResources();
    EXPECT_EQ(BannerIds(), (std::vector<std::string>{"net_picture", "net_daily"})) << "from the banner cache";
}

class BackupPictureTest : public ContentProxyFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServer());
        BootContent();
    }
    // Raises the finished-load event directly, so the listeners run as for a server reply but no
    // request is made. Each pair is a picture name and its class ids.
    static void Answer(std::vector<std::pair<std::string, std::vector<int>>> pictures) {
        auto args = std::make_shared<KestinGame::FinishLoadPictureConfigArgs>();
        for (auto& [name, classes] : pictures) {
            auto reply = std::make_shared<TempData_GalleryPicture>();
            reply->picName = name;
            // An empty list leaves the reply's field as it was constructed, so the case "none"
            // stands for a reply that brought no class ids.
            if (!classes.empty()) {
                reply->picClassIdList = classes;
            }
            args->picList.push_back(reply);
        }
        GameResponse::NetLoad::onFinishLoadPictureConfig.Invoke(args);
    }
};

// The daily class decides first, then the theme class, and the rest is gallery. "both" lists theme
// before daily and still counts as Daily, so the order of the ids does not matter. A picture
// without a name is not stored.
TEST_F(BackupPictureTest, AnsweredPicturesAreSortedByTheirClassIds) {
    const int daily = GlobalConst::kDailyPicClass;
    const int theme = GlobalConst::kPicClassId_Feature;
    Answer({{"d", {3, daily}},
            {"t", {theme}},
            {"both", {theme, daily}},
            {"g", {3}},
            {"none", {}},
            {"", {daily}}});
    struct Case {
        const char* name;
        PicDataType type;
    };
    const Case cases[] = {{"d", PicDataType::Daily},
                          {"t", PicDataType::Feature},
                          {"both", PicDataType::Daily},
                          {"g", PicDataType::Gallery},
                          {"none", PicDataType::Gallery}};
    for (const Case& c : cases) {
        auto picture = Backup().GetPictureData(c.name);
        ASSERT_NE(picture, nullptr) << c.name;
        EXPECT_EQ(picture->GetPicDataType(), c.type) << c.name;
    }
    EXPECT_EQ(Backup().GetPictureData(""), nullptr);

    // The first answer filed g under class 3, as Gallery. A later answer with the theme class must
    // not change what the lookup by name returns.
    Answer({{"g", {theme}}});
    EXPECT_EQ(Backup().GetPictureData("g")->GetPicDataType(), PicDataType::Gallery)
        << "the gallery record first";
}

// An empty answer must not create the cache file. Of two requests made back to back, the second is
// refused on the spot and sends nothing, so the server sees one body.
TEST_F(BackupPictureTest, ARequestAtATimeAndAnEmptyAnswerWritesNothing) {
    std::string cache = PathDefine::GetNewConfigSavePath(NetBackupPictureDataProxy::kCacheName);
    Answer({});
    EXPECT_FALSE(KavoFramWork::FileUtil::Exists(cache));

    std::vector<Code> answers;
    Backup().RequestMultiPictureConfig({"art_quilt_01", "unknown"}, [&](Code code, const auto& args) {
        // The code is recorded before the assertion, because a failed ASSERT leaves just this
        // lambda; the wait for two answers below can still end.
        answers.push_back(code);
        ASSERT_NE(args, nullptr);
        // Two names were asked for, but the reply holds one picture: "unknown" is left out and
        // does not fail the request.
        EXPECT_EQ(args->picList.size(), 1u);
    });
    Backup().RequestMultiPictureConfig({"art_truchet_01"},
                                       [&](Code code, const auto&) { answers.push_back(code); });
    // Only the refusal has arrived at this point. The first request answers while the test steps,
    // so its Success comes second although it was made first.
    EXPECT_EQ(answers, (std::vector<Code>{Code::Loading}));
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers.back(), Code::Success);
    EXPECT_EQ(Server().Bodies("gItem").size(), 1u);
    // No SavePoint has run in this test, so the file can only come from storing the answer.
    EXPECT_TRUE(KavoFramWork::FileUtil::Exists(cache)) << "written as soon as an answer is stored";
    EXPECT_NE(DataHelper::GetGenericPicData("art_quilt_01"), nullptr) << "the facade asks the backup last";
}

}  // namespace
}  // namespace ContentDataTests
