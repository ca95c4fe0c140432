/*
 * Checks that a set of file writes and deletes takes effect as a whole or not at all, and that a
 * journal left by a killed run is finished at the next start. Each test starts from the same three
 * files, calls Apply or Recover, then compares both the contents and the full list of files. The
 * list is what shows a journal or temporary left behind.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/FileCommit.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::FileCommit;

// A file that cannot be opened reads as an empty string, so a missing file fails a comparison with
// its expected text instead of stopping the test.
std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The stream is closed when its statement ends, so the full text is in the file before the caller
// goes on.
void Write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Every file of the folder, recursively, by its path below the folder.
std::vector<std::string> Files(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            names.push_back(fs::relative(entry.path(), folder).string());
        }
    }
    // Folder iteration has no fixed order, so the names are sorted to compare with a written list.
    // Folders are left out, so an empty one does not show.
    std::sort(names.begin(), names.end());
    return names;
}

class FileCommitTest : public ::testing::Test {
protected:
    FileCommitTest() {
        Write(m_Folder / "save/gems.pr", "gems 100");
        Write(m_Folder / "save/player.pr", "locked");
        Write(m_Folder / "record/pic.jg", "half done");
    }
    // The journal lies inside the folder that Files lists, so one that was not removed makes the
    // list differ.
    std::string Journal() const { return m_Folder / "journal"; }
    std::string Path(const std::string& name) const { return m_Folder / name; }

    TestSupport::TempFolder m_Folder;
};

TEST_F(FileCommitTest, WritesAndDeletesLandTogetherAndLeaveNoJournal) {
    // A text means write and nullopt means delete. Deleting a file that was never there is no
    // failure, and the folders missing above a new file are made.
    FileCommit::Result result = FileCommit::Apply({{Path("save/gems.pr"), "gems 70"},
                                                   {Path("save/player.pr"), "unlocked"},
                                                   {Path("record/pic.jg"), std::nullopt},
                                                   {Path("record/never-there.jg"), std::nullopt},
                                                   {Path("new/folder/made.pr"), "made"}},
                                                  Journal());
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(Read(Path("save/gems.pr")), "gems 70");
    EXPECT_EQ(Read(Path("save/player.pr")), "unlocked");
    EXPECT_EQ(Read(Path("new/folder/made.pr")), "made");
    EXPECT_EQ(Files(m_Folder.Path()),
              (std::vector<std::string>{"new/folder/made.pr", "save/gems.pr", "save/player.pr"}));
}

// A change that cannot be written stops the whole commit before any old file is touched, and
// leaves no temporary behind.
TEST_F(FileCommitTest, AChangeThatCannotBeWrittenTouchesNoOldFile) {
    // A plain file stands where the third change needs a folder. That change comes last, so a
    // commit that worked one by one would already have changed gems.pr and deleted pic.jg.
    Write(m_Folder / "blocker", "a file where a folder should be");
    FileCommit::Result result = FileCommit::Apply({{Path("save/gems.pr"), "gems 70"},
                                                   {Path("record/pic.jg"), std::nullopt},
                                                   {Path("blocker/player.pr"), "unlocked"}},
                                                  Journal());
    EXPECT_EQ(result.failure, FileCommit::Failure::NotWritable);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(Read(Path("save/gems.pr")), "gems 100");
    EXPECT_EQ(Read(Path("record/pic.jg")), "half done");
    EXPECT_EQ(Files(m_Folder.Path()),
              (std::vector<std::string>{"blocker", "record/pic.jg", "save/gems.pr", "save/player.pr"}));
}

// A file over the size limit (as on a full disk) is a disk-full failure; in a child process so
// that the limit stays there.
TEST_F(FileCommitTest, RunningOutOfSpaceIsADiskFullFailureThatKeepsTheOldFiles) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit on every path, so neither the fixture's destructor nor the
    // test runner's exit code runs a second time in the copy.
    if (child == 0) {
        const rlimit limit{4096, 4096};
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored the write returns an error instead. The 8000 bytes exceed the limit of 4096,
        // while "gems 70" fits, so the first commit fails at its second change.
        if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(10);
        }
        FileCommit::Result result = FileCommit::Apply(
            {{Path("save/gems.pr"), "gems 70"}, {Path("save/player.pr"), std::string(8000, 'x')}}, Journal());
        // The exit code names the check that failed: 10 for the setup, 11 for the commit of two
        // changes, 12 for the commit of one.
        if (result.failure != FileCommit::Failure::DiskFull || result.error.rfind("disk full", 0) != 0) {
            _exit(11);
        }
        result = FileCommit::Apply({{Path("save/player.pr"), std::string(8000, 'x')}}, Journal());
        _exit(result.failure == FileCommit::Failure::DiskFull ? 0 : 12);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // False if a signal ended the child, in which case there is no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed check " << WEXITSTATUS(status);
    EXPECT_EQ(Read(Path("save/gems.pr")), "gems 100");
    EXPECT_EQ(Read(Path("save/player.pr")), "locked");
    EXPECT_EQ(Files(m_Folder.Path()),
              (std::vector<std::string>{"record/pic.jg", "save/gems.pr", "save/player.pr"}));
}

// A run killed after its journal was written: the next start finishes every step it names, and
// takes none that points outside the data folders or renames anything but a temporary of the path.
TEST_F(FileCommitTest, RecoveryFinishesTheJournalsStepsInsideTheRootsOnly) {
    TestSupport::TempFolder outside;
    Write(outside / "victim", "keep me");
    // The temporaries are named as a write names them: the path, ".tmp", a process id and a
    // number. The id is larger than Linux gives out, so it belongs to no running process.
    const std::string gemsTemporary = Path("save/gems.pr") + ".tmp999999999-7";
    const std::string playerTemporary = Path("save/player.pr") + ".tmp999999999-8";
    Write(gemsTemporary, "gems 70");
    Write(playerTemporary, "unlocked");
    Write(Path("save/other.pr"), "other");
    // The first three steps are valid. The others name a file in another folder, a path that
    // begins with the root but leaves it through "..", a source that is no temporary of its
    // target, and a string instead of an object. Taking the sixth step would move gems.pr over
    // other.pr and lose both names' proper contents.
    nlohmann::json steps = nlohmann::json::array({
        {{"path", Path("save/gems.pr")}, {"from", gemsTemporary}},
        {{"path", Path("save/player.pr")}, {"from", playerTemporary}},
        {{"path", Path("record/pic.jg")}, {"delete", true}},
        {{"path", outside / "victim"}, {"delete", true}},
        {{"path", Path("save/../../victim")}, {"delete", true}},
        {{"path", Path("save/other.pr")}, {"from", Path("save/gems.pr")}},
        "not a step",
    });
    Write(Journal(), nlohmann::json{{"steps", steps}}.dump());

    FileCommit::Recover(Journal(), {m_Folder.Path().string()});
    EXPECT_EQ(Read(Path("save/gems.pr")), "gems 70");
    EXPECT_EQ(Read(Path("save/player.pr")), "unlocked");
    EXPECT_EQ(Read(Path("save/other.pr")), "other");
    EXPECT_EQ(Read(outside / "victim"), "keep me");
    // Both temporaries were renamed into place, pic.jg is deleted and the journal is gone.
    EXPECT_EQ(Files(m_Folder.Path()),
              (std::vector<std::string>{"save/gems.pr", "save/other.pr", "save/player.pr"}));
}

// A journal whose steps already ran (killed before it was removed) or that does not read is
// dropped without harm; no journal at all is the common start.
TEST_F(FileCommitTest, RecoveryOfAFinishedOrBrokenJournalChangesNothing) {
    // The first journal names a temporary that no longer exists, as after a finished rename, and
    // gems.pr must survive that. The second is cut off in the middle of a word, and the third is
    // valid JSON but an array where an object is expected.
    for (const std::string& journal :
         {nlohmann::json{
              {"steps", {{{"path", Path("save/gems.pr")}, {"from", Path("save/gems.pr.tmp999999999-1")}}}}}
              .dump(),
          std::string("{\"steps\": [tr"), std::string("[]")}) {
        Write(Journal(), journal);
        FileCommit::Recover(Journal(), {m_Folder.Path().string()});
        EXPECT_FALSE(fs::exists(Journal())) << journal;
        EXPECT_EQ(Read(Path("save/gems.pr")), "gems 100") << journal;
    }
    // The last round of the loop removed the journal, so this call finds none.
    FileCommit::Recover(Journal(), {m_Folder.Path().string()});
    EXPECT_EQ(Files(m_Folder.Path()),
              (std::vector<std::string>{"record/pic.jg", "save/gems.pr", "save/player.pr"}));
}

}  // namespace
