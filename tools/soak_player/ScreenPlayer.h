#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/InputScriptRunner.h"

namespace KavoFramWork {
class BaseWindow;
class UIManager;
}  // namespace KavoFramWork

namespace SoakPlayer {

// A player of the running game that acts on what its screens show: one decision at a time, each
// played as input-script lines; a full-screen ad is closed (a rewarded one after its reward); a
// new top window gets a moment to settle before it is acted on; the run ends after the player's
// time of real time.
class ScreenPlayer : public Engine::Behaviour {
protected:
    void SetPlaySeconds(double seconds);
    void Update() override;
    // Plays script lines, then waits the pause (game time) before the next decision.
    void Play(const std::string& lines, float pauseSeconds = 0.8f);
    // Taps the bottom navigation's button of the tab.
    void ShowTab(int tab);
    // Seconds of game time since the top window became the top.
    float TopSeconds() const;
    void WaitFor(float seconds);

    // Every frame, before any decision.
    virtual void Watch() {}
    // Each decision, before the top window is looked at.
    virtual void BeforeTop(KavoFramWork::UIManager&) {}
    virtual void OnTop(KavoFramWork::BaseWindow* top) = 0;

private:
    void Decide();
    static bool CloseShownAd();

    std::unique_ptr<Engine::InputScriptRunner> m_Runner;
    std::chrono::steady_clock::time_point m_Deadline = std::chrono::steady_clock::time_point::max();
    float m_NextAt = 0.0f;
    Engine::Ref<KavoFramWork::BaseWindow> m_Top;
    float m_TopSince = 0.0f;
};

}  // namespace SoakPlayer
