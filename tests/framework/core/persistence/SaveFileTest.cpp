/*
 * Drives save records through proxies, the save committer and the file reader against a real
 * folder, and checks the exact bytes, the recovery from damage, and what is left after a kill or
 * on a full disk. A proxy's WriteToFile only hands the content on, so the tests call Land() before
 * they look at the disk. Reading goes the other way, from the file through SaveFile into a new
 * record, and a second proxy is used for it so that nothing is answered from the writer's memory.
 * Two tests fork a child to do the saving, and the parent judges it by the files or the exit
 * status.
 */
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "engine/platform/SafeFile.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/persistence/BaseDataProxy.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "framework/core/persistence/SaveFile.h"
#include "framework/core/persistence/TrellTools.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;
namespace fs = std::filesystem;
using Engine::LogLevel;

// The defaults are the content behind kGoldenFile, so changing a default, a field's name or the
// order of the fields breaks the byte comparisons. The non-ASCII name takes UTF-8 through the
// whole round trip.
struct GoldenSaveData : BaseSaveData {
    int gems = 30;
    std::string name = "Zoë";
    KAVO_SAVE_RECORD(GoldenSaveData, BaseSaveData, gems, name)
};

class GoldenProxy : public BaseDataProxy {
public:
    // A null result from ReadSaveFile is replaced by a fresh record, so Record() can be
    // dereferenced after any load, and m_isDone is set whether or not a file was read.
    void Load() override {
        m_Record = ReadSaveFile<GoldenSaveData>();
        if (!m_Record) {
            m_Record = std::make_unique<GoldenSaveData>();
        }
        m_isDone = true;
    }
    GoldenSaveData& Record() { return *m_Record; }

protected:
    std::string GetSavePath() const override { return StringHelper::Encrypt("GoldenData"); }
    // The proxy keeps ownership. Load() replaces the record, so a pointer obtained before it must
    // not be used afterwards.
    BaseSaveData* GetSaveData() override { return m_Record.get(); }

private:
    // Present from construction, so a test can fill and write a record without loading first.
    std::unique_ptr<GoldenSaveData> m_Record = std::make_unique<GoldenSaveData>();
};

struct PlayerSaveData : BaseSaveData {
    int gems = 30;
    float playSeconds = 0.0f;
    KAVO_SAVE_RECORD(PlayerSaveData, BaseSaveData, gems, playSeconds)
};

// The file bytes of {"recordDataVersion":1,"gems":30,"name":"Zoë"} under the built-in keys,
// made independently with the openssl command line and a 3-byte XOR.
constexpr const char* kGoldenFile =
    "YnLTTXP2YxXQWkvPbkWPZEHKcFfyYErSfVTuZELxVmXDRm3jcmLjUnf6VxeRJnf0bXTubRPVe3HpZEL0R0CZdg==";

class SaveFileTest : public TestSupport::EngineFixture {
protected:
    SaveFileTest() { TrellTools::Init(); }
    // Lands what the proxies put into the save committer.
    static void Land() { KavoFramWork::SaveCommitter::Instance()->CommitNow(); }

