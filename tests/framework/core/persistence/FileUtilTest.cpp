/*
 * Exercises FileUtil on real files in the fixture's folder and reads the results back with plain
 * streams, so that the class under test does not vouch for itself. To tell a skipped write from a
 * real one, a test overwrites the file behind FileUtil's back and looks whether that mark
 * survives. Failures are provoked through folder permissions and through a file-size limit in a
 * forked child, then judged by return value, log and remaining content. The other tests cover text
 * encodings, folder trees, image round trips and asset URLs.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/PreferenceStore.h"
#include "engine/render/Texture2D.h"
#include "framework/core/crypto/EncodingUtil.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/persistence/FileUtil.h"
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
    // A file that can't be opened gives an empty string too, so comparing with "" does not prove
    // that the file exists.
    std::string Content(const std::string& path) {
        std::ifstream file(path);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
};

TEST_F(FileUtilTest, EqualContentIsWrittenOncePerRun) {
    std::string path = PathOf("deep/er/file.bin");  // folders are made
    Bytes a = ToBytes("content A");
    Bytes b = ToBytes("content B");
    ASSERT_TRUE(FileUtil::WriteAllBytes(path, a));
    Mark(path);
    // A skipped write still returns true: the result means that nothing failed, not that bytes
    // reached the disk.
    EXPECT_TRUE(FileUtil::WriteAllBytes(path, a));
    EXPECT_EQ(Content(path), "mark") << "the equal write is skipped";
    // Passing false turns the comparison off, so the same bytes replace the mark.
    EXPECT_TRUE(FileUtil::WriteAllBytes(path, a, false));
    EXPECT_EQ(Content(path), "content A") << "without the check it writes";

    // A, B, A writes three times.
    ASSERT_TRUE(FileUtil::WriteAllBytes(path, b));
    // The comparison is with the latest content, not with everything written before. If A were
    // still remembered from its earlier write, this call would be skipped and the file would read
    // content B.
    ASSERT_TRUE(FileUtil::WriteAllBytes(path, a));
    EXPECT_EQ(Content(path), "content A");

    // Deleting forgets the content; so does a new run.
    FileUtil::DeleteFile(path);
    EXPECT_FALSE(FileUtil::Exists(path));
    // These bytes equal the last ones written. If the delete left them remembered, the write would
    // be skipped and the file would stay missing.
    EXPECT_TRUE(FileUtil::WriteAllBytes(path, a));
    EXPECT_TRUE(FileUtil::Exists(path));
    Mark(path);
    // The mark is set before the restart, so a remembered content that outlived the run would show
    // up as a skipped write.
    Restart();
    EXPECT_TRUE(FileUtil::WriteAllBytes(path, a));
    EXPECT_EQ(Content(path), "content A");

    // An empty array is never skipped.
    EXPECT_TRUE(FileUtil::WriteAllBytes(path, Bytes{}));
    Mark(path);
    EXPECT_TRUE(FileUtil::WriteAllBytes(path, Bytes{}));
    EXPECT_EQ(Content(path), "");
}

TEST_F(FileUtilTest, FailedWriteKeepsTheOldFileAndForgetsTheContent) {
    std::string folder = PathOf("locked");
    std::string path = folder + "/file.bin";
    ASSERT_TRUE(FileUtil::WriteAllBytes(path, ToBytes("old")));
    // Removes write permission from the folder but not from the file in it. Overwriting the file
    // in place would still work, so the expected failure means that a write has to create or
    // replace an entry in the folder.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    bool writable = ::access(folder.c_str(), W_OK) == 0;  // root ignores permissions
    if (!writable) {
        TestSupport::LogCapture log;
        EXPECT_FALSE(FileUtil::WriteAllBytes(path, ToBytes("new")));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "FileUtil: WriteAllBytes() error! msg = "));
        EXPECT_EQ(Content(path), "old");
    }
    // The checks above use EXPECT, which does not return on failure, so the permissions are given
    // back on that path too.
    fs::permissions(folder, fs::perms::owner_all);
    if (!writable) {
        // Had the failed attempt been remembered as the last content, this equal write would be
        // skipped and the file would still read old.
        EXPECT_TRUE(FileUtil::WriteAllBytes(path, ToBytes("new")));
        EXPECT_EQ(Content(path), "new");
    }
}

// A file-size limit makes writes fail with EFBIG, in a child so that the limit stays there.
TEST_F(FileUtilTest, TooLargeFilesAndFailedPreferenceSavesRaiseDiskFull) {
    const std::string path = PathOf("big.bin");
    ASSERT_TRUE(FileUtil::WriteAllBytes(path, ToBytes("old")));
    Engine::PreferenceStore& preferences = Engine::PreferenceStore::Get();
    preferences.SetString("kept", "old");
    ASSERT_TRUE(preferences.Save());
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Expectations recorded in the child would not reach the parent, so the exit code names
        // the failed check, 10 to 15. _exit() ends the child at once, without running exit
        // handlers or the rest of the inherited test run.
        auto check = [](bool ok, int code) {
            if (!ok) {
                _exit(code);
            }
        };
        // Soft and hard limit in bytes: the 3 bytes of "old" fit, while the 8000-byte content and
        // the 8000-character preference below do not.
        const rlimit limit{4096, 4096};
        // Exceeding the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, the write call returns an error that FileUtil can report.
        check(signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &limit) == 0, 10);
        int diskFull = 0;
        // One handler serves both sources: the count is 1 after the file write and 2 after the
        // preference save.
        FileUtil::AddStorageFailureHandler([&](FileUtil::StorageFailure) { ++diskFull; });
        TestSupport::LogCapture log;
        check(!FileUtil::WriteAllBytes(path, Bytes(8000, 'b')), 11);
        check(diskFull == 1 && log.Contains(Engine::LogLevel::Error, "disk full"), 12);
        // The first 4096 of the new bytes would fit under the limit, so this shows that a partial
        // write does not replace the old file.
        check(Content(path) == "old", 13);
        preferences.SetString("big", std::string(8000, 'p'));
        check(!preferences.Save(), 14);
        check(diskFull == 2, 15);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Has to hold before WEXITSTATUS is read, which has no meaning for a child ended by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed check " << WEXITSTATUS(status);
    EXPECT_EQ(preferences.GetString("kept"), "old");
}

TEST_F(FileUtilTest, ScrambledTextRoundTripAndReadErrors) {
    std::string path = PathOf("text.cc");
    ASSERT_TRUE(FileUtil::WriteAllText(path, "{\"名\":1}"));
    // Without an encoding argument the text is stored scrambled. Comparing with a second Encrypt()
    // call requires equal input to give equal output.
    EXPECT_EQ(Content(path), StringHelper::Encrypt("{\"名\":1}"));
    EXPECT_EQ(FileUtil::ReadAllText(path), "{\"名\":1}");

    std::ofstream(PathOf("plain.txt")) << "plain text, not base64";
    TestSupport::LogCapture log;
    // The overload without an encoding expects scrambled text, and commas and spaces are not
    // base64. It gives nullopt rather than the raw text, while the same file reads normally below
    // once an encoding is passed.
    EXPECT_EQ(FileUtil::ReadAllText(PathOf("plain.txt")), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "FileUtil: ReadAllText() error! msg = "));
    EXPECT_EQ(FileUtil::ReadAllText(PathOf("plain.txt"), *EncodingUtil::UTF8()), "plain text, not base64");
    EXPECT_EQ(FileUtil::ReadAllBytes(PathOf("missing")), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "FileUtil: ReadAllBytes() error! msg = "));
}

TEST_F(FileUtilTest, FolderOperations) {
    std::string root = PathOf("root");
    // std::ofstream makes no folders, so the whole chain down to inner must exist before the loop.
    FileUtil::CreateDirectoryIfNeed(root + "/sub/inner", true);
    for (const char* name : {"a.txt", "keep.txt", "sub/b.txt", "sub/inner/c.txt"}) {
        std::ofstream(root + "/" + name) << name;
    }
    std::vector<std::string> files;
    FileUtil::GetFilesInfo(root, files);
    // The vector comparison depends on order: the files of root come first, then those of sub and
    // of sub/inner.
    EXPECT_EQ(files, (std::vector<std::string>{root + "/a.txt", root + "/keep.txt", root + "/sub/b.txt",
                                               root + "/sub/inner/c.txt"}));

    std::string flat = PathOf("flat");
    FileUtil::CreateDirectoryIfNeed(flat);
    // Copies just the files directly in root, so sub does not appear in flat. CopyFolder_Deep
    // below takes the subfolders along, and its target did not exist before.
    EXPECT_TRUE(FileUtil::CopyFolder(root, flat));
    EXPECT_TRUE(FileUtil::Exists(flat + "/a.txt"));
    EXPECT_FALSE(FileUtil::DirExit(flat + "/sub"));
    EXPECT_TRUE(FileUtil::CopyFolder_Deep(root, PathOf("deep")));
    EXPECT_TRUE(FileUtil::Exists(PathOf("deep/sub/inner/c.txt")));

    EXPECT_TRUE(FileUtil::Rename(root, "a.txt", "renamed.txt"));
    EXPECT_FALSE(FileUtil::Exists(root + "/a.txt"));
    EXPECT_FALSE(FileUtil::Copy(root + "/renamed.txt", root + "/keep.txt", false));

    // keep.txt is spared by its name, sub goes with everything in it, and root itself stays.
    // DeleteFolderRecursive below removes root as well.
    EXPECT_TRUE(FileUtil::DeleteFolderContentRecursive(root, {"keep.txt"}, {}));
    EXPECT_TRUE(FileUtil::Exists(root + "/keep.txt"));
    EXPECT_FALSE(FileUtil::DirExit(root + "/sub"));
    EXPECT_TRUE(FileUtil::DirExit(root));
    EXPECT_FALSE(FileUtil::DeleteFolderContentRecursive(PathOf("missing")));
    EXPECT_FALSE(FileUtil::DeleteFolderContentRecursive(""));
    EXPECT_TRUE(FileUtil::DeleteFolderRecursive(root));
    EXPECT_FALSE(FileUtil::DirExit(root));
}

TEST_F(FileUtilTest, EncodedTextIsWrittenPlainAndReadWithoutItsByteOrderMark) {
    std::string path = PathOf("plain/utf8.txt");
    // A null encoding is an error, not a request for the scrambled form, and it leaves no file
    // behind.
    EXPECT_FALSE(FileUtil::WriteAllText(path, "x", nullptr));
    EXPECT_FALSE(FileUtil::Exists(path));
    ASSERT_TRUE(FileUtil::WriteAllText(path, "名前", EncodingUtil::UTF8().get()));
    EXPECT_EQ(Content(path), "名前") << "no byte-order mark, no scrambling";
    EXPECT_TRUE(EncodingUtil::UTF8()->GetPreamble().empty());
    // The last hex escape ends at the m, which is not a hex digit. A word starting with a to f
    // would be drawn into the escape.
    std::ofstream(PathOf("marked.txt")) << "\xEF\xBB\xBFmarked";
    EXPECT_EQ(FileUtil::ReadAllText(PathOf("marked.txt"), *EncodingUtil::UTF8()), "marked");
}

TEST_F(FileUtilTest, TexturesAreSavedAsImagesAndLoadedBack) {
    // Width and height differ so that swapping them would be noticed. The two pixels set below are
    // opposite corners, which also reveals a flipped image.
    Engine::Texture2D* texture = Engine::Texture2D::Create(3, 2);
    texture->SetPixel(0, 0, Engine::Color32{255, 0, 0, 255});
    texture->SetPixel(2, 1, Engine::Color32{0, 0, 255, 128});
    ASSERT_TRUE(FileUtil::SavePng(PathOf("img/a.png"), texture));
    ASSERT_TRUE(FileUtil::SaveJPG(PathOf("img/a.jpg"), texture, 0));  // quality clamped into range

    Engine::Texture2D* png = FileUtil::BytesToTexture2D(*FileUtil::ReadAllBytes(PathOf("img/a.png")), 1, 1);
    EXPECT_EQ(png->GetWidth(), 3) << "the image's own size wins";
    EXPECT_EQ(png->GetHeight(), 2);
    // PNG is lossless, so colour and alpha must match exactly. JPEG is lossy and stores no alpha,
    // so its pixels are not compared.
    EXPECT_EQ(png->GetPixel(0, 0), (Engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(png->GetPixel(2, 1), (Engine::Color32{0, 0, 255, 128}));
    Engine::Texture2D* jpg = FileUtil::BytesToTexture2D(*FileUtil::ReadAllBytes(PathOf("img/a.jpg")), 1, 1);
    EXPECT_EQ(jpg->GetWidth(), 3);

    // Bytes that are no image still give a texture, and here the passed 4 by 5 decides its size.
    Engine::Texture2D* blank = FileUtil::BytesToTexture2D(ToBytes("not an image"), 4, 5);
    EXPECT_EQ(blank->GetWidth(), 4);
    EXPECT_EQ(blank->GetHeight(), 5);

    EXPECT_FALSE(FileUtil::SavePng(PathOf("img/none.png"), nullptr));
    EXPECT_FALSE(FileUtil::SaveJPG("", texture, 80));
    TestSupport::LogCapture log;
    // Not null, but without pixels to encode: the save must fail, log an error and leave no empty
    // file.
    Engine::Texture2D* empty = Engine::Texture2D::Create(0, 0);
    EXPECT_FALSE(FileUtil::SavePng(PathOf("img/empty.png"), empty));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "!!!!"));
    EXPECT_FALSE(FileUtil::Exists(PathOf("img/empty.png")));
    for (Engine::Texture2D* made : {texture, png, jpg, blank, empty}) {
        Engine::Object::DestroyImmediate(made);
    }
}

TEST_F(FileUtilTest, PackagedAssetsUrlPerPlatform) {
    // The setting ends in a slash and root does not, so the expected URLs show that the slash is
    // not doubled.
    GetRuntime().GetSettings().Set("resources-dir", PathOf("res/"));
    std::string root = PathOf("res");
    using Engine::RuntimePlatform;
    EXPECT_EQ(FileUtil::GetPackagedAssetsUrl(RuntimePlatform::Android), "jar:file://" + root + "!/assets/");
    EXPECT_EQ(FileUtil::GetPackagedAssetsUrl(RuntimePlatform::WindowsPlayer), "file://" + root + "/");
    EXPECT_EQ(FileUtil::GetPackagedAssetsUrl(), "file://" + root + "/");
}

}  // namespace
