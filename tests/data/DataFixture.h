#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "data/globals/AppStatic.h"
#include "data/globals/GlobalData.h"
#include "data/globals/UserRecordCtrl.h"
#include "data/manager/DataHelper.h"
#include "data/manager/DataLinks.h"
#include "data/manager/DataManager.h"
#include "data/player/ShowProxy.h"
#include "engine/time/Time.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/LocalTime.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "framework/core/persistence/TimeCenter.h"
#include "framework/core/persistence/TrellTools.h"
#include "framework/core/tools/TimeManager.h"
#include "tests/data/FakeContentProxies.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/support/EngineFixture.h"

namespace DataTests {

// Remote values that arrive after a number of frames (or never), with a hint count.
class FakeRemoteGameValues : public IRemoteGameValues {
public:
    void InitRemoteConfig(std::function<void()> onReady) override {
        ++initCalls;
        m_OnReady = std::move(onReady);
        if (readyAfterFrames >= 0) {
            KavoFramWork::RoutineController::DelayDoActionOnMultiFrame(readyAfterFrames,
                                                                       [this] { SendReady(); });
        }
    }
    void InitGameValues(std::function<void()> onFinish) override {
        KavoFramWork::RoutineController::DelayDoActionNextFrame(std::move(onFinish));
    }
    int GetHintDefaultValue() const override { return hintCount; }
    // Delivers the ready signal now (also after the wait gave up).
    void SendReady() {
        if (m_OnReady) {
            m_OnReady();
        }
    }

    int readyAfterFrames = 1;
    int hintCount = IRemoteGameValues::kDefaultHintCount;
    int initCalls = 0;

private:
    std::function<void()> m_OnReady;
};

// A headless run on a virtual clock whose game clock starts at a chosen local time, with the data
// manager made over the content proxies of the makers and fake remote values, on top of an
// engine fixture. Every run starts clean: the data layer's singletons and run state are reset
// between runs.
template <class EngineBase>
class BasicDataFixture : public EngineBase {
protected:
    using TimePoint = std::chrono::system_clock::time_point;
    using Makers = DataManager::ContentProxyMakers (*)();

    explicit BasicDataFixture(Makers makers) : m_Makers(makers) { StartRun(); }
    ~BasicDataFixture() override { EndRun(); }

    // Sets the game clock to the local date and time.
    void SetNow(int year, int month, int day, int hour = 12, int minute = 0) {
        m_Now = *KavoFramWork::LocalTime::Make({year, month, day, hour, minute, 0, 0});
        ApplyClock();
    }
    void SetNow(TimePoint now) {
        m_Now = now;
        ApplyClock();
    }
    // Makes the data manager and runs its load routine to the end.
    DataManager* Boot() {
        DataManager* manager = DataManager::Instance();
        ShowProxy::Instance();
        bool finished = false;
        KavoFramWork::RoutineController::DoRoutine(manager->LoadData([&finished] { finished = true; }));
        for (int frame = 0; frame < 1000 && !finished; ++frame) {
            this->Step();
        }
        EXPECT_TRUE(finished);
        return manager;
    }
    // Writes the persisted proxies as a save point does and flushes the preferences.
    void SavePoint() {
        for (KavoFramWork::BaseDataProxy* proxy : DataManager::Instance()->GetSaveList()) {
            proxy->WriteToFile();
        }
        KavoFramWork::SaveCommitter::Instance()->CommitNow();
        KavoFramWork::GamePrefs::RealSave();
    }
    // Ends this run and starts the next one on the same folder, at the same game time.
    void RestartRun() {
        EndRun();
        RestartEngine();
        StartRun();
        ApplyClock();
    }
    // Ends the engine's run and starts a new one.
    virtual void RestartEngine() { this->Restart(); }
    // Resets what the run kept in process-wide singletons and flags.
    virtual void EndRun() {
        KavoFramWork::GamePrefs::RealSave();
        KavoFramWork::SingletonTestAccess::Reset<DataManager>();
        KavoFramWork::SingletonTestAccess::Reset<ShowProxy>();
        KavoFramWork::SingletonTestAccess::Reset<UserRecordCtrl>();
        DataManager::SetContentProxyMakers({});
        GlobalData::ResetRunState();
        AppStatic::needReloadPicList_110.clear();
    }
    template <class T>
    T* Get() {
        return DataManager::Instance()->GetData<T>();
    }
    template <class T>
    T* Content() {
        return DataManager::Instance()->FindProxy<T>();
    }

    std::shared_ptr<FakeRemoteGameValues> remote = std::make_shared<FakeRemoteGameValues>();

private:
    void StartRun() {
        KavoFramWork::TrellTools::Init();
        DataManager::SetContentProxyMakers(m_Makers());
        DataLinks::SetRemoteGameValues(remote);
        if (m_Now == TimePoint{}) {
            SetNow(2024, 5, 9);
        }
    }
    void ApplyClock() {
        KavoFramWork::TimeCenter::Instance()->SetClockSource(
            {[this] { return m_Now; },
             [] {
                 return std::chrono::duration_cast<KavoFramWork::TimeCenter::Duration>(
                     std::chrono::duration<double>(Engine::Time::RealtimeSinceStartup()));
             }});
        KavoFramWork::TimeManager::Instance()->StartTimeChecker();
    }

    Makers m_Makers;
    TimePoint m_Now{};
};

// The data fixture over fake content proxies.
class DataFixture : public BasicDataFixture<TestSupport::EngineFixture> {
protected:
    DataFixture() : BasicDataFixture(FakeContentMakers) {}
};

}  // namespace DataTests