    // A file that cannot be opened gives an empty string, not an error.
    std::string ReadRaw(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    // Goes around the committer, which therefore does not learn that the file changed. The
    // temporary stream is closed at the end of the statement, so the content can be read as soon
    // as this returns.
    void WriteRaw(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }
};

TEST_F(SaveFileTest, FixedRecordAndKeysGiveFixedBytesThatReadBack) {
    GoldenProxy proxy;
    proxy.Init();
    proxy.WriteToFile();
    Land();
    std::string path = proxy.GetFileSavePath();
    // The name is encrypted twice: once by the proxy's GetSavePath and once more when the file
    // path is built from it.
    EXPECT_EQ(path, Folder() / ("REvBbULSR0bWcQ==/" +
                                StringHelper::Encrypt(StringHelper::Encrypt("GoldenData")) + ".pr"));
    EXPECT_EQ(ReadRaw(path), kGoldenFile);

    GoldenProxy again;
    again.Load();
    EXPECT_EQ(again.Record().gems, 30);
    EXPECT_EQ(again.Record().name, "Zoë");
    EXPECT_EQ(again.Record().recordDataVersion, 1);
}

TEST_F(SaveFileTest, DamagedFilesReadAsNoRecordAreMovedAsideAndTheNextSaveIsGood) {
    GoldenProxy writer;
    writer.Record().gems = 77;
    writer.WriteToFile();
    Land();
    const std::string path = writer.GetFileSavePath();
    const std::string good = ReadRaw(path);

    std::string altered = good;
    // An 'A' becomes 'B' and anything else becomes 'A', so the character is sure to differ while
    // the text stays valid base64. The damage has to be noticed after that decoding step.
    altered[10] = altered[10] == 'A' ? 'B' : 'A';
    struct Case {
        const char* name;
        std::string content;
        std::string key;
    };
    // The truncated case drops 8 characters, two whole base64 groups, so 88 become 80 and the rest
    // is still well-formed base64. In the last case the file is intact and only the key differs.
    const Case cases[] = {
        {"altered", altered, SaveFile::kDefaultKey},
        {"truncated", good.substr(0, good.size() - 8), SaveFile::kDefaultKey},
        {"not base64", "{\"gems\": 77}", SaveFile::kDefaultKey},
        {"wrong key", good, "another key text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A record already written in a run is not written again, so each case begins a new run;
        // the save of 77 gems that ended the previous case could otherwise count as unchanged.
        Restart();
        GetRuntime().GetSettings().Set(SaveFile::kKeySetting, c.key);
        WriteRaw(path, c.content);
        TestSupport::LogCapture log;
        GoldenProxy reader;
        reader.Load();
        // The damaged content held 77 gems, so the default 30 shows that none of it reached the
        // record.
        EXPECT_EQ(reader.Record().gems, 30) << "a fresh record";
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(ReadRaw(path + ".bad"), c.content);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "moved aside"));

        reader.Record().gems = 77;
        reader.WriteToFile();
        Land();
        GoldenProxy check;
        check.Load();
        EXPECT_EQ(check.Record().gems, 77) << "the next save writes a good file";
    }
}

TEST_F(SaveFileTest, TheSameRecordIsWrittenOncePerRun) {
    GoldenProxy proxy;
    proxy.WriteToFile();
    Land();
    // The foreign text is a marker. If it survives the second save, that save was skipped by
    // comparing with what this run wrote, not with what is on the disk.
    WriteRaw(proxy.GetFileSavePath(), "changed behind its back");
    proxy.WriteToFile();
    Land();
    EXPECT_EQ(ReadRaw(proxy.GetFileSavePath()), "changed behind its back");
    Restart();
    GoldenProxy fresh;
    fresh.WriteToFile();
    Land();
    EXPECT_EQ(ReadRaw(fresh.GetFileSavePath()), kGoldenFile);
}

// A scrambled save name with "/" lands one folder deeper, and is found there.
class SlashProxy : public GoldenProxy {
protected:
    std::string GetSavePath() const override { return "sub/name"; }
};

TEST_F(SaveFileTest, SaveNameWithASlashFindsItsFileOneLevelDeeper) {
    GetRuntime().GetSettings().Set(StringHelper::kKeySetting, "000000");
    SlashProxy proxy;
    proxy.Record().gems = 5;
    proxy.WriteToFile();
    Land();
    EXPECT_NE(proxy.GetFileSavePath().find("c3ViL25hbWU="), std::string::npos);
    SlashProxy reader;
    // This proxy works out the path on its own; 5 instead of the default 30 shows that it found
    // the writer's file.
    reader.Load();
    EXPECT_EQ(reader.Record().gems, 5);
}

