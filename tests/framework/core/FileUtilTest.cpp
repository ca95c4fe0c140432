/*
 * Tests FileUtil against real files in the fixture's folder: writes that are skipped when the
 * content is unchanged, failed writes, scrambled text, and copying or deleting folders. The skip
 * tests change a file directly with Mark and then write through FileUtil, so the content found
 * afterwards tells whether the write took place. Failures show as false or an empty optional, and
 * several of them also have to leave an error in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/core/FileUtil.h"
#include "framework/core/StringHelper.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;
namespace fs = std::filesystem;

class FileUtilTest : public TestSupport::EngineFixture {
protected:
    std::string PathOf(const std::string& name) { return Folder() / name; }
    // Changes the file behind FileUtil's back, so that a skipped write leaves this mark.
    void Mark(const std::string& path) { std::ofstream(path, std::ios::trunc) << "mark"; }
    // A file that cannot be opened reads as an empty string here, so an empty result does not
    // prove that the file exists.
    std::string Content(const std::string& path) {
        std::ifstream file(path);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
};

// The skip compares with what FileUtil last wrote to the path, not with what the file holds now.
// That is why "mark" survives an equal write, which still returns true.
TEST_F(FileUtilTest, EqualContentIsWrittenOncePerRun) {
    std::string path = PathOf("deep/er/file.bin");  // folders are made
    Bytes a = ToBytes("content A");
    Bytes b = ToBytes("content B");
    ASSERT_TRUE(FileUtil::WriteAllBytes(path, a));
    Mark(path);
    EXPECT_TRUE(FileUtil::WriteAllBytes(path, a));
    EXPECT_EQ(Content(path), "mark") << "the equal write is skipped";
    // The false turns the comparison off, so the same bytes replace the mark.
    EXPECT_TRUE(FileUtil::WriteAllBytes(path, a, false));
    EXPECT_EQ(Content(path), "content A") << "without the check it writes";

    // A, B, A writes three times.
    ASSERT_TRUE(FileUtil::WriteAllBytes(path, b));
    // Only the latest content counts. If the first A were still remembered, this write would be
    // skipped and the file would hold "content B".
    ASSERT_TRUE(FileUtil::WriteAllBytes(path, a));
    EXPECT_EQ(Content(path), "content A");

    // Deleting forgets the content; so does a new run.
    FileUtil::DeleteFile(path);
    EXPECT_FALSE(FileUtil::Exists(path));
    // The same bytes as before the delete; a remembered content would skip the write and leave no
    // file.
    EXPECT_TRUE(FileUtil::WriteAllBytes(path, a));
    EXPECT_TRUE(FileUtil::Exists(path));
    Mark(path);
    // The mark is set before the restart, so a skip in the new run would show as "mark".
    Restart();
    EXPECT_TRUE(FileUtil::WriteAllBytes(path, a));
    EXPECT_EQ(Content(path), "content A");

    // An empty array is never skipped.
    EXPECT_TRUE(FileUtil::WriteAllBytes(path, Bytes{}));
    Mark(path);
    // The second empty write in a row has to clear the mark, although it equals the first.
    EXPECT_TRUE(FileUtil::WriteAllBytes(path, Bytes{}));
    EXPECT_EQ(Content(path), "");
}

// Locks the folder rather than the file. The file keeps its own mode, so the expected failure
// depends on the write needing a new entry in the folder; overwriting in place would succeed.
TEST_F(FileUtilTest, FailedWriteKeepsTheOldFileAndForgetsTheContent) {
    std::string folder = PathOf("locked");
    std::string path = folder + "/file.bin";
    ASSERT_TRUE(FileUtil::WriteAllBytes(path, ToBytes("old")));
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // For a user who can write anyway the write would not fail, so both guarded blocks are
    // skipped.
    bool writable = ::access(folder.c_str(), W_OK) == 0;  // root ignores permissions
    if (!writable) {
        TestSupport::LogCapture log;
        EXPECT_FALSE(FileUtil::WriteAllBytes(path, ToBytes("new")));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "FileUtil: WriteAllBytes() error! msg = "));
        EXPECT_EQ(Content(path), "old");
    }
    // Has to be reached even when a check above fails, since a locked folder could not be emptied
    // afterwards. The checks after the lock are therefore EXPECT and not ASSERT.
    fs::permissions(folder, fs::perms::owner_all);
    if (!writable) {
        // The same bytes as in the failed try. Had that try been remembered, this write would be
        // skipped and "old" would stay.
        EXPECT_TRUE(FileUtil::WriteAllBytes(path, ToBytes("new")));
        EXPECT_EQ(Content(path), "new");
    }
}

TEST_F(FileUtilTest, ScrambledTextRoundTripAndReadErrors) {
    std::string path = PathOf("text.cc");
    ASSERT_TRUE(FileUtil::WriteAllText(path, "{\"名\":1}"));
    // On disk the text is in its scrambled form, the same that StringHelper gives for it.
    EXPECT_EQ(Content(path), StringHelper::Encrypt("{\"名\":1}"));
    EXPECT_EQ(FileUtil::ReadAllText(path), "{\"名\":1}");

    // The spaces and the comma are outside the Base64 alphabet, so ReadAllText has to fail instead
    // of returning garbled text.
    std::ofstream(PathOf("plain.txt")) << "plain text, not base64";
    // One capture serves both failures, because their messages name different methods.
    TestSupport::LogCapture log;
    EXPECT_EQ(FileUtil::ReadAllText(PathOf("plain.txt")), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "FileUtil: ReadAllText() error! msg = "));
    EXPECT_EQ(FileUtil::ReadAllPlainText(PathOf("plain.txt")), "plain text, not base64");
    EXPECT_EQ(FileUtil::ReadAllBytes(PathOf("missing")), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "FileUtil: ReadAllBytes() error! msg = "));
}

TEST_F(FileUtilTest, FolderOperations) {
    std::string root = PathOf("root");
    FileUtil::CreateDirectoryIfNeed(root + "/sub/inner", true);
    for (const char* name : {"a.txt", "keep.txt", "sub/b.txt", "sub/inner/c.txt"}) {
        std::ofstream(root + "/" + name) << name;
    }
    std::vector<std::string> files;
    FileUtil::GetFilesInfo(root, files);
    // The listing goes into subfolders and the order is part of the check: the files of root
    // first, then those further down.
    EXPECT_EQ(files, (std::vector<std::string>{root + "/a.txt", root + "/keep.txt", root + "/sub/b.txt",
                                               root + "/sub/inner/c.txt"}));

    std::string flat = PathOf("flat");
    FileUtil::CreateDirectoryIfNeed(flat);
    EXPECT_TRUE(FileUtil::CopyFolder(root, flat));
    EXPECT_TRUE(FileUtil::Exists(flat + "/a.txt"));
    // CopyFolder takes the files at the top level and leaves subfolders out; the deep form below
    // brings them along.
    EXPECT_FALSE(FileUtil::DirExit(flat + "/sub"));
    // The target folder does not exist yet, so the deep copy has to make it.
    EXPECT_TRUE(FileUtil::CopyFolder_Deep(root, PathOf("deep")));
    EXPECT_TRUE(FileUtil::Exists(PathOf("deep/sub/inner/c.txt")));

    EXPECT_TRUE(FileUtil::Rename(root, "a.txt", "renamed.txt"));
    EXPECT_FALSE(FileUtil::Exists(root + "/a.txt"));
    // With false, an existing target is not overwritten and the copy reports failure.
    EXPECT_FALSE(FileUtil::Copy(root + "/renamed.txt", root + "/keep.txt", false));

    // Empties root but keeps the folder itself and the file named in the first list.
    // DeleteFolderRecursive below removes the folder too.
    EXPECT_TRUE(FileUtil::DeleteFolderContentRecursive(root, {"keep.txt"}, {}));
    EXPECT_TRUE(FileUtil::Exists(root + "/keep.txt"));
    EXPECT_FALSE(FileUtil::DirExit(root + "/sub"));
    EXPECT_TRUE(FileUtil::DirExit(root));
    EXPECT_FALSE(FileUtil::DeleteFolderContentRecursive(PathOf("missing")));
    EXPECT_FALSE(FileUtil::DeleteFolderContentRecursive(""));
    EXPECT_TRUE(FileUtil::DeleteFolderRecursive(root));
    EXPECT_FALSE(FileUtil::DirExit(root));
}

}  // namespace
