/*
 * Checks the parsing and keeping of the notification schedule, the updates of the notification
 * setting, and the unpacking and loading of ending frames. Schedules and settings are driven by
 * invoking the game's events, which act on shared state that the fixtures reset afterwards. Frame
 * data goes from a blob built in memory to numbered files in two folders, and the load tests put a
 * scripted download in front of that path. Unpacking runs outside the main thread there, so those
 * tests wait for it before they look at the files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ThreadPool.h"
#include "engine/time/Time.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/kernel/GameSystem.h"
#include "framework/core/kernel/MainLoop.h"
#include "framework/core/persistence/FileUtil.h"
#include "services/bridge/NotificationCenter.h"
#include "services/bridge/NotificationSysSettingStatusManager.h"
#include "services/export/EndingFrameHelper.h"
#include "services/export/EndingFrameLoader.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using KestinGame::EndingFrameHelper;
using KestinGame::VideoFrameSizeType;
using Notification::NotificationCenter;
using Notification::NotifInfo;

// A bar starts the next day, counted from 0, and within a day every three comma-separated fields
// are hour, title and a third text. A group without a readable hour or without all three fields is
// dropped, but its day still counts: in 8,t1|9,t2,c2 the first day yields nothing and the second
// entry keeps day 1.
TEST(NotificationSchedule, ParseCases) {
    struct Expected {
        int day;
        int hour;
        std::string title;
    };
    struct Case {
        const char* text;
        std::vector<Expected> entries;
    };
    const std::vector<Case> cases = {
        {"8,t1,c1", {{0, 8, "t1"}}},      {"x,t1,c1,8,t2,c2", {{0, 8, "t2"}}},
        {"8,t1|9,t2,c2", {{1, 9, "t2"}}}, {"9,a,b,20,c,d|10,e,f", {{0, 9, "a"}, {0, 20, "c"}, {1, 10, "e"}}},
        {"|7,a,b", {{1, 7, "a"}}},
    };
    for (const Case& c : cases) {
        std::optional<std::vector<NotifInfo>> parsed = NotificationCenter::_ParseNotifConfig(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        ASSERT_EQ(parsed->size(), c.entries.size()) << c.text;
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ((*parsed)[i].Day, c.entries[i].day) << c.text;
            EXPECT_EQ((*parsed)[i].Hour, c.entries[i].hour) << c.text;
            EXPECT_EQ((*parsed)[i].Title, c.entries[i].title) << c.text;
        }
    }
    EXPECT_FALSE(NotificationCenter::_ParseNotifConfig("").has_value());
}

class NotificationCenterTest : public TestSupport::EngineFixture {
protected:
    // The schedule is kept in static state, which would otherwise carry over into the next test.
    ~NotificationCenterTest() override { NotificationCenter::Reset(); }
    static void SendGroupConfig(std::map<std::string, std::string> config) {
        auto args = std::make_shared<KestinGame::FinishLoadGroupConfigArgs>();
        args->globalConfig = std::move(config);
        KestinGame::GameResponse::NetLoad::onFinishLoadGroupConfig.Invoke(args);
    }
};

TEST_F(NotificationCenterTest, FirstScheduleWins) {
    // Init must come before the events, because it is what makes the centre listen to them.
    NotificationCenter::Init();
    SendGroupConfig({{"other", "1"}});
    // A config without the notification key does not use up the first place.
    EXPECT_EQ(NotificationCenter::Config(), "");
    SendGroupConfig({{"notification", "8,t1,c1"}});
    SendGroupConfig({{"notification", "9,t2,c2"}});
    EXPECT_EQ(NotificationCenter::Config(), "8,t1,c1");
}

class NotificationStatusTest : public TestSupport::EngineFixture {
protected:
    NotificationStatusTest() {
        m_changes = KestinGame::GameResponse::Data::onNotificationSysSettingStatusChanged.Subscribe(
            [this](const auto&) { ++changes; });
    }
    ~NotificationStatusTest() override {
        KavoFramWork::SingletonTestAccess::Reset<KestinGame::NotificationSysSettingStatusManager>();
    }
    int changes = 0;

private:
    KavoFramWork::Subscription m_changes;
};

TEST_F(NotificationStatusTest, OneUpdatePerReturnFromTheBackgroundOnTheIPhoneOnly) {
    auto* status = KestinGame::NotificationSysSettingStatusManager::Instance();
    status->Listen(Engine::RuntimePlatform::IPhonePlayer);
    KavoFramWork::GameSystem::onApplicationPauseCallback.Invoke(false);
    EXPECT_EQ(changes, 0);  // nothing before the data is up
    status->OnDataInitFinish();
    Step(30);
    // The two events here arrive in the same frame and stand for one return, so they count once.
    // The 30 frames before the next event make that one a separate return.
    KavoFramWork::GameSystem::onApplicationPauseCallback.Invoke(false);
    KavoFramWork::GameSystem::onApplicationPauseCallbackAlways.Invoke(false);
    EXPECT_EQ(changes, 1);
    Step(30);
    KavoFramWork::GameSystem::onApplicationPauseCallbackAlways.Invoke(false);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(status->AllowNotification());

    status->Listen(Engine::RuntimePlatform::LinuxPlayer);
    Step(30);
    KavoFramWork::GameSystem::onApplicationPauseCallback.Invoke(false);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(status->CanShowNotificationUI());
}

// A blob of N frames per set, each frame's bytes given.
KavoFramWork::Bytes Blob(std::int32_t count, const std::vector<KavoFramWork::Bytes>& frames) {
    // Writes the layout the splitter reads: a 32-bit frame count per set, lowest byte first, then
    // for each frame its 32-bit length and its bytes, all normal frames before the wallpaper ones.
    // The count is written as given and not compared with the frames, so a test can make the two
    // disagree. Blob(1, {{1}, {2}}) takes 4 + 5 + 5 = 14 bytes.
    KavoFramWork::Bytes blob;
    auto put = [&blob](std::int32_t value) {
        for (int i = 0; i < 4; ++i) {
            // The cast to unsigned gives negative values their two's complement bytes: -3 becomes
            // FD FF FF FF.
            blob.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        }
    };
    put(count);
    for (const KavoFramWork::Bytes& frame : frames) {
        put(static_cast<std::int32_t>(frame.size()));
        blob.insert(blob.end(), frame.begin(), frame.end());
    }
    return blob;
}

class EndingFramesTest : public ::testing::Test {
protected:
    std::string Normal() const { return (folder.Path() / "n").string(); }
    std::string Wallpaper() const { return (folder.Path() / "w").string(); }
    std::size_t FileCount(const std::string& path) const {
        if (!std::filesystem::exists(path)) {
            return 0;
        }
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path), {}));
    }
    TestSupport::TempFolder folder;
};

TEST_F(EndingFramesTest, SplitsNormalFramesFirst) {
    // With a count of 2 the first two frames are normal and the last two wallpaper. The fourth has
    // no bytes and still gets its file, which keeps the numbering complete.
    ASSERT_TRUE(
        EndingFrameHelper::SaveEndingFrameBytes(Blob(2, {{1}, {2, 2}, {3}, {}}), Normal(), Wallpaper()));
    EXPECT_EQ(KavoFramWork::FileUtil::ReadAllBytes(Normal() + "/VF1_00000.jpg"), KavoFramWork::Bytes{1});
    EXPECT_EQ(KavoFramWork::FileUtil::ReadAllBytes(Normal() + "/VF1_00001.jpg"), (KavoFramWork::Bytes{2, 2}));
    EXPECT_EQ(KavoFramWork::FileUtil::ReadAllBytes(Wallpaper() + "/VF1_00000.jpg"), KavoFramWork::Bytes{3});
    EXPECT_TRUE(std::filesystem::exists(Wallpaper() + "/VF1_00001.jpg"));
}

TEST_F(EndingFramesTest, RefusesBlobsWhoseCountsOrLengthsDoNotFit) {
    KavoFramWork::Bytes truncated = Blob(2, {{1}, {2, 2}, {3}, {4, 4, 4}});
    truncated.pop_back();
    KavoFramWork::Bytes negative = Blob(1, {{1}, {2}});
    negative[4] = 0xFF, negative[5] = 0xFF, negative[6] = 0xFF, negative[7] = 0xFF;
    // In order: no bytes, too few for a count, a zero count, a negative one, one whose double
    // passes the 32-bit range, a missing fourth frame, a last frame one byte short, and a first
    // frame with length -1.
    const std::vector<KavoFramWork::Bytes> refused = {
        {},
        {1, 0},
        Blob(0, {}),
        Blob(-3, {{1}}),
        Blob(0x7FFFFFFF, {{1}, {2}}),
        Blob(2, {{1}, {2}, {3}}),
        truncated,
        negative,
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_FALSE(EndingFrameHelper::SaveEndingFrameBytes(refused[i], Normal(), Wallpaper())) << i;
    }
    // The truncated blob starts with three whole frames, so a total of 0 shows that a blob is
    // checked to its end before the first file is written.
    EXPECT_EQ(FileCount(Normal()) + FileCount(Wallpaper()), 0u);
}

TEST_F(EndingFramesTest, NeedLoadUntilEveryFrameIsThere) {
    std::vector<KavoFramWork::Bytes> frames(100, KavoFramWork::Bytes{7});
    ASSERT_TRUE(EndingFrameHelper::SaveEndingFrameBytes(Blob(50, frames), Normal(), Wallpaper()));
    EXPECT_FALSE(EndingFrameHelper::CheckCurrentIsNeedLoadEndingFrame(Normal(), ""));
    EXPECT_FALSE(EndingFrameHelper::CheckCurrentIsNeedLoadEndingFrame(Normal(), Wallpaper()));
    // 49 is the last index of 50, so losing the final file of either folder is enough to need a
    // load.
    std::filesystem::remove(Wallpaper() + "/VF1_00049.jpg");
    EXPECT_TRUE(EndingFrameHelper::CheckCurrentIsNeedLoadEndingFrame(Normal(), Wallpaper()));
    std::filesystem::remove(Normal() + "/VF1_00049.jpg");
    EXPECT_TRUE(EndingFrameHelper::CheckCurrentIsNeedLoadEndingFrame(Normal(), ""));
}

TEST(EndingFrameSizes, ByScreenWidth) {
    using Size = EndingFrameHelper::Size;
    EXPECT_EQ(EndingFrameHelper::GetVideoFrameSize(true, EndingFrameHelper::GetVideoFrameSizeType(1080)),
              (Size{640, 1280}));
    EXPECT_EQ(EndingFrameHelper::GetVideoFrameSize(true, EndingFrameHelper::GetVideoFrameSizeType(720)),
              (Size{384, 768}));
    EXPECT_EQ(EndingFrameHelper::GetVideoFrameSize(false, VideoFrameSizeType::type2), (Size{768, 768}));
    EXPECT_EQ(EndingFrameHelper::GetVideoFrameSize(false, VideoFrameSizeType::type1), (Size{512, 512}));
}

// The ending-frame load over a scripted download: a failed download is tried again 10 s later,
// and a blob that arrives is split into the two folders of the data folder.
class EndingFrameLoadTest : public TestSupport::EngineFixture {
protected:
    EndingFrameLoadTest() { KavoFramWork::MainLoop::instance(); }
    ~EndingFrameLoadTest() override {
        // The loader outlives the test, and the scripted step may hold a pointer to this fixture,
        // so it is taken out before the fixture goes.
        KestinGame::EndingFrameLoader::Instance()->SetDownloadStep(nullptr);
        KavoFramWork::SingletonTestAccess::Reset<EndingFrameHelper>();
    }
    bool Loaded() {
        return StepUntilInRealTime([] { return !EndingFrameHelper::Instance()->IsNeedLoadEndingFrame(); },
                                   false);
    }
    std::vector<VideoFrameSizeType> asked;
    std::vector<float> askedAt;
};

TEST_F(EndingFrameLoadTest, AFailedDownloadIsTriedAgainAndTheBlobFillsBothFolders) {
    GetPlatform().SetWindowSize(720, 1280);
    KavoFramWork::Bytes stale{9};
    ASSERT_TRUE(
        KavoFramWork::FileUtil::WriteAllBytes(EndingFrameHelper::NormalFolder() + "stale.jpg", stale, false));
    const KavoFramWork::Bytes blob =
        Blob(50, std::vector<KavoFramWork::Bytes>(100, KavoFramWork::Bytes{7, 7}));
    KestinGame::EndingFrameLoader::Instance()->SetDownloadStep(
        [this, blob](VideoFrameSizeType sizeType, KestinGame::EndingFrameLoader::Finish onFinish) {
            asked.push_back(sizeType);
            askedAt.push_back(Engine::Time::GetTime());
            // The request is noted before the answer, so the size is 1 on the first call, which
            // fails, and 2 on the second, which delivers the blob.
            onFinish(asked.size() > 1, asked.size() > 1 ? blob : KavoFramWork::Bytes{});
        });
    EndingFrameHelper* helper = EndingFrameHelper::Instance();
    ASSERT_TRUE(helper->IsNeedLoadEndingFrame());
    helper->CheckLoadEndingFrame();
    EXPECT_FALSE(std::filesystem::exists(EndingFrameHelper::NormalFolder() + "stale.jpg"));
    ASSERT_EQ(asked.size(), 1u);
    // At 60 frames a second 599 frames are just under 10 s; the next 3 carry the clock past the
    // retry.
    Step(599);
    EXPECT_EQ(asked.size(), 1u);
    Step(3);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NEAR(askedAt[1] - askedAt[0], 10.0f, 0.05f);
    EXPECT_EQ(asked[0], VideoFrameSizeType::type1) << "a 720-pixel screen takes the small frames";
    ASSERT_TRUE(Loaded());
    EXPECT_FALSE(EndingFrameHelper::CheckCurrentIsNeedLoadEndingFrame());
    EXPECT_EQ(KavoFramWork::FileUtil::ReadAllBytes(
                  EndingFrameHelper::FramePath(EndingFrameHelper::WallpaperFolder(), 49)),
              (KavoFramWork::Bytes{7, 7}));

    helper->CheckLoadEndingFrame();
    Step(2);
    EXPECT_EQ(asked.size(), 2u) << "nothing is loaded while every frame is there";
}

TEST_F(EndingFrameLoadTest, ABlobThatDoesNotFitLeavesTheFramesMissing) {
    KavoFramWork::Bytes truncated = Blob(50, std::vector<KavoFramWork::Bytes>(100, KavoFramWork::Bytes{7}));
    // The whole blob is 4 + 100 * 5 = 504 bytes; the 252 left hold 49 whole frames, one too few
    // even for the normal folder.
    truncated.resize(truncated.size() / 2);
    KestinGame::EndingFrameLoader::Instance()->SetDownloadStep(
        [truncated](VideoFrameSizeType, KestinGame::EndingFrameLoader::Finish onFinish) {
            onFinish(true, truncated);
        });
    EndingFrameHelper* helper = EndingFrameHelper::Instance();
    helper->CheckLoadEndingFrame();
    // The wait lets the worker finish, and the two frames let its result reach the main thread;
    // looking earlier could pass only because nothing had happened yet.
    Engine::ThreadPool::Shared().WaitIdle();
    Step(2);
    EXPECT_TRUE(helper->IsNeedLoadEndingFrame());
    EXPECT_FALSE(std::filesystem::exists(EndingFrameHelper::FramePath(EndingFrameHelper::NormalFolder(), 0)));
}

}  // namespace
