#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/kernel/EnumTraits.h"
#include "framework/core/kernel/GameSystem.h"
#include "framework/core/persistence/BaseDataProxy.h"
#include "framework/core/persistence/DataSaver.h"
#include "framework/core/persistence/FileWriter.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/TrellTools.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;
namespace fs = std::filesystem;

struct NoteData : BaseSaveData {
    int value = 1;
    KAVO_SAVE_RECORD(NoteData, BaseSaveData, value)
};

// A proxy that notes its writes in a shared journal.
class JournalProxy : public BaseDataProxy {
public:
    JournalProxy(std::string name, std::vector<std::string>& journal)
        : m_Name(std::move(name)), m_Journal(journal) {}
    void Load() override { m_isDone = true; }
    void WriteToFile() override {
        m_Journal.push_back(m_Name);
        if (m_Fails) {
            throw std::runtime_error("disk gone while writing " + m_Name);
        }
        BaseDataProxy::WriteToFile();
    }
    void SetFails(bool fails) { m_Fails = fails; }

protected:
    std::string GetSavePath() const override { return StringHelper::Encrypt(m_Name); }
    BaseSaveData* GetSaveData() override { return &m_Record; }

private:
    std::string m_Name;
    std::vector<std::string>& m_Journal;
    bool m_Fails = false;
    NoteData m_Record;
};

class DataSaverTest : public TestSupport::EngineFixture {
protected:
    DataSaverTest() {
        TrellTools::Init();
        GamePrefs::RealSave();
        const char* names[] = {"Player", "Props", "MD5",    "NetAsset", "DailyReward", "Backup",
                               "NetPic", "Daily", "Banner", "Theme",    "Dirty"};
        for (const char* name : names) {
            m_Proxies.push_back(std::make_unique<JournalProxy>(name, m_Journal));
        }
        m_Saver = DataSaver::Instance();
        m_Saver->SetDataReady([this] { return m_DataReady; });
        m_Saver->SetSaveList([this] {
            std::vector<BaseDataProxy*> list;
            for (auto& proxy : m_Proxies) {
                list.push_back(proxy.get());
            }
            list.insert(list.begin() + 5, nullptr);  // a missing proxy is skipped
            return list;
        });
        m_Saver->SetForceExit([this] { m_Journal.push_back("exit"); });
        m_CheckPoint = KestinGame::GameResponse::Data::onSaveGameDataCheckPoint.Subscribe(
            [this](const std::shared_ptr<KestinGame::SaveGameDataCheckPointArgs>&) {
                m_Journal.push_back(GamePrefs::IsDirty() ? "checkpoint" : "checkpoint after flush");
            });
    }
    // The saver outlives the test object: the run's end saves once more.
    ~DataSaverTest() override {
        if (DataSaver* saver = DataSaver::InstanceNotAutoCreate()) {
            saver->SetDataReady(nullptr);
            saver->SetSaveList(nullptr);
            saver->SetForceExit(nullptr);
        }
    }
    std::vector<std::string> AllProxies() const {
        return {"Player", "Props", "MD5",    "NetAsset", "DailyReward", "Backup",
                "NetPic", "Daily", "Banner", "Theme",    "Dirty"};
    }

    bool m_DataReady = false;
    std::vector<std::string> m_Journal;
    std::vector<std::unique_ptr<JournalProxy>> m_Proxies;
    DataSaver* m_Saver = nullptr;
    Subscription m_CheckPoint;
};

enum class GameKind { Jigsaw };
enum class ExitReason { ReturnMenu, Finish };
struct ExitInfo {
    GameKind curGame = GameKind::Jigsaw;
    ExitReason reason = ExitReason::Finish;
};

}  // namespace

template <>
struct KavoFramWork::EnumTraits<GameKind> {
    static std::vector<EnumEntry<GameKind>> Values() { return {{GameKind::Jigsaw, "Jigsaw"}}; }
};

