/*
 * Runs the loop shared by the players: Update checks the play time, calls Watch, lets a running
 * script end and then makes the next decision. Decide closes a shown ad, notes a change of the top
 * window and hands a settled one to OnTop. Play and WaitFor set m_NextAt, which paces the
 * decisions in game time, while the deadline counts real time.
 */
#include "tools/soak_player/ScreenPlayer.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputScript.h"
#include "engine/time/Time.h"
#include "framework/ui/UIManager.h"
#include "screens/gallery/NavigateItem.h"
#include "screens/gallery/NavigateWindow.h"
#include "services/ads/sdk/AdsBackend.h"
#include "services/ads/sdk/FullScreenAd.h"
#include "tools/soak_player/WindowParts.h"

namespace SoakPlayer {

namespace {

// A new top window gets this long to show before it is acted on.
constexpr float kEntrySeconds = 1.0f;

}  // namespace

// Without this call the deadline is the clock's maximum, and the run has no end of its own.
void ScreenPlayer::SetPlaySeconds(double seconds) {
    m_Deadline = std::chrono::steady_clock::now() +
                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

void ScreenPlayer::Update() {
    if (std::chrono::steady_clock::now() >= m_Deadline) {
        Engine::Runtime::Current().RequestQuit();
        return;
    }
    // Comes before the script check, so changes are seen while input is still playing.
    Watch();
    if (m_Runner && !m_Runner->IsFinished()) {
        return;
    }
    m_Runner.reset();
    if (Engine::Time::GetTime() >= m_NextAt) {
        Decide();
    }
}

// Empty or unreadable lines start no script and leave only the pause. The pause counts from this
// call, so the next decision waits for whichever ends later, script or pause.
void ScreenPlayer::Play(const std::string& lines, float pauseSeconds) {
    std::vector<Engine::ScriptCommand> commands;
    std::vector<Engine::InputScript::Error> errors;
    if (!lines.empty() && Engine::InputScript::Parse(lines, commands, errors)) {
        m_Runner = std::make_unique<Engine::InputScriptRunner>(
            std::move(commands), [](const std::string&) { return false; }, nullptr);
    }
    WaitFor(pauseSeconds);
}

void ScreenPlayer::WaitFor(float seconds) {
    m_NextAt = Engine::Time::GetTime() + seconds;
}

float ScreenPlayer::TopSeconds() const {
    return Engine::Time::GetTime() - m_TopSince;
}

void ScreenPlayer::Decide() {
    KavoFramWork::UIManager* manager = KavoFramWork::UIManager::InstanceNotAutoCreate();
    if (manager == nullptr || CloseShownAd()) {
        WaitFor(0.5f);
        return;
    }
    KavoFramWork::BaseWindow* top = manager->GetCurrentTopWindow();
    if (top != m_Top.Get()) {
        m_Top = top;
        m_TopSince = Engine::Time::GetTime();
    }
    BeforeTop(*manager);
    if (top == nullptr || TopSeconds() < kEntrySeconds) {
        WaitFor(0.3f);
        return;
    }
    OnTop(top);
    if (m_NextAt <= Engine::Time::GetTime()) {
        WaitFor(0.3f);  // nothing to do yet
    }
}

// The reward is given before the ad is closed. True makes Decide wait and look at the windows
// afresh.
bool ScreenPlayer::CloseShownAd() {
    const std::shared_ptr<AdsSdk::FullScreenAd> ad = AdsSdk::AdsBackend::Get().GetShownAd();
    if (!ad) {
        return false;
    }
    if (ad->IsRewarded()) {
        ad->EarnReward();
    }
    ad->Close();
    return true;
}

// A tab without a button on screen only costs the pause.
void ScreenPlayer::ShowTab(int tab) {
    using PelkoParade::UI::NavigateWindow;
    const NavigateWindow* tabs =
        KavoFramWork::UIManager::InstanceNotAutoCreate()->GetWindow<NavigateWindow>(false, false);
    const PelkoParade::UI::NavigateItem* item =
        tabs != nullptr ? tabs->GetNavigateItem(static_cast<PelkoParade::UI::GameMainWindowNavigateType>(tab))
                        : nullptr;
    auto point =
        item != nullptr ? WindowParts::PointOf(item->GetSceneObject()->FindChild("Button")) : std::nullopt;
    Play(point ? WindowParts::TapAt(*point) : std::string(), 1.2f);
}

}  // namespace SoakPlayer
