#pragma once

#include <functional>

#include "framework/core/kernel/Action.h"
#include "framework/core/kernel/SceneSingleton.h"

namespace KavoFramWork {

// Applies the engine settings once at start-up and turns the platform's pause and resume of the
// app into a game pause (time scale 0) and resume (time scale 1), with events. Main thread only.
class GameSystem final : public SceneSingleton<GameSystem> {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr int kDesktopWindowWidth = 648;
    static constexpr int kDesktopWindowHeight = 1152;
    // The setting that keeps the engine log on (development and tests).
    static constexpr const char* kKeepLogSetting = "log";

    // Where the app's in-app flag is kept (the data layer's global data): it gets false when the
    // app goes to the background and true when it comes back, before the pause callbacks (not on iOS).
    void SetInAppFlag(std::function<void(bool)> setInApp) { m_SetInApp = std::move(setInApp); }
    // Applies the platform's engine parameters, then the log switch.
    void InitSystem();
    // Time scale 0 and onPauseGame, only when not yet paused.
    void PauseGame();
    // Time scale 1 and onResumeGame, only when paused.
    void ResumeGame();
    // Sets the time scale; 0 for a value of 0 or less.
    void SetTimeScale(float scale);
    void SetFrameRate(int framesPerSecond);
    // On Android raises onApplicationWillQuitCallback; elsewhere nothing.
    void QuitGame();
    int screenWidth() const { return m_ScreenWidth; }
    int screenHeight() const { return m_ScreenHeight; }
    bool IsPause() const { return m_IsPause; }

    // Raised with true when the app goes to the background and false when it comes back (not on iOS).
    static inline Action<bool> onApplicationPauseCallback;
    // The same on every platform, after the game has been paused or resumed.
    static inline Action<bool> onApplicationPauseCallbackAlways;
    Action<> onPauseGame;
    Action<> onResumeGame;
    Action<> onApplicationWillQuitCallback;

protected:
    void OnInit() override;
    void OnApplicationPause(bool paused) override;

private:
    std::function<void(bool)> m_SetInApp;
    bool m_IsPause = false;
    int m_ScreenWidth = 0;
    int m_ScreenHeight = 0;
};

}  // namespace KavoFramWork