// A child saves a changing record in a loop and is killed at a random moment: the file must
// be the old or the new version, never a damaged one, and no temporary file outlives a start.
TEST_F(SaveFileTest, KillDuringSaveLeavesTheOldOrTheNewFile) {
    // The fixed seed repeats the same delays in each run, though where in a save the kill strikes
    // still depends on scheduling.
    std::mt19937 random(12345);
    GoldenProxy probe;
    const std::string path = probe.GetFileSavePath();
    for (int round = 0; round < 25; ++round) {
        // Only the calling thread exists in a forked child. The child's saves still land because
        // CommitNow writes on the caller's thread.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            GoldenProxy saver;
            for (int i = 0; i < 1000000; ++i) {
                // The length of the name follows from gems, so a reader can tell that both fields
                // come from one save: gems 4005 goes with 5 characters. A new number each time
                // also keeps a save from being skipped as unchanged.
                saver.Record().gems = i;
                saver.Record().name = std::string(static_cast<std::size_t>(i % 4000), 'x');
                saver.WriteToFile();
                Land();
            }
            _exit(0);
        }
        // Waits 500 to 20499 microseconds, so the kill can come before the first save or in the
        // middle of a later one.
        usleep(static_cast<useconds_t>(500 + random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ended its loop by itself would exit normally and prove nothing, so death by
        // the signal is required.
        ASSERT_TRUE(WIFSIGNALED(status));
        if (!fs::exists(path)) {
            continue;  // killed before the first save finished: still the old (no) file
        }
        TestSupport::LogCapture log;
        std::unique_ptr<GoldenSaveData> record = SaveFile::ReadRecord<GoldenSaveData>(path);
        ASSERT_NE(record, nullptr) << "round " << round;
        EXPECT_EQ(record->name.size(), static_cast<std::size_t>(record->gems % 4000));
        EXPECT_FALSE(fs::exists(path + ".bad"));
    }
    // What the killed writes left, start-up removes.
    Engine::SafeFile::RemoveStaleTemporaries(SaveFile::PlayerSaveFolder());
    for (const fs::directory_entry& entry : fs::directory_iterator(SaveFile::PlayerSaveFolder())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

// A full disk: a tiny tmpfs mounted over the player-save folder in a mount namespace of a child.
TEST_F(SaveFileTest, FullDiskReportsDiskFullKeepsTheOldFileAndRecovers) {
    GoldenProxy probe;
    const std::string folder = SaveFile::PlayerSaveFolder();
    const std::string path = probe.GetFileSavePath();
    // The folder must exist before the mount, since it is the mount point.
    fs::create_directories(folder);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The private namespace, with propagation switched off from the root down, keeps the tmpfs
        // out of the parent's view, and it disappears with the child. These calls need privileges,
        // so a refusal ends with code 77, which the parent turns into a skip.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
            _exit(77);
        }
        // A gtest failure recorded in the child would not reach the parent's results. Each check
        // therefore has its own exit code, 10 to 14, and the first failure ends the child.
        auto check = [](bool ok, int code) {
            if (!ok) {
                _exit(code);
            }
        };
        int diskFull = 0;
        // Counts storage failures of any kind; the log text checked below is what ties the failure
        // to a full disk.
        FileUtil::AddStorageFailureHandler([&](FileUtil::StorageFailure) { ++diskFull; });
        GoldenProxy saver;
        saver.WriteToFile();
        Land();
        std::ifstream oldFile(path, std::ios::binary);
        std::string old((std::istreambuf_iterator<char>(oldFile)), std::istreambuf_iterator<char>());
        check(!old.empty(), 10);
        {
            // Flushing after each block brings the failure out at once instead of leaving data in
            // the stream's buffer. The loop ends at the first block that does not fit in the 64
            // KiB.
            std::ofstream filler(folder + "/filler", std::ios::binary);
            std::string block(4096, 'f');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
            }
        }
        TestSupport::LogCapture log;
        // The record has to differ from the one that landed, or the save would be skipped and no
        // failure would occur.
        saver.Record().name = std::string(3000, 'n');
        saver.WriteToFile();
        Land();
        check(diskFull == 1, 11);
        check(log.Contains(LogLevel::Error, "could not be saved (disk full"), 12);
        std::ifstream keptFile(path, std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(keptFile)), std::istreambuf_iterator<char>());
        check(kept == old, 13);

        fs::remove(folder + "/filler");
        // The record is unchanged since the failed save, so this also shows that a failed write
        // does not count as written.
        saver.WriteToFile();
        Land();
        GoldenProxy reader;
        reader.Load();
        check(reader.Record().name.size() == 3000, 14);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "no mount namespace for a small tmpfs here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed check " << WEXITSTATUS(status);
}

// A number that JSON cannot hold, or that the record's field cannot, costs that field only.
TEST_F(SaveFileTest, UnstorableOrUnreadableNumbersLoseOnlyTheirField) {
    const std::string path = SaveFile::GetPlayerSavePath("Player");
    PlayerSaveData record;
    record.gems = 120;
    record.playSeconds = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::string json;
        int gems;
        float playSeconds;
    };
    // Each row spoils one number and expects the default for it alone. In the last one gems does
    // not fit an int and falls back to 30, while playSeconds is still read as 2.
    const Case cases[] = {
        {"written not finite", record.ToJsonText(), 120, 0.0f},
        {"null", R"({"recordDataVersion":1,"gems":120,"playSeconds":null})", 120, 0.0f},
        {"huge", R"({"recordDataVersion":1,"gems":3000000000000000000000000000000,"playSeconds":2})", 30,
         2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SaveFile::WriteRecordText(path, c.json));
        std::unique_ptr<PlayerSaveData> read = SaveFile::ReadRecord<PlayerSaveData>(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->gems, c.gems);
        EXPECT_EQ(read->playSeconds, c.playSeconds);
        // A field that cannot be read does not make the file a damaged one, so it stays where it
        // is.
        EXPECT_FALSE(fs::exists(path + ".bad"));
    }
}

}  // namespace
