#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "framework/core/crypto/StringHelper.h"
#include "framework/core/persistence/BaseSaveData.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "framework/core/persistence/SaveFile.h"
#include "framework/core/persistence/SaveSource.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace KavoFramWork;
using Engine::FileCommit;
namespace fs = std::filesystem;

// One commit as the writer saw it: path=content (or path=- for a deletion), in path order.
using Batch = std::vector<std::string>;

class SaveCommitterTest : public TestSupport::EngineFixture {
protected:
    SaveCommitterTest() {
        m_Committer = SaveCommitter::Instance();
        m_Committer->SetClock([this] { return m_Now; });
        m_Committer->SetWriter([this](const std::vector<FileCommit::Change>& changes, const std::string&) {
            std::lock_guard lock(m_Lock);
            Batch batch;
            for (const FileCommit::Change& change : changes) {
                batch.push_back(change.path + "=" + change.bytes.value_or("-"));
            }
            m_Batches.push_back(batch);
            m_WriterThreads.push_back(std::this_thread::get_id());
            FileCommit::Result result;
            if (m_Failures > 0) {
                --m_Failures;
                result = {FileCommit::Failure::DiskFull, "disk full (No space left on device)"};
            }
            return result;
        });
        m_Handler = FileUtil::AddStorageFailureHandler([this](FileUtil::StorageFailure failure) {
            std::lock_guard lock(m_Lock);
            m_Reported.push_back(failure);
        });
    }
    ~SaveCommitterTest() override { FileUtil::RemoveStorageFailureHandler(m_Handler); }

    // Steps a frame at that time and waits for a commit it started to end.
    void StepAt(double now) {
        m_Now = now;
        Step();
        ASSERT_TRUE(StepUntilInRealTime([this] { return !m_Committer->IsCommitting(); }, false));
    }
    std::vector<Batch> Batches() {
        std::lock_guard lock(m_Lock);
        return m_Batches;
    }

    SaveCommitter* m_Committer = nullptr;
    double m_Now = 99.0;  // a quiet second before the first step
    int m_Failures = 0;
    std::mutex m_Lock;
    std::vector<Batch> m_Batches;
    std::vector<std::thread::id> m_WriterThreads;
    std::vector<FileUtil::StorageFailure> m_Reported;
    std::uint64_t m_Handler = 0;
};

// The first change after a quiet second lands on the next frame; what changes within the next
// second lands together when the second is over; content equal to what landed is not written.
TEST_F(SaveCommitterTest, ChangesLandWithinASecondGatheredIntoOneCommitASecond) {
    SaveCommitter::Put("/d/gems", "100");
    StepAt(100.0);
    EXPECT_EQ(Batches(), (std::vector<Batch>{{"/d/gems=100"}}));

    SaveCommitter::Put("/d/gems", "70");
    SaveCommitter::Put("/d/player", "unlocked");
    SaveCommitter::Put("/d/record", std::nullopt);
    StepAt(100.3);
    StepAt(100.99);
    EXPECT_EQ(Batches().size(), 1u) << "one commit a second at most";
    StepAt(101.0);
    EXPECT_EQ(Batches().back(), (Batch{"/d/gems=70", "/d/player=unlocked", "/d/record=-"}));

    SaveCommitter::Put("/d/gems", "70");
    SaveCommitter::Put("/d/record", std::nullopt);
    StepAt(102.5);
    EXPECT_EQ(Batches().size(), 2u) << "nothing new to write";
    EXPECT_FALSE(m_Committer->IsPending());
    for (std::thread::id writer : m_WriterThreads) {
        EXPECT_NE(writer, std::this_thread::get_id()) << "commits are written off the main thread";
    }
}

// However often a source is marked, its flush runs once a commit; a flush that marks another
// source brings that one into the same commit; a source destroyed before the commit is left out.
TEST_F(SaveCommitterTest, MarkedSourcesAreFlushedOnceIntoTheSameCommit) {
    int recordFlushes = 0;
    auto player = std::make_unique<SaveSource>([] {
        return std::vector<FileCommit::Change>{{"/d/player", "progress 0.5"}};
    });
    SaveSource record([&] {
        ++recordFlushes;
        player->MarkChanged();
        return std::vector<FileCommit::Change>{{"/d/record", "18 tiles"}};
    });
    auto gone = std::make_unique<SaveSource>([] {
        return std::vector<FileCommit::Change>{{"/d/gone", "x"}};
    });
    record.MarkChanged();
    record.MarkChanged();
    gone->MarkChanged();
    gone.reset();
    EXPECT_TRUE(record.IsChanged());
    StepAt(100.0);
    EXPECT_EQ(recordFlushes, 1);
    EXPECT_FALSE(record.IsChanged());
    EXPECT_EQ(Batches(), (std::vector<Batch>{{"/d/player=progress 0.5", "/d/record=18 tiles"}}));
}

