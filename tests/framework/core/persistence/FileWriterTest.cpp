/*
 * Checks the two ways FileWriter takes a write: a queue that handles one request per frame, and a
 * background thread. Tests queue requests, advance frames with Step() and compare the files on
 * disk with the names that finish listeners noted. Flushing is tested for dropping callbacks and
 * for keeping the order of writes to one path while the thread is working.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/kernel/MainLoop.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/FileWriter.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace KavoFramWork;
namespace fs = std::filesystem;

class FileWriterTest : public TestSupport::EngineFixture {
protected:
    // Sets up the main loop before a test body first asks for the FileWriter instance.
    FileWriterTest() { MainLoop::Init(); }
    // The listener appends its name when the request finishes, so m_Finished shows which requests
    // finished and in what order. It captures this and therefore must not run after the fixture is
    // gone.
    FileWriteRequest::FinishListener Note(const std::string& name) {
        return FileWriteRequest::FinishListener::From(
            [this, name](FileWriteRequest&) { m_Finished.push_back(name); });
    }
    // Has no lock, so it relies on listeners running on the main thread, even those of background
    // writes.
    std::vector<std::string> m_Finished;
};

TEST_F(FileWriterTest, OneQueuedWritePerFrameInOrder) {
    FileWriter* writer = FileWriter::Instance();
    for (const char* name : {"a", "b", "c"}) {
        writer->WriteFile(Folder() / (std::string("icons/") + name), ToBytes(name), false, Note(name));
    }
    EXPECT_TRUE(m_Finished.empty());
    Step();
    EXPECT_EQ(m_Finished, std::vector<std::string>{"a"});
    EXPECT_TRUE(fs::exists(Folder() / "icons/a"));
    EXPECT_FALSE(fs::exists(Folder() / "icons/b"));
    Step(2);
    EXPECT_EQ(m_Finished, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(FileWriterTest, CallbackAddedTwiceRunsOnce) {
    auto listener = Note("once");
    FileWriter::Request request =
        FileWriter::Instance()->WriteFile(Folder() / "x", ToBytes("x"), false, listener);
    // Adds the very listener already given to WriteFile, while the request is still waiting for
    // its frame.
    request->AddFinishListener(listener);
    Step();
    EXPECT_EQ(m_Finished, std::vector<std::string>{"once"});
    EXPECT_TRUE(request->isDone());
}

TEST_F(FileWriterTest, UnchangedContentIsSkippedButStillFinishes) {
    std::string path = Folder() / "same.bin";
    ASSERT_TRUE(FileUtil::WriteAllBytes(path, ToBytes("same")));
    std::ofstream(path, std::ios::trunc) << "mark";
    // Leaves out the flag that the tests above pass as false. Equal content is then not written,
    // so the mark stays, yet the listener runs.
    FileWriter::Instance()->WriteFile(path, ToBytes("same"), Note("done"));
    Step();
    EXPECT_EQ(m_Finished, std::vector<std::string>{"done"});
    std::ifstream file(path);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()), "mark");
}

TEST_F(FileWriterTest, FlushWithoutCallbacksEmptiesBothQueues) {
    FileWriter* writer = FileWriter::Instance();
    writer->WriteFile(Folder() / "frame.bin", ToBytes("1"), false, Note("frame"));
    FileWriter::Request async = writer->WriteFileAsync(Folder() / "async.bin", ToBytes("2"), Note("async"));
    // Passing false writes what is queued without calling listeners. The request for frame.bin has
    // not had its frame yet, so its listener must stay silent in the steps that follow.
    writer->FlushWriteProcess(false);
    EXPECT_TRUE(fs::exists(Folder() / "frame.bin"));
    Step(2);
    EXPECT_TRUE(m_Finished.empty() || m_Finished == std::vector<std::string>{"async"})
        << "only a request the thread took before the flush may finish";
}

TEST_F(FileWriterTest, BackgroundWritesFinishOnTheMainThread) {
    FileWriter::Request request =
        FileWriter::Instance()->WriteFileAsync(Folder() / "bg/async.bin", ToBytes("bg"), Note("async"));
    // The thread's pass is not tied to frames: wait (bounded) until its callback reached the
    // main-thread queue, which the next frame drains.
    StepUntilInRealTime([&] { return request->isDone() || !m_Finished.empty(); }, true);
    EXPECT_EQ(m_Finished, std::vector<std::string>{"async"});
    EXPECT_TRUE(fs::exists(Folder() / "bg/async.bin"));
}

// Two background writes of one path and a flush racing the thread: the later content always
// wins, however the thread's pass and the flush fall (a flush waits for the write under way).
TEST_F(FileWriterTest, TheLaterOfTwoWritesOfOnePathAlwaysLands) {
    FileWriter* writer = FileWriter::Instance();
    const std::string path = Folder() / "bg/same.bin";
    for (int round = 0; round < 200; ++round) {
        // The long first content gives the flush a chance to fall into the middle of its write. If
        // it landed late, the file would hold 64 KiB of a.
        const std::string first(64 * 1024, 'a');
        // The round number makes the text new each time, so neither a file left from the previous
        // round nor a skipped equal write can pass the check.
        const std::string second = "round " + std::to_string(round);
        writer->WriteFileAsync(path, ToBytes(first), {});
        writer->WriteFileAsync(path, ToBytes(second), {});
        writer->FlushWriteProcess(false);
        std::ifstream file(path, std::ios::binary);
        std::string landed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_EQ(landed, second) << "round " << round;
    }
}

}  // namespace
