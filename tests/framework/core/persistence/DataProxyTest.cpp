#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/persistence/BaseDataProxy.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "framework/core/persistence/TrellTools.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;
using Engine::LogLevel;

struct VersionTwoData : BaseSaveData {
    VersionTwoData() : BaseSaveData(2) {}
    int upgrades = 0;
    bool failUpgrades = false;
    bool DoUpgrade(int, int) override {
        ++upgrades;
        return !failUpgrades;
    }
    int value = 0;
    KAVO_SAVE_RECORD(VersionTwoData, BaseSaveData, value)
};

// A proxy that counts its writes and can ask for a proxy version of its own.
class CountingProxy : public BaseDataProxy {
public:
    void Load() override {
        m_Record = ReadSaveFile<VersionTwoData>();
        if (!m_Record) {
            m_Record = std::make_unique<VersionTwoData>();
        }
        m_isDone = true;
    }
    void WriteToFileByProxyVersion(int version) override {
        ++writes;
        BaseDataProxy::WriteToFileByProxyVersion(version);
    }
    int ProxyRecordVersion() const override { return proxyVersion; }
    void SaveWithDelay(int delayMs) { Save(delayMs); }
    using BaseDataProxy::RealWriteToFile;
    using BaseDataProxy::SaveData;
    using BaseDataProxy::SaveDataSmart;
    VersionTwoData& Record() { return *m_Record; }

    int writes = 0;
    int proxyVersion = 1;
    int upgradeAttempts = 0;
    bool upgradeSucceeds = true;
    int doneCalls = 0;

protected:
    std::string GetSavePath() const override { return StringHelper::Encrypt("CountingData"); }
    BaseSaveData* GetSaveData() override { return m_Record.get(); }
    bool Upgrade(int oldVersion, int newVersion) override {
        ++upgradeAttempts;
        return upgradeSucceeds && EvolutionDataProxy::Upgrade(oldVersion, newVersion);
    }
    void OnDone() override {
        ++doneCalls;
        BaseDataProxy::OnDone();
    }

private:
    std::unique_ptr<VersionTwoData> m_Record = std::make_unique<VersionTwoData>();
};

class Host : public Engine::Behaviour {};

class DataProxyTest : public TestSupport::EngineFixture {
protected:
    DataProxyTest() { TrellTools::Init(); }
    void StepSeconds(double seconds) {
        int frames = static_cast<int>(seconds * 60.0 + 0.5);
        Step(frames);
    }
    // Lands what the proxies put into the save committer.
    static void Land() { SaveCommitter::Instance()->CommitNow(); }
};

TEST_F(DataProxyTest, ProxyDoneAtOnceFinishesOnItsFirstStep) {
    CountingProxy proxy;
    std::vector<float> progress;
    int finished = 0;
    proxy.SetListener([&](float value) { progress.push_back(value); }, [&] { ++finished; });
    proxy.Init();
    proxy.Load();
    EXPECT_FALSE(proxy.MoveNext());
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(proxy.doneCalls, 1);
}

TEST_F(DataProxyTest, LoaderStepsAProxyOncePerFrameUntilDone) {
    struct SlowProxy : CountingProxy {
        void Load() override { _processValue = 0.5f; }
    } proxy;
    std::vector<float> progress;
    proxy.SetListener([&](float value) { progress.push_back(value); }, nullptr);
    proxy.Load();
    Host* host = Engine::SceneObject::Create("loader")->AddComponent<Host>();
    Engine::RoutineHandle handle = host->StartRoutine(proxy.Run());
    Step(2);
    EXPECT_TRUE(handle.IsRunning());
    proxy.Load();
    proxy.CountingProxy::Load();  // now done
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(progress.front(), 0.5f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(proxy.doneCalls, 1);
}

TEST_F(DataProxyTest, ProxyVersionUpgradesStepwiseAndWritesTheFile) {
    CountingProxy proxy;
    proxy.proxyVersion = 3;
    proxy.Init();
    proxy.Load();
    TestSupport::LogCapture log;
    proxy.MoveNext();
    EXPECT_EQ(proxy.upgradeAttempts, 2);
    EXPECT_EQ(GamePrefs::GetInt("CountingProxy_ProxyVer", 0), 3);
    EXPECT_TRUE(GamePrefs::IsDirty());
    Land();
    EXPECT_EQ(proxy.writes, 1) << "the upgrade event saves at once";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "数据代理<CountingProxy> 触发升级[1] -----> [2]"));

    CountingProxy current;  // stored version 3 >= 3: nothing
    current.proxyVersion = 3;
    current.Init();
    current.Load();
    current.MoveNext();
    Land();
    EXPECT_EQ(current.upgradeAttempts, 0);
    EXPECT_EQ(current.writes, 0);
}

