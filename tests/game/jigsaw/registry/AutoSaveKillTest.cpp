// A board auto-saving while its process is killed at random points: the record must always read
// back (and restore), and no tile completed before the last save may be lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileCommit.h"
#include "engine/platform/SafeFile.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/registry/PelkoAutoSaver.h"
#include "tests/game/jigsaw/JigsawFixture.h"
#include "tests/support/ChildReports.h"

namespace JigsawTests {
namespace {

using namespace KestinGame::Pelko;
using Engine::Vector3;

constexpr int kRuns = 300;
constexpr const char* kPicture = "pic_kill";
// The child's first report: it has laid out the board and starts playing.
constexpr std::int32_t kReady = -1;
// The kill comes this long after the child is ready: from none to some ten save cycles.
constexpr int kMaxKillDelayMicroseconds = 25000;
// Completed tiles after which the puzzle starts afresh (one short of the finish).
constexpr std::size_t kRestartAt = 35;

using TestSupport::LastReported;
using TestSupport::NextReport;

class AutoSaveKillTest : public JigsawFixture {
protected:
    // A forked child has no writing thread: the save committer lands only when asked, on the
    // asking thread.
    AutoSaveKillTest() {
        KavoFramWork::SaveCommitter::Instance()->SetClock([] { return 0.0; });
    }
    std::shared_ptr<const PelkoRecordData> Record() const {
        return PelkoUtil::LoadRecordData(kPicture, PelkoMapSizeType::_36);
    }

    // The child: plays on from the restored table as a player would (a tile completed, a loose
    // tile moved), asks the auto-saver to save after each move (which lands at once), and
    // reports the completed count of every save once it was written.
    [[noreturn]] void Play(int report) {
        Engine::Log::SetEnabled(false);
        std::int32_t saved = kReady;
        if (write(report, &saved, sizeof saved) != sizeof saved) {
            _exit(3);
        }
        for (int move = 0;; ++move) {
            PZPieceObject* next = nullptr;
            for (const auto& tile : Board().HintOrder()) {
                if (!tile->IsCompleted() && Board().RunTimeData()->FinishedTiles().size() < kRestartAt) {
                    next = tile.Get();
                    break;
                }
            }
            if (next != nullptr) {
                if (!Board().IsIdle(next)) {
                    Spawn(next->tileID, HomeOf(next->tileID, {2, 2, 0}));
                }
                Board().Rules().CompleteTile(next, 0.0f, nullptr, true);
            } else if (!Board().IdleTiles().empty()) {
                PZPieceObject* loose = Board().IdleTiles().front().Get();
                loose->SetPosition({static_cast<float>(move % 7) - 3.0f, 2.0f, 0});
                Board().MarkRecordDataDirty();
            }
            Step();
            PelkoAutoSaver::Instance()->Save();
            saved = static_cast<std::int32_t>(Board().RunTimeData()->FinishedTiles().size());
            if (write(report, &saved, sizeof saved) != sizeof saved) {
                _exit(3);
            }
        }
    }
};

TEST_F(AutoSaveKillTest, EveryRecordReadsBackAndKeepsWhatWasSaved) {
    std::mt19937 random(20250601);
    std::uniform_int_distribution<int> delay(0, kMaxKillDelayMicroseconds);
    std::set<int> committed;  // the completed tiles of the last save known to be written
    int killedBetweenSaveAndReport = 0;
    int savesSeen = 0;
    for (int run = 0; run < kRuns; ++run) {
        // A start: a commit cut off after its journal is finished, stale temporaries of a killed
        // write go, the record is restored.
        const std::string data = Engine::Application::GetPersistentDataPath();
        Engine::FileCommit::Recover(data + "/" + Engine::FileCommit::kJournalName, {data});
        Engine::SafeFile::RemoveStaleTemporaries(data);
        std::shared_ptr<const PelkoRecordData> record = Record();
        if (run > 0) {
            ASSERT_TRUE(record) << "run " << run;
        }
        if (record && record->finishedTiles.size() >= kRestartAt) {
            PelkoUtil::DeleteRecordData(kPicture, PelkoMapSizeType::_36);
            record.reset();
            committed.clear();
        }
        LayOut(PelkoMapSizeType::_36, record, kPicture);
        ASSERT_EQ(Board().RunTimeData()->FinishedTiles().size(), committed.size()) << "run " << run;
        for (int id : committed) {
            ASSERT_TRUE(Tile(id)->IsCompleted()) << "run " << run << ": tile " << id;
        }
        Board().SaveRecordData(RecordReason::BackToMain, false);  // the restored table, written
        KavoFramWork::SaveCommitter::Instance()->CommitNow();

        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            Play(pipeEnds[1]);
        }
        close(pipeEnds[1]);
        ASSERT_EQ(NextReport(pipeEnds[0]), kReady) << "run " << run;
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));  // a real process
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << " ended with " << status;
        std::int32_t reported = LastReported(pipeEnds[0]);
        close(pipeEnds[0]);

        std::shared_ptr<const PelkoRecordData> after = Record();
        ASSERT_TRUE(after) << "run " << run << ": the record does not read back";
        std::set<int> finished(after->finishedTiles.begin(), after->finishedTiles.end());
        ASSERT_EQ(finished.size(), after->finishedTiles.size()) << "run " << run << ": an id twice";
        ASSERT_TRUE(std::includes(finished.begin(), finished.end(), committed.begin(), committed.end()))
            << "run " << run << ": a saved tile was lost";
        if (reported >= 0) {
            ++savesSeen;
            // The last reported save, or the one after it whose report the kill cut off.
            ASSERT_GE(static_cast<int>(finished.size()), reported) << "run " << run;
            ASSERT_LE(static_cast<int>(finished.size()), reported + 1) << "run " << run;
            killedBetweenSaveAndReport += static_cast<int>(finished.size()) != reported ? 1 : 0;
        }
        committed = finished;
        Board().ExitAndResetData();
    }
    // Where the kills landed depends on timing; it is shown, not asserted.
    std::cout << kRuns << " kills: " << savesSeen << " runs with a written save, "
              << killedBetweenSaveAndReport << " kills between a save and its report\n";
}

}  // namespace
}  // namespace JigsawTests
