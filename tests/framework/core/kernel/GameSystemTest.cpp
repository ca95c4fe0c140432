#include "framework/core/kernel/GameSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using KavoFramWork::GameSystem;

class GameSystemTest : public TestSupport::EngineFixture {
protected:
    GameSystemTest() { GetRuntime().GetSettings().Set(GameSystem::kKeepLogSetting, "1"); }
    ~GameSystemTest() override {
        Engine::Log::SetEnabled(true);
        Engine::Log::SetFilter(Engine::LogLevel::Info);
    }
};

TEST_F(GameSystemTest, AppliesTheDesktopParametersOnce) {
    Engine::Time::SetTargetFrameRate(30);
    GameSystem* system = GameSystem::Instance();
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(Engine::Application::GetVSyncCount(), 1);
    EXPECT_TRUE(Engine::Application::GetRunInBackground());
    // Headless there is no window to resize; the recorded size is the screen's.
    EXPECT_EQ(system->screenWidth(), 1080);
    EXPECT_EQ(system->screenHeight(), 1920);
    EXPECT_TRUE(system->GetSceneObject()->GetHideInHierarchy());
    EXPECT_TRUE(Engine::Log::IsEnabled());
}

TEST_F(GameSystemTest, WithoutTheLogSettingTheEngineLogIsSwitchedOff) {
    Restart();
    GameSystem::Instance();
    EXPECT_FALSE(Engine::Log::IsEnabled());
    EXPECT_EQ(Engine::Log::GetFilter(), Engine::LogLevel::Error);
}

TEST_F(GameSystemTest, PauseSetsTimeScaleZeroOnceAndResumeOnlyAfterAPause) {
    GameSystem* system = GameSystem::Instance();
    std::vector<std::string> log;
    KavoFramWork::Subscription pause = system->onPauseGame.Subscribe([&] { log.push_back("pause"); });
    KavoFramWork::Subscription resume = system->onResumeGame.Subscribe([&] { log.push_back("resume"); });
    KavoFramWork::Subscription callback = GameSystem::onApplicationPauseCallback.Subscribe(
        [&](bool paused) { log.push_back(paused ? "cb true" : "cb false"); });
    KavoFramWork::Subscription always = GameSystem::onApplicationPauseCallbackAlways.Subscribe(
        [&](bool paused) { log.push_back(paused ? "always true" : "always false"); });
    system->SetInAppFlag([&](bool inApp) { log.push_back(inApp ? "in app" : "not in app"); });

    GetRuntime().NotifyPause(false);
    EXPECT_EQ(log, (std::vector<std::string>{"in app", "cb false", "always false"}));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);

    log.clear();
    GetRuntime().NotifyPause(true);
    Engine::Time::SetTimeScale(0.5f);
    GetRuntime().NotifyPause(true);
    EXPECT_EQ(log, (std::vector<std::string>{"not in app", "cb true", "pause", "always true", "not in app",
                                             "cb true", "always true"}));
    // The second pause did not set the time scale again.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    EXPECT_TRUE(system->IsPause());

    log.clear();
    GetRuntime().NotifyPause(false);
    EXPECT_EQ(log, (std::vector<std::string>{"in app", "cb false", "resume", "always false"}));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(GameSystemTest, PauseFromTheWindowStopsScaledTime) {
    GameSystem::Instance();
    GetPlatform().InjectPause(true);
    Step();
    float before = Engine::Time::GetTime();
    Step(10);
    EXPECT_EQ(Engine::Time::GetTime(), before);
    GetPlatform().InjectPause(false);
    Step(2);
    EXPECT_GT(Engine::Time::GetTime(), before);
}

TEST_F(GameSystemTest, SetTimeScaleClampsAtZeroAndQuitIsAndroidOnly) {
    GameSystem* system = GameSystem::Instance();
    system->SetTimeScale(-2.0f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    system->SetTimeScale(0.5f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    system->SetFrameRate(24);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 24);

    int quits = 0;
    KavoFramWork::Subscription quit = system->onApplicationWillQuitCallback.Subscribe([&] { ++quits; });
    system->QuitGame();
    EXPECT_EQ(quits, 0);
}

}  // namespace
