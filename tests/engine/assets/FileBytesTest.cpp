/*
 * Reads files of several sizes, a folder, a missing path and a pipe through FileBytes::Read,
 * checking the bytes, the size limit and the error text. The files live in a temporary folder that
 * belongs to each test.
 */
#include "engine/assets/FileBytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "tests/support/TempFolder.h"

namespace {

using Engine::FileBytes;

class FileBytesTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::string path = m_Folder / name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    TestSupport::TempFolder m_Folder;
};

TEST_F(FileBytesTest, ReadsWholeFilesUpToTheLimit) {
    std::vector<std::uint8_t> large(200001);
    for (std::size_t i = 0; i < large.size(); ++i) {
        // 7 is odd, so the values run through all 256 bytes before they repeat, and a lost or
        // shifted byte shows up in the comparison. For example, i = 37 gives 259, stored as 3.
        large[i] = static_cast<std::uint8_t>(i * 7);
    }
    const std::vector<std::vector<std::uint8_t>> contents = {{}, {1, 2, 3}, large};
    for (std::size_t i = 0; i < contents.size(); ++i) {
        std::string path = Write("file" + std::to_string(i), contents[i]);
        // Starts with a stale byte: Read must replace what the vector holds, which shows best with
        // the empty file.
        std::vector<std::uint8_t> bytes{9};
        std::string error;
        // The limit equals the file's size, down to 0 for the empty file, so the limit itself is
        // still allowed.
        ASSERT_TRUE(FileBytes::Read(path, bytes, error, contents[i].size())) << error;
        EXPECT_EQ(bytes, contents[i]);
    }
}

TEST_F(FileBytesTest, FoldersMissingFilesAndLargeFilesAreRefusedWithTheReason) {
    std::filesystem::create_directories(m_Folder.Path() / "folder");
    struct Case {
        std::string path;
        std::uintmax_t limit;
        std::string reason;
    };
    const Case cases[] = {
        {m_Folder / "folder", FileBytes::kDefaultLimit, "it is a folder"},
        {m_Folder / "missing", FileBytes::kDefaultLimit, "cannot open"},
        {Write("eleven", std::vector<std::uint8_t>(11)), 10, "larger than 10 bytes"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_FALSE(FileBytes::Read(c.path, bytes, error, c.limit)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_TRUE(bytes.empty());
    }
}

TEST_F(FileBytesTest, ReadsAPipeWhichHasNoSizeAndKeepsItsLimit) {
    std::string pipe = m_Folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (std::uintmax_t limit : {std::uintmax_t{100}, std::uintmax_t{99}}) {
        // Opening a pipe for reading blocks until someone opens it for writing, so the writer
        // needs a thread of its own.
        std::thread writer([&pipe] { std::ofstream(pipe, std::ios::binary) << std::string(100, 'x'); });
        std::vector<std::uint8_t> bytes;
        std::string error;
        bool read = FileBytes::Read(pipe, bytes, error, limit);
        // Joined in each round, so the next round starts with a new writer. The 100 bytes pass a
        // limit of 100, while a limit of 99 refuses them and leaves the vector empty.
        writer.join();
        EXPECT_EQ(read, limit == 100) << error;
        EXPECT_EQ(bytes.size(), limit == 100 ? 100u : 0u);
    }
}

}  // namespace
