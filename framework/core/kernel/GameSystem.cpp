/*
 * Sets up the engine for the current platform and translates app pause events into game pause
 * state. OnInit keeps the object across scenes and runs InitSystem, which picks vsync, background
 * running and window size by platform. OnApplicationPause drives PauseGame and ResumeGame, whose
 * shared flag makes repeated calls do nothing.
 */
#include "framework/core/kernel/GameSystem.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"

namespace KavoFramWork {

void GameSystem::OnInit() {
    Engine::Runtime::Current().GetSceneManager().KeepAcrossScenes(GetSceneObject());
    GetSceneObject()->SetHideInHierarchy(true);
    InitSystem();
}

void GameSystem::InitSystem() {
    switch (Engine::Application::GetPlatform()) {
        case Engine::RuntimePlatform::Editor:
            Engine::Application::SetVSyncCount(1);
            Engine::Application::SetRunInBackground(false);
            break;
        case Engine::RuntimePlatform::LinuxPlayer:
        case Engine::RuntimePlatform::WindowsPlayer:
        case Engine::RuntimePlatform::OSXPlayer: {
            Engine::Application::SetVSyncCount(1);
            Engine::Application::SetRunInBackground(true);
            // A headless run has no window; its screen is the canvas. A size asked for on the
            // command line is kept.
            const Engine::Settings& settings = Engine::Runtime::Current().GetSettings();
            // Either size setting alone is enough to leave the window as it is.
            if (!Engine::Application::IsHeadless() &&
                !settings.Has(Engine::Application::kWindowWidthSetting) &&
                !settings.Has(Engine::Application::kWindowHeightSetting)) {
                Engine::Application::SetWindowSize(kDesktopWindowWidth, kDesktopWindowHeight);
            }
            break;
        }
        case Engine::RuntimePlatform::Android:
        case Engine::RuntimePlatform::IPhonePlayer:
            Engine::Application::SetVSyncCount(0);
            Engine::Application::SetRunInBackground(false);
            break;
    }
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    // Read after the window size was requested, and stored only here, so a later resize does not
    // change the stored values.
    Engine::Vector2Int screen = Engine::Runtime::Current().GetPlatform().GetScreenSize();
    m_ScreenWidth = screen.x;
    m_ScreenHeight = screen.y;
    if (!Engine::Runtime::Current().GetSettings().Has(kKeepLogSetting)) {
        Engine::Log::SetFilter(Engine::LogLevel::Error);
        Engine::Log::SetEnabled(false);
    }
}

void GameSystem::PauseGame() {
    if (m_IsPause) {
        return;
    }
    Engine::Time::SetTimeScale(0.0f);
    // The time scale and flag are set before the event, so handlers already see the game paused.
    m_IsPause = true;
    onPauseGame.Invoke();
}

void GameSystem::ResumeGame() {
    if (!m_IsPause) {
        return;
    }
    // The scale from before the pause is not restored: a game running at 2 resumes at 1.
    Engine::Time::SetTimeScale(1.0f);
    m_IsPause = false;
    onResumeGame.Invoke();
}

void GameSystem::SetTimeScale(float scale) {
    // NaN also gives 0, because its comparison is false. The pause flag is left alone.
    Engine::Time::SetTimeScale(scale > 0.0f ? scale : 0.0f);
}

void GameSystem::SetFrameRate(int framesPerSecond) {
    Engine::Time::SetTargetFrameRate(framesPerSecond);
}

void GameSystem::QuitGame() {
    if (Engine::Application::GetPlatform() == Engine::RuntimePlatform::Android) {
        onApplicationWillQuitCallback.Invoke();
    }
}

void GameSystem::OnApplicationPause(bool paused) {
    // On iOS only the last callback is raised, and the game is neither paused nor resumed here.
    if (Engine::Application::GetPlatform() != Engine::RuntimePlatform::IPhonePlayer) {
        if (m_SetInApp) {
            m_SetInApp(!paused);
        }
        onApplicationPauseCallback.Invoke(paused);
        if (paused) {
            PauseGame();
        } else {
            ResumeGame();
        }
    }
    onApplicationPauseCallbackAlways.Invoke(paused);
}

}  // namespace KavoFramWork