TEST_F(DataProxyTest, FailingProxyUpgradeIsTriedFortyNineTimes) {
    CountingProxy proxy;
    proxy.proxyVersion = 2;
    proxy.upgradeSucceeds = false;
    proxy.Init();
    proxy.Load();
    proxy.MoveNext();
    Land();
    EXPECT_EQ(proxy.upgradeAttempts, 49);
    EXPECT_FALSE(GamePrefs::HasKey("CountingProxy_ProxyVer"));
    EXPECT_EQ(proxy.writes, 1);
}

TEST_F(DataProxyTest, OldRecordIsUpgradedAndWrittenAtOnce) {
    CountingProxy writer;
    writer.Record().recordDataVersion = 1;
    writer.Record().value = 9;
    writer.WriteToFile();
    Land();
    CountingProxy reader;
    reader.Load();
    ASSERT_EQ(reader.Record().recordDataVersion, 1);
    reader.CheckDataVersion();
    Land();
    EXPECT_EQ(reader.Record().recordDataVersion, 2);
    EXPECT_EQ(reader.Record().upgrades, 1);
    EXPECT_EQ(reader.writes, 1);

    // A record without the version field keeps its class's version: nothing to upgrade.
    std::unique_ptr<VersionTwoData> bare = JsonHelper::ToObject<VersionTwoData>("{\"value\":1}");
    EXPECT_FALSE(bare->DoCheck());

    VersionTwoData stuck;
    stuck.recordDataVersion = 1;
    stuck.failUpgrades = true;
    TestSupport::LogCapture log;
    EXPECT_TRUE(stuck.DoCheck());
    EXPECT_EQ(stuck.upgrades, 50);
    EXPECT_EQ(stuck.recordDataVersion, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Data Upgrade Error"));
}

// Saves of any delay mark the proxy: nothing is written on the caller's path, and the record is
// written once at the next commit however many saves came before it; this holds while the game
// is paused (time scale 0). The event writer lands at once.
TEST_F(DataProxyTest, SavesOfAnyDelayAreGatheredIntoTheNextCommit) {
    CountingProxy proxy;
    Step();
    Engine::Time::SetTimeScale(0.0f);
    proxy.SaveWithDelay(100);
    proxy.SaveDataSmart();
    proxy.SaveWithDelay(0);
    proxy.SaveWithDelay(-1);
    EXPECT_EQ(proxy.writes, 0) << "nothing is written on the caller's path";
    SaveCommitter* committer = SaveCommitter::Instance();
    EXPECT_TRUE(StepUntilInRealTime(
        [&] { return FileUtil::Exists(proxy.GetFileSavePath()) && !committer->IsPending(); }, true));
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(proxy.writes, 1);

    proxy.SaveData(100);
    proxy.RealWriteToFile(nullptr);
    EXPECT_EQ(proxy.writes, 2) << "the event writer lands at once";
    EXPECT_FALSE(committer->IsPending());
    EXPECT_EQ(proxy.Current(), nullptr);
}

TEST_F(DataProxyTest, PendingDelayedSaveOfADestroyedProxyDoesNothing) {
    auto proxy = std::make_unique<CountingProxy>();
    std::string path = proxy->GetFileSavePath();
    Step();
    proxy->SaveWithDelay(100);
    proxy.reset();
    TestSupport::LogCapture log;
    StepSeconds(0.2);  // past the delay; the destroyed proxy must not be touched
    EXPECT_FALSE(FileUtil::Exists(path)) << "nothing was written";
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DataProxyTest, UpgradeHandlersMayBeAddedFromAnyThread) {
    CountingProxy proxy;
    std::atomic<int> calls{0};
    std::vector<Subscription> subscriptions[4];
    std::vector<std::thread> threads;
    for (auto& mine : subscriptions) {
        threads.emplace_back([&proxy, &calls, &mine] {
            for (int i = 0; i < 100; ++i) {
                mine.push_back(proxy.onAct_Upgrade.Subscribe([&calls] { ++calls; }));
            }
            mine.resize(50);  // the other half removed again
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    proxy.onAct_Upgrade.Invoke();
    EXPECT_EQ(calls, 200);
}

TEST_F(DataProxyTest, OtherProxyVersionsWriteNothingAndLog) {
    CountingProxy proxy;
    TestSupport::LogCapture log;
    proxy.WriteToFileByProxyVersion(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CountingProxy 2 版本写入没有写！！！"));
    EXPECT_FALSE(FileUtil::Exists(proxy.GetFileSavePath()));
}

}  // namespace