// A failed commit replaces nothing and stays pending: it is reported, tried again at the next
// change (after the gap) and every few seconds without one, and a newer change of a path wins
// over the failed content.
TEST_F(SaveCommitterTest, AFailedCommitStaysPendingAndIsTriedAgain) {
    m_Failures = 2;
    SaveCommitter::Put("/d/gems", "70");
    SaveCommitter::Put("/d/player", "unlocked");
    StepAt(100.0);
    EXPECT_EQ(m_Committer->LastFailure(), FileCommit::Failure::DiskFull);
    EXPECT_TRUE(m_Committer->IsPending());
    StepAt(102.0);
    EXPECT_EQ(Batches().size(), 1u) << "without a change the next try waits";

    SaveCommitter::Put("/d/gems", "65");
    StepAt(102.1);
    EXPECT_EQ(Batches().back(), (Batch{"/d/gems=65", "/d/player=unlocked"}))
        << "the change and the failed rest";
    StepAt(106.0);
    EXPECT_EQ(Batches().size(), 2u);
    StepAt(107.2);
    EXPECT_EQ(Batches().back(), (Batch{"/d/gems=65", "/d/player=unlocked"}));
    EXPECT_EQ(m_Committer->LastFailure(), FileCommit::Failure::None);
    EXPECT_FALSE(m_Committer->IsPending());
    std::lock_guard lock(m_Lock);
    EXPECT_EQ(m_Reported, (std::vector<FileUtil::StorageFailure>{FileUtil::StorageFailure::DiskFull,
                                                                 FileUtil::StorageFailure::DiskFull}));
}

// CommitNow lands everything at once on the caller's thread, whatever the gap; after Disable
// nothing is written at all.
TEST_F(SaveCommitterTest, CommitNowLandsAtOnceAndADisabledCommitterWritesNothing) {
    SaveCommitter::Put("/d/gems", "100");
    StepAt(100.0);
    SaveCommitter::Put("/d/gems", "95");
    EXPECT_TRUE(m_Committer->CommitNow());
    EXPECT_EQ(Batches().back(), (Batch{"/d/gems=95"}));
    EXPECT_EQ(m_WriterThreads.back(), std::this_thread::get_id());

    SaveCommitter::Put("/d/gems", "90");
    m_Committer->Disable("the data folder is a file");
    SaveCommitter::Put("/d/gems", "85");
    EXPECT_FALSE(m_Committer->CommitNow());
    StepAt(110.0);
    EXPECT_EQ(Batches().size(), 2u);
    EXPECT_FALSE(m_Committer->IsPending());
}

// A record whose text waits for the gate: the writing thread cannot read it before the test
// opens the gate.
struct GatedNote : BaseSaveData {
    int value = 0;
    std::shared_future<void> gate;
    KAVO_JSON_RECORD_DERIVED(GatedNote, BaseSaveData, value)
    std::string ToJsonText() const override {
        gate.wait();
        return JsonHelper::ToJson(*this);
    }
    std::shared_ptr<const BaseSaveData> Snapshot() const override {
        return std::make_shared<const GatedNote>(*this);
    }
};

// The value of the note in a committed file's content.
int NoteValue(const std::string& content) {
    std::optional<std::string> encrypted = StringHelper::Decrypt(content);
    std::optional<std::string> json = encrypted ? SaveFile::DecryptAES(*encrypted) : std::nullopt;
    return json ? nlohmann::json::parse(*json).value("value", -1) : -1;
}

// A record is written as it was when its commit began, though the main thread changes it while
// the commit is being made; the change lands in the next commit, after it.
TEST_F(SaveCommitterTest, ARecordChangedWhileItsCommitIsMadeLandsAfterItAsItWasThen) {
    std::promise<void> open;
    GatedNote note;
    note.gate = open.get_future().share();
    note.value = 1;
    SaveFile::CommitRecord("/d/note", note);
    m_Now = 100.0;
    Step();
    EXPECT_TRUE(m_Committer->IsCommitting());
    note.value = 2;
    SaveFile::CommitRecord("/d/note", note);
    note.value = 3;
    open.set_value();
    StepAt(100.5);
    StepAt(101.0);
    std::vector<int> landed;
    for (const Batch& batch : Batches()) {
        ASSERT_EQ(batch.size(), 1u);
        ASSERT_EQ(batch[0].rfind("/d/note=", 0), 0u);
        landed.push_back(NoteValue(batch[0].substr(8)));
    }
    EXPECT_EQ(landed, (std::vector<int>{1, 2}));
    for (std::thread::id writer : m_WriterThreads) {
        EXPECT_NE(writer, std::this_thread::get_id());
    }
}

// What a reader sees of a path before its commit landed: the pending content, a pending
// deletion, and after landing the disk again.
TEST_F(SaveCommitterTest, PeekSeesWhatIsPendingUntilItLands) {
    m_Committer->SetWriter(&FileCommit::Apply);
    const std::string record = Folder() / "record.jg";
    SaveSource board([&] { return std::vector<FileCommit::Change>{{record, "12 tiles"}}; });
    board.MarkChanged();
    EXPECT_EQ(m_Committer->Peek(record), std::optional<std::optional<std::string>>("12 tiles"));
    EXPECT_TRUE(m_Committer->CommitNow());
    EXPECT_EQ(m_Committer->Peek(record), std::nullopt);
    std::ifstream file(record);
    std::string landed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(landed, "12 tiles");

    SaveCommitter::Put(record, std::nullopt);
    EXPECT_EQ(m_Committer->Peek(record),
              std::optional<std::optional<std::string>>(std::optional<std::string>()));
    EXPECT_TRUE(m_Committer->CommitNow());
    EXPECT_FALSE(fs::exists(record));
}

}  // namespace
