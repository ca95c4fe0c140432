#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitInRealTime.h"

namespace TestSupport {

// A headless runtime on a virtual clock, with its data folder in a fresh temporary folder.
class EngineFixture : public ::testing::Test {
protected:
    // The log is process-wide and some code switches it off; every test starts with it on.
    EngineFixture() {
        Engine::Log::SetEnabled(true);
        Engine::Log::SetFilter(Engine::LogLevel::Info);
        Start();
    }

    // Ends the running runtime (as a quit would) and starts a new one on the same folder.
    void Restart() {
        m_Runtime.reset();
        Start();
    }
    Engine::Runtime& GetRuntime() { return *m_Runtime; }
    Engine::VirtualClock& GetClock() { return *m_Clock; }
    Engine::HeadlessPlatform& GetPlatform() { return *m_Platform; }
    void Step(int frames = 1) { m_Runtime->StepFrames(frames); }
    // Steps frames until the condition holds, for work that real I/O finishes (files, the network,
    // threads), within TestSupport::kRealTimeBound; game time moves with the frames only when asked.
    bool StepUntilInRealTime(const std::function<bool()>& condition, bool runGameTime) {
        m_Clock->SetStep(runGameTime ? Engine::VirtualClock::kDefaultStep : 0.0);
        const bool held = WaitInRealTime(condition, [this] { Step(); });
        m_Clock->SetStep(Engine::VirtualClock::kDefaultStep);
        return held;
    }
    const TempFolder& Folder() const { return m_Folder; }

private:
    void Start() {
        Engine::Settings settings;
        settings.Set("data-dir", m_Folder.Path().string());
        auto clock = std::make_unique<Engine::VirtualClock>();
        auto platform = std::make_unique<Engine::HeadlessPlatform>();
        m_Clock = clock.get();
        m_Platform = platform.get();
        m_Runtime = std::make_unique<Engine::Runtime>(settings, std::move(clock), std::move(platform));
    }

    TempFolder m_Folder;
    Engine::VirtualClock* m_Clock = nullptr;
    Engine::HeadlessPlatform* m_Platform = nullptr;
    std::unique_ptr<Engine::Runtime> m_Runtime;
};

}  // namespace TestSupport
