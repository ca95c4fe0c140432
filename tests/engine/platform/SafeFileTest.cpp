/*
 * Fills a folder with files whose names are, or nearly are, those of temporaries, runs the
 * clean-up once and checks which remain.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/SafeFile.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::SafeFile;

// Above the largest process id Linux gives, so no process has it.
constexpr const char* kEndedWriter = "999999999";

TEST(SafeFileTest, StaleTemporariesOfEndedWritesAreRemovedAndNothingElse) {
    TestSupport::TempFolder folder;
    const std::string ended = kEndedWriter;
    // The test's own process id stands for a writer that is still running, whose temporary must
    // stay.
    const std::string running = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool kept;
    };
    // A name is stale only if it ends in ".tmp", the id of an ended process, a dash and a number.
    // Leaving out the dash or the number, or adding ".png" after it, keeps the file. The second
    // case lies in a sub-folder, so the search must go below the top.
    const Case cases[] = {
        {"record.pr.tmp" + ended + "-3", false},
        {"config/preferences.json.tmp" + ended + "-12", false},
        {"record.pr.tmp" + running + "-1", true},  // a write of a running process
        {"record.pr", true},
        {"notes.tmp", true},
        {"record.pr.tmp" + ended, true},
        {"record.pr.tmp" + ended + "-", true},
        {"photo.tmp" + ended + "-1.png", true},
        {"record.pr.tmpx-1", true},
    };
    for (const Case& c : cases) {
        fs::create_directories(fs::path(folder / c.name).parent_path());
        std::ofstream(folder / c.name) << "partial";
    }
    fs::create_directories(folder / ("cache.tmp" + ended + "-4"));

    SafeFile::RemoveStaleTemporaries(folder.Path().string());
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(folder / c.name), c.kept) << c.name;
    }
    EXPECT_TRUE(fs::is_directory(folder / ("cache.tmp" + ended + "-4"))) << "folders are never removed";
    // A folder that does not exist must be accepted without an exception.
    SafeFile::RemoveStaleTemporaries(folder / "missing");
}

}  // namespace
