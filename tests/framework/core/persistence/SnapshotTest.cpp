/*
 * Covers typed object snapshots and the thread that backs them up. SerializeCenter turns an object
 * into bytes that remember its type and turns them back only into that type. BackupsManager takes
 * queued objects on its own thread and writes each snapshot to a file named after the encrypted
 * type name. The backup tests set a root, fill the queue through an access struct, start the
 * thread, wait in real time for a log line or an empty queue, and stop the thread before they
 * judge the result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "framework/core/crypto/SConfig.h"
#include "framework/core/crypto/SExtensions.h"
#include "framework/core/persistence/BackupsManager.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/JsonRecord.h"
#include "framework/core/persistence/SerializeCenter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WaitInRealTime.h"

namespace KavoFramWork {

// Reaches the queue the game never fills, so the thread has something to back up.
struct BackupsManagerTestAccess {
    // T is deduced from a pointer to const, so callers must pass a shared_ptr<const T>; a
    // shared_ptr to a non-const object does not compile here.
    template <class T>
    static void Enqueue(BackupsManager& manager, const std::shared_ptr<const T>& object) {
        manager.Enqueue(object);
    }
    // Takes the lock because the backup thread removes entries meanwhile. Zero means that the last
    // object was taken, not that its write has ended.
    static std::size_t QueueSize(BackupsManager& manager) {
        std::lock_guard lock(BackupsManager::mLock);
        return manager.mQueue.size();
    }
    static std::size_t BlackListSize(BackupsManager& manager) {
        std::lock_guard lock(BackupsManager::mLock);
        return manager.mBlackList.size();
    }
};

}  // namespace KavoFramWork

namespace {

using namespace KavoFramWork;
using Engine::LogLevel;
namespace fs = std::filesystem;

struct Snapshot {
    int level = 0;
    std::string name;
    std::map<std::string, int> counts;
    KAVO_JSON_RECORD(Snapshot, level, name, counts)
};

// Its only field also exists in Snapshot with the same type, so only the type stored in the bytes
// can make the read fail.
struct OtherSnapshot {
    int level = 0;
    KAVO_JSON_RECORD(OtherSnapshot, level)
};

// Has no KAVO_JSON_RECORD, and that is what makes it unserializable.
struct NotSerializable {
    int level = 0;
};

// Other tests' start-ups switch the engine's log off; these read it.
class SerializeCenterTest : public ::testing::Test {
protected:
    SerializeCenterTest() {
        Engine::Log::SetEnabled(true);
        Engine::Log::SetFilter(LogLevel::Info);
    }
};

TEST_F(SerializeCenterTest, SnapshotsRoundTripAndRefuseOtherTypes) {
    Snapshot original{7, "名前", {{"a", 1}, {"b", 2}}};
    std::optional<Bytes> bytes = SerializeCenter::SerializeObject(&original);
    ASSERT_TRUE(bytes);
    std::unique_ptr<Snapshot> back = SerializeCenter::DeSerializeObject<Snapshot>(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 7);
    EXPECT_EQ(back->name, "名前");
    EXPECT_EQ(back->counts, original.counts);

    TestSupport::LogCapture log;
    EXPECT_EQ(SerializeCenter::DeSerializeObject<OtherSnapshot>(*bytes), nullptr)
        << "a snapshot read as another type fails even when its fields would fit";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SerializeCenter: the snapshot is not of type OtherSnapshot"));
    EXPECT_EQ(SerializeCenter::DeSerializeObject<Snapshot>(ToBytes("not a snapshot")), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SerializeCenter: the bytes are not an object snapshot"));
}

TEST_F(SerializeCenterTest, NullEmptyAndUnserializableGiveNothingWithoutALog) {
    TestSupport::LogCapture log;
    NotSerializable plain;
    EXPECT_EQ(SerializeCenter::SerializeObject(&plain), std::nullopt);
    // The cast gives the null pointer a type from which the template argument can be deduced.
    EXPECT_EQ(SerializeCenter::SerializeObject(static_cast<const Snapshot*>(nullptr)), std::nullopt);
    EXPECT_EQ(SerializeCenter::DeSerializeObject<Snapshot>(Bytes{}), nullptr);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

class BackupsManagerTest : public TestSupport::EngineFixture {
protected:
    BackupsManagerTest() {
        // The fixture's own constructor has already run, so these settings override what its
        // start-up did to the log, and the Info line that a test waits for gets through.
        Engine::Log::SetEnabled(true);
        Engine::Log::SetFilter(LogLevel::Info);
    }
    // Steps no frames: the thread runs on its own. Waits (bounded) for the condition.
    template <class Condition>
    static bool WaitFor(Condition condition) {
        return TestSupport::WaitInRealTime(condition, [] { std::this_thread::yield(); });
    }
    // Rebuilds the manager's folder independently: the root, then the encrypted application
    // identifier. It ends with a slash, so callers append a file name directly.
    std::string BackupFolder() const {
        return std::string(Folder() / "backups") + "/" +
               SExtensions::Encrypt(Engine::Application::GetIdentifier(), SConfig::StringEncryptionKey()) +
               "/";
    }
};

// No test step sets a root here, so adding an object must neither store it for a later get nor
// start the thread.
TEST_F(BackupsManagerTest, WithoutARootNothingIsAvailableAndTheGameCallsDoNothing) {
    BackupsManager* manager = BackupsManager::Instance();
    EXPECT_FALSE(manager->_CheckAvailable());
    auto object = std::make_shared<const Snapshot>();
    manager->AddBackupsObject(object);
    EXPECT_EQ(manager->getBackupsObject<Snapshot>(), nullptr);
    EXPECT_FALSE(manager->IsBackupsThreadRunning()) << "nothing starts the thread";
}

TEST_F(BackupsManagerTest, ThreadWritesQueuedSnapshotsUnderEncryptedNames) {
    BackupsManager* manager = BackupsManager::Instance();
    // The root comes first: _CheckAvailable is false without one, and with one the folder exists
    // after the call.
    manager->SetBackupsRoot(std::string(Folder() / "backups"));
    ASSERT_TRUE(manager->_CheckAvailable());
    EXPECT_TRUE(fs::is_directory(BackupFolder()));

    // An object that cannot be turned into bytes must not keep the thread from writing the
    // Snapshot that is queued with it.
    BackupsManagerTestAccess::Enqueue(*manager, std::make_shared<const NotSerializable>());
    BackupsManagerTestAccess::Enqueue(*manager, std::make_shared<const Snapshot>(Snapshot{3, "x", {}}));
    // The capture has to exist before the thread starts, or the line awaited below could be logged
    // unseen.
    TestSupport::LogCapture log;
    manager->StartBackupsThread();
    manager->StartBackupsThread();  // a second start keeps the one thread
    std::string path = BackupFolder() + SExtensions::Encrypt("Snapshot", SConfig::StringEncryptionKey());
    ASSERT_TRUE(WaitFor([&] { return log.Contains(LogLevel::Info, "Backups data = " + path); }));
    // Stopping before the file is read leaves no thread at work on it.
    manager->StopBackupsThread();
    EXPECT_FALSE(manager->IsBackupsThreadRunning());

    std::unique_ptr<Snapshot> back =
        SerializeCenter::DeSerializeObject<Snapshot>(*FileUtil::ReadAllBytes(path));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 3);
    EXPECT_FALSE(FileUtil::Exists(BackupFolder() +
                                  SExtensions::Encrypt("NotSerializable", SConfig::StringEncryptionKey())));
    EXPECT_EQ(BackupsManagerTestAccess::BlackListSize(*manager), 0u) << "skipping is not a failure";
}

TEST_F(BackupsManagerTest, FailedWriteBlackListsTheObjectOnce) {
    BackupsManager* manager = BackupsManager::Instance();
    manager->SetBackupsRoot(std::string(Folder() / "backups"));
    ASSERT_TRUE(manager->_CheckAvailable());
    // A folder where the file should go makes the write fail.
    fs::create_directories(BackupFolder() + SExtensions::Encrypt("Snapshot", SConfig::StringEncryptionKey()));
    auto object = std::make_shared<const Snapshot>();
    BackupsManagerTestAccess::Enqueue(*manager, object);
    // The same object is queued twice on purpose: the black list must still end with one entry.
    BackupsManagerTestAccess::Enqueue(*manager, object);
    manager->StartBackupsThread();
    // An empty queue only shows that the last object was taken, and its write may still be
    // failing. The black list is therefore counted after the stop.
    ASSERT_TRUE(WaitFor([&] { return BackupsManagerTestAccess::QueueSize(*manager) == 0; }));
    manager->StopBackupsThread();  // the thread finishes the object it took before it ends
    EXPECT_EQ(BackupsManagerTestAccess::BlackListSize(*manager), 1u);
}

TEST_F(BackupsManagerTest, DestroyingTheManagerStopsAndJoinsItsThread) {
    BackupsManager* manager = BackupsManager::Instance();
    manager->StartBackupsThread();
    ASSERT_TRUE(manager->IsBackupsThreadRunning());
    // Nothing is queued, so the thread has no work when the manager goes. The measured time
    // includes joining it, and a thread that slept through the exit signal would exceed the limit.
    auto started = std::chrono::steady_clock::now();
    Engine::Object::DestroyImmediate(manager->GetSceneObject());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5))
        << "the exit signal wakes the waiting thread";
    EXPECT_EQ(BackupsManager::InstanceNotAutoCreate(), nullptr);
}

}  // namespace
