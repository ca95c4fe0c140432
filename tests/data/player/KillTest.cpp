// Props and player data saved while a child process is killed at random points: every file must
// read back as the old or the new record, no committed gem change may be lost, and the two files
// land together (a commit cut off after its journal is finished as the next start finishes it).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "data/globals/PathDefine.h"
#include "data/player/PlayerDataProxy.h"
#include "data/player/PlayerSaveData.h"
#include "data/player/PropSaveData.h"
#include "data/player/UserPropDataProxy.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileCommit.h"
#include "engine/platform/SafeFile.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "framework/core/persistence/SaveFile.h"
#include "tests/data/DataFixture.h"
#include "tests/support/ChildReports.h"

namespace DataTests {
namespace {

using KavoFramWork::SaveFile;
using KavoFramWork::StringHelper;
using KestinGame::PropType;

constexpr int kRuns = 300;
constexpr int kStartGems = 100;
// The child's first report: it has loaded and starts writing.
constexpr std::int32_t kReady = -1;
// The kill comes this long after the child is ready: a few write cycles at most.
constexpr int kMaxKillDelayMicroseconds = 5000;

std::string PropsFile() {
    return PathDefine::GetPlayerSavePath(StringHelper::Encrypt("UserPropSaveData"));
}

std::string PlayerFile() {
    return PathDefine::GetPlayerSavePath(StringHelper::Encrypt("PlayerSaveData"));
}

// The picture unlocked with the gem count.
std::string UnlockName(std::int32_t gems) {
    std::string name = "p";
    name += std::to_string(gems);
    return name;
}

// The child: loads both records as a start would, then forever adds a gem, unlocks a picture
// named by the new count, writes props then player data, and reports the committed count.
[[noreturn]] void RunWriter(int report) {
    Engine::Log::SetEnabled(false);
    Engine::SafeFile::RemoveStaleTemporaries(PathDefine::PlayerSaveFolderPath());
    UserPropDataProxy props;
    PlayerDataProxy player;
    props.Init();
    player.Init();
    props.Load();
    player.Load();
    std::int32_t ready = kReady;
    if (write(report, &ready, sizeof ready) != sizeof ready) {
        _exit(3);
    }
    while (true) {
        if (!props.AddSingleCount(PropType::Gem, 1, PropChangedReason::Editor, false, false)) {
            _exit(2);
        }
        std::int32_t gems = props.GetPropCount(PropType::Gem);
        player.UnlockPic(UnlockName(gems));
        props.WriteToFile();
        player.WriteToFile();
        KavoFramWork::SaveCommitter::Instance()->CommitNow();  // both land together
        if (write(report, &gems, sizeof gems) != sizeof gems) {
            _exit(3);
        }
    }
}

bool HasUnlock(const PlayerSaveData& player, const std::string& name) {
    for (const MyPictureState& state : player.myPictureStates) {
        if (state.picNameID == name) {
            return state.unlock;
        }
    }
    return false;
}

using TestSupport::LastReported;
using TestSupport::NextReport;

class KillTest : public DataFixture {};

TEST_F(KillTest, SavedPropsAndPlayerDataSurviveAKillAtAnyPoint) {
    Boot();
    DataHelper::UnlockPic(UnlockName(kStartGems));
    SavePoint();
    std::mt19937 random(20240509);
    std::uniform_int_distribution<int> delay(0, kMaxKillDelayMicroseconds);
    std::int32_t committed = kStartGems;
    // Runs whose child died between a write and its report, and runs with a committed write.
    int killedWhileWriting = 0;
    int runsWithCommits = 0;

    for (int run = 0; run < kRuns; ++run) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            RunWriter(pipeEnds[1]);
        }
        close(pipeEnds[1]);
        ASSERT_EQ(NextReport(pipeEnds[0]), kReady) << "run " << run;
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << " ended with " << status;
        std::int32_t reported = LastReported(pipeEnds[0]);
        close(pipeEnds[0]);
        committed = std::max(committed, reported);
        // As the next start does: a commit the kill cut off after its journal is finished.
        Engine::FileCommit::Recover(
            Engine::Application::GetPersistentDataPath() + "/" + Engine::FileCommit::kJournalName,
            {Engine::Application::GetPersistentDataPath()});

        std::unique_ptr<PropSaveData> props = SaveFile::ReadRecord<PropSaveData>(PropsFile());
        std::unique_ptr<PlayerSaveData> player = SaveFile::ReadRecord<PlayerSaveData>(PlayerFile());
        ASSERT_TRUE(props) << "run " << run;
        ASSERT_TRUE(player) << "run " << run;
        // The committed count, or one more whose report the kill cut off.
        ASSERT_GE(props->gem, committed) << "run " << run;
        ASSERT_LE(props->gem, committed + 1) << "run " << run;
        // Player data holds the unlock of every committed count, and none beyond the props' count.
        if (reported >= 0) {
            ASSERT_TRUE(HasUnlock(*player, UnlockName(reported))) << "run " << run;
        }
        ASSERT_FALSE(HasUnlock(*player, UnlockName(props->gem + 1))) << "run " << run;
        killedWhileWriting += reported != props->gem ? 1 : 0;
        runsWithCommits += reported >= 0 ? 1 : 0;
        committed = props->gem;
    }
    EXPECT_FALSE(std::filesystem::exists(PropsFile() + ".bad"));
    EXPECT_FALSE(std::filesystem::exists(PlayerFile() + ".bad"));
    // Where the kills landed depends on timing; it is shown, not asserted.
    std::cout << kRuns << " kills: " << committed - kStartGems << " committed gem changes, "
              << runsWithCommits << " runs with a commit, " << killedWhileWriting
              << " kills between a write and its report\n";
}

}  // namespace
}  // namespace DataTests
