/*
 * Drives storage-failure messages, deep-link parsing, a version check and a date text through the
 * classes that own them, and checks what they leave behind. For the messages, a failure is
 * reported to the listener, frames are stepped, and the calls recorded by SDKManager are searched
 * for the prompt. Game time decides when a prompt may show, so the tests move the clock to known
 * points before they report. Deep links go through one manager whose history survives a reset by
 * way of GamePrefs.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/kernel/MainLoop.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/LocalTime.h"
#include "framework/core/persistence/TimeCenter.h"
#include "services/bridge/DeepLinkManager.h"
#include "services/bridge/FileIOErrorListener.h"
#include "services/bridge/FireStorageManager.h"
#include "services/bridge/SDKManager.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using KestinGame::DeepLinkManager;
using KestinGame::FileIOErrorListener;

class DiskFullPromptTest : public ServicesTestSupport::ServicesFixture {
protected:
    DiskFullPromptTest() { Data().texts[FileIOErrorListener::kMessageKey] = "Not enough storage."; }
    static int Prompts() {
        int count = 0;
        for (const SDK::BridgeCall& call : SDK::SDKManager::Instance()->GetCalls()) {
            count += call == SDK::BridgeCall{"ShowSystemMsgWindow", {"", "Not enough storage."}} ? 1 : 0;
        }
        return count;
    }
};

// Failures at the given seconds after start, and when each message shows: the first gap (10 s
// from a last message at -1 s) holds a failure back until it ends instead of dropping it; after each message
// the gap grows by 60 s; failures inside a gap give one message at its end, of the latest kind.
TEST_F(DiskFullPromptTest, AFailureInsideTheGapIsShownWhenTheGapEnds) {
    using Failure = FileIOErrorListener::StorageFailure;
    Data().texts[FileIOErrorListener::kNotWritableKey] = "Cannot write.";
    FileIOErrorListener& listener = *FileIOErrorListener::Instance();
    const std::vector<std::pair<float, Failure>> failures{{5.0f, Failure::DiskFull},
                                                          {8.9f, Failure::DiskFull},
                                                          {20.0f, Failure::DiskFull},
                                                          {60.0f, Failure::NotWritable},
                                                          {200.0f, Failure::DiskFull}};
    std::vector<std::pair<float, std::string>> shown;
    std::size_t seen = 0;
    // `seen` persists between calls, so each recorded call is looked at once and gets the time of
    // the frame that made it.
    auto note = [&] {
        const auto& calls = SDK::SDKManager::Instance()->GetCalls();
        for (; seen < calls.size(); ++seen) {
            if (calls[seen].method == "ShowSystemMsgWindow") {
                shown.emplace_back(Now(), calls[seen].args.at(1));
            }
        }
    };
    // The gaps end at 9 s, at 9 + 70 = 79 s and at 79 + 130 = 209 s. The failures at 5 and 8.9 s
    // share the first message, those at 20 and 60 s the second, and the one at 200 s gets the
    // third.
    for (auto [at, failure] : failures) {
        while (Now() < at) {
            Step();
            note();
        }
        listener.OnStorageFailure(failure);
    }
    while (Now() < 300.0f) {
        Step();
        note();
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[0].first, 9.0f, 0.2f) << "held back to the end of the first gap";
    EXPECT_EQ(shown[0].second, "Not enough storage.");
    EXPECT_NEAR(shown[1].first, shown[0].first + 70.0f, 0.2f) << "the gap grew by 60 s";
    EXPECT_EQ(shown[1].second, "Cannot write.") << "the latest failure of the gap";
    EXPECT_NEAR(shown[2].first, shown[1].first + 130.0f, 0.2f);
    EXPECT_EQ(shown[2].second, "Not enough storage.");
}

// Once the first gap is over a failure shows on the next frame.
TEST_F(DiskFullPromptTest, AFailureAfterTheGapShowsOnTheNextFrame) {
    RunFor(10.5f);
    FileIOErrorListener::Instance()->OnDiskFullErrorMessageReceived();
    EXPECT_EQ(Prompts(), 0);
    Step();
    EXPECT_EQ(Prompts(), 1);
}

// The first gap is counted from before the start: a report up to 9 s in shows nothing, one just
// after shows the prompt.
TEST_F(DiskFullPromptTest, TheFirstPromptWaitsForTheFirstGap) {
    FileIOErrorListener& listener = *FileIOErrorListener::Instance();
    // The report at 8.9 s is held and comes out at 9 s while the clock runs on to 9.2 s. The
    // second report then falls into the new 70 s gap, so the count is 1 and not 2.
    const std::vector<std::pair<float, int>> timeline{{8.9f, 0}, {9.2f, 1}};
    for (auto [at, prompts] : timeline) {
        RunFor(at - Now());
        listener.OnDiskFullErrorMessageReceived();
        Step();
        EXPECT_EQ(Prompts(), prompts) << "at " << at << " s";
    }
}

// A write that runs out of space on a worker thread (a file-size limit, in a child process so
// that the limit stays there) reaches the prompt on the main thread through the queue.
TEST_F(DiskFullPromptTest, AFullDiskOnAWorkerThreadIsPromptedOnTheMainThread) {
    KavoFramWork::MainLoop::Init();
    FileIOErrorListener::Instance();
    // Moves the clock past the first gap, so that the failure in the child can be shown within a
    // few frames.
    RunFor(10.0f);
    const std::string path = Folder() / "big.bin";
    // Only the calling thread exists in the child after a fork, so the writer thread is started on
    // the child's side. The child has its own copy of the recorded calls, so it judges the result
    // itself and answers through its exit code.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _exit ends the child without running destructors or exit handlers, so the fixture is not
        // torn down twice. Codes 10 to 13 tell the parent which step failed.
        auto check = [](bool ok, int code) {
            if (!ok) {
                _exit(code);
            }
        };
        const rlimit limit{4096, 4096};
        // Going past the limit raises SIGXFSZ, which by default kills the process; with the signal
        // ignored the write fails with an error instead. Writing 8000 bytes against a limit of
        // 4096 is sure to hit it.
        check(signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &limit) == 0, 10);
        bool written = true;
        std::thread writer(
            [&] { written = KavoFramWork::FileUtil::WriteAllBytes(path, KavoFramWork::Bytes(8000, 1)); });
        writer.join();
        check(!written, 11);
        check(Prompts() == 0, 12);
        Step(2);
        check(Prompts() == 1, 13);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed check " << WEXITSTATUS(status);
}

class DeepLinkTest : public ServicesTestSupport::ServicesFixture {
protected:
    static DeepLinkManager& Links() { return *DeepLinkManager::Instance(); }
    // A fresh manager, as at the next start, that reads the stored history.
    static DeepLinkManager& Reloaded() {
        // Unsaved history is lost here; call __SaveData first if it has to come back.
        KavoFramWork::SingletonTestAccess::Reset<DeepLinkManager>();
        return Links();
    }
};

TEST_F(DeepLinkTest, OnlyPartsWithOneKeyAndOneValueArePaired) {
    // Parts are split at commas, and blanks around key and value are dropped. c=3=4 has two equals
    // signs and =5 has no key, so neither forms a pair.
    Links().ParseDeepLinkString("a=1, b = 2,,c=3=4,=5");
    EXPECT_EQ(Links().GetDeepLinkProperty("a"), "1");
    EXPECT_EQ(Links().GetDeepLinkProperty("b"), "2");
    EXPECT_EQ(Links().GetDeepLinkProperty("c"), std::nullopt);
    EXPECT_EQ(Links().GetDeepLinkProperty(""), std::nullopt);

    TestSupport::LogCapture log;
    // With a repeated key the first value stays and the second is only logged.
    Links().ParseDeepLinkString("a=1,a=2");
    EXPECT_EQ(Links().GetDeepLinkProperty("a"), "1");
    EXPECT_EQ(Links().GetDeepLinkProperty("b"), std::nullopt) << "a new parse replaces every pair";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "DeepLink字符串中含有重复字段:a"));

    Links().ParseDeepLinkString(",,");
    Links().ParseDeepLinkString("");
    EXPECT_EQ(Links().GetDeepLinkProperty("a"), "1") << "a text without parts keeps the pairs";
    // The history keeps each text as it was passed in, unpaired parts included; the two texts
    // without parts are not entered.
    EXPECT_EQ(Links().GetHistory(), (std::vector<std::string>{"a=1, b = 2,,c=3=4,=5", "a=1,a=2"}));
}

TEST_F(DeepLinkTest, TheHistoryIsStoredAndKeepsTheFiftyNewest) {
    // 55 texts, k=0 to k=54, push out the oldest five, which leaves k=5 in front.
    for (int i = 0; i < 55; ++i) {
        Links().ParseDeepLinkString("k=" + std::to_string(i));
    }
    ASSERT_EQ(Links().GetHistory().size(), 50u);
    EXPECT_EQ(Links().GetHistory().front(), "k=5");
    Links().__SaveData();
    EXPECT_TRUE(KavoFramWork::GamePrefs::IsDirty());
    const std::vector<std::string>& loaded = Reloaded().GetHistory();
    ASSERT_EQ(loaded.size(), 50u);
    EXPECT_EQ(loaded.front(), "k=5");
    EXPECT_EQ(loaded.back(), "k=54");
}

TEST_F(DeepLinkTest, ABrokenStoredHistoryIsLoggedAndReplacedInMemoryOnly) {
    // The array is not closed, so the whole text fails to load, and the readable first entry is
    // not kept either.
    KavoFramWork::GamePrefs::SetString(DeepLinkManager::keyDeepLinkSaveData, "[\"a=1\", 5");
    TestSupport::LogCapture log;
    EXPECT_TRUE(Reloaded().GetHistory().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "__LoadData DeepLinkSaveData failed: "));
    EXPECT_EQ(KavoFramWork::GamePrefs::GetString(DeepLinkManager::keyDeepLinkSaveData), "[\"a=1\", 5");
}

TEST(FireStorageManagerTest, OnlyTheFirstVersionPartsAreCompared) {
    using KestinGame::FireStorageManager;
    EXPECT_TRUE(FireStorageManager::CheckSendCondition("1.9.9", "2.0.0"));
    EXPECT_FALSE(FireStorageManager::CheckSendCondition("2.9.9", "2.0.0"));
    EXPECT_FALSE(FireStorageManager::CheckSendCondition("2.0", "2.0.0"));
    // 1 is below 2, yet the answer is false, because the second version lacks a third part.
    EXPECT_FALSE(FireStorageManager::CheckSendCondition("1.0.0", "2.0"));
    EXPECT_FALSE(FireStorageManager::CheckSendCondition("", "2.0.0"));
    EXPECT_TRUE(FireStorageManager::CheckSendCondition("x.1.1", "3.0.0")) << "a part that does not read is 0";
}

class FireStorageDateTest : public ServicesTestSupport::ServicesFixture {};

TEST_F(FireStorageDateTest, TheDateHasNoLeadingZeros) {
    auto start = *KavoFramWork::LocalTime::Make({2024, 3, 7, 10, 0, 0, 0});
    // The start is fixed and the elapsed time is zero, so the clock stands still and the date
    // cannot change during the test.
    KavoFramWork::TimeCenter::Instance()->SetClockSource(
        {[start] { return start; }, [] { return KavoFramWork::TimeCenter::Duration{}; }});
    EXPECT_EQ(KestinGame::FireStorageManager::Instance()->_GetCustomDateFormate(), "2024_3_7");
    EXPECT_FALSE(KestinGame::FireStorageManager::Instance()->GetBlackPicUploadFlag());
}

}  // namespace