namespace {

TEST_F(DataSaverTest, SaveGameDataOnlyLogsTheExit) {
    m_DataReady = true;
    Engine::Log::SetEnabled(true);  // the saver's start-up switched the log off
    Engine::Log::SetFilter(Engine::LogLevel::Info);
    TestSupport::LogCapture log;
    m_Saver->SaveGameData(static_cast<const ExitInfo*>(nullptr));
    EXPECT_TRUE(log.Entries().empty());
    ExitInfo info;
    m_Saver->SaveGameData(&info);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Try SaveGameData by ExitGame<Jigsaw> : 1 "))
        << "a listed enumeration by name, another by number";
    EXPECT_TRUE(m_Journal.empty()) << "nothing is saved";
}

TEST_F(DataSaverTest, PauseBeforeTheDataIsUpSavesNothing) {
    GamePrefs::Save();
    GetRuntime().NotifyPause(true);
    EXPECT_TRUE(m_Journal.empty());
    EXPECT_TRUE(GamePrefs::IsDirty()) << "the preferences were not flushed";
}

TEST_F(DataSaverTest, PauseWritesTheProxiesInOrderThenCheckpointThenPreferences) {
    m_DataReady = true;
    std::string queued = Folder() / "queued.bin";
    FileWriter::Instance()->WriteFile(queued, ToBytes("icon"), false, {});
    GamePrefs::Save();
    GetRuntime().NotifyPause(true);
    std::vector<std::string> expected = AllProxies();
    expected.push_back("checkpoint");
    EXPECT_EQ(m_Journal, expected);
    EXPECT_FALSE(GamePrefs::IsDirty());
    EXPECT_TRUE(fs::exists(Engine::PreferenceStore::Get().GetFilePath()));
    EXPECT_TRUE(fs::exists(queued)) << "the file writer was flushed first";
    EXPECT_TRUE(fs::exists(m_Proxies[0]->GetFileSavePath()));

    m_Journal.clear();
    GetRuntime().NotifyPause(false);
    EXPECT_TRUE(m_Journal.empty()) << "a resume writes nothing";
}

TEST_F(DataSaverTest, TheEndOfTheRunSavesAsAPauseDoes) {
    m_DataReady = true;
    GamePrefs::Save();
    GetRuntime().Shutdown();
    std::vector<std::string> expected = AllProxies();
    expected.push_back("checkpoint");
    EXPECT_EQ(m_Journal, expected);
    EXPECT_FALSE(GamePrefs::IsDirty());
}

TEST_F(DataSaverTest, SteppedQuitSaveTakesOneStepPerFrameThenExits) {
    m_DataReady = true;
    GamePrefs::Save();
    GameSystem::Instance()->onApplicationWillQuitCallback.Invoke();
    EXPECT_TRUE(m_Journal.empty());
    Step();  // flush
    EXPECT_TRUE(m_Journal.empty());
    Step();
    EXPECT_EQ(m_Journal, std::vector<std::string>{"Player"});

    // While it runs a pause saves nothing and a second quit request starts nothing.
    GetRuntime().NotifyPause(true);
    GameSystem::Instance()->onApplicationWillQuitCallback.Invoke();
    Step(11);  // the other ten proxies and the missing one
    Step(3);   // checkpoint, preferences, exit
    std::vector<std::string> expected = AllProxies();
    expected.push_back("checkpoint");
    expected.push_back("exit");
    EXPECT_EQ(m_Journal, expected);
}

TEST_F(DataSaverTest, AFailingProxyWriteDoesNotStopEitherSave) {
    m_DataReady = true;
    m_Proxies[1]->SetFails(true);
    Engine::Log::SetEnabled(true);  // the saver's start-up switched the log off
    TestSupport::LogCapture log;
    GamePrefs::Save();
    GetRuntime().NotifyPause(true);
    std::vector<std::string> expected = AllProxies();
    expected.push_back("checkpoint");
    EXPECT_EQ(m_Journal, expected) << "the later proxies, the checkpoint and the preferences still ran";
    EXPECT_FALSE(GamePrefs::IsDirty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "disk gone while writing Props"));
    EXPECT_TRUE(m_Saver->CanSaveData()) << "the save is over";

    m_Journal.clear();
    GamePrefs::Save();
    GameSystem::Instance()->onApplicationWillQuitCallback.Invoke();
    Step(1 + 12 + 3);  // flush, the save list with its missing entry, checkpoint, preferences, exit
    expected.push_back("exit");
    EXPECT_EQ(m_Journal, expected);
    EXPECT_TRUE(m_Saver->CanSaveData());
}

TEST_F(DataSaverTest, SteppedQuitSaveBeforeTheDataIsUpEndsWithoutExit) {
    GameSystem::Instance()->onApplicationWillQuitCallback.Invoke();
    Step(20);
    EXPECT_TRUE(m_Journal.empty());
}

}  // namespace
