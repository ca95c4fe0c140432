#pragma once

#include <string>

#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/Subscription.h"

namespace PelkoParade::UI {

// Decides whether the popup queue may show queued windows (paused while the pause count is
// above zero) and hosts the start-up prompt checks. No prompt is offered in this game: every check
// ends without showing a window. Main thread only.
class PopWindowShowCtrl final : public KavoFramWork::Singleton<PopWindowShowCtrl> {
public:
    static constexpr const char* showVersionUpdatePanelDate = "hasShownVersionUpdatePanelDateString";

    // One more (true) or one fewer (false) pause request, then applies the pause.
    void TryToPause(bool pauseStatus);
    // The popup queue is paused exactly while the count is above zero.
    void CheckToPauseOrNot();
    bool GetCurrentPauseStatus() const { return pauseCount > 0; }
    int PauseCount() const { return pauseCount; }

    // The main window has been built: applies the pause, runs the version check now and after
    // every group configuration load.
    void OnGameMainInit();
    void CheckALlPopWindowWhenEnterGame() { CheckToShowNewVersionWindow(); }
    bool CheckToShowNewVersionWindow() { return false; }
    static bool IsNeedUpdateApp() { return false; }
    // Whether today's UTC date is the stored day the version prompt was last shown.
    bool IsHasShownVersionUpdateWindowToday() const;
    void SaveToday_HasShownVersionUpdate() const;
    // The rating check after a puzzle; no rating prompt is offered.
    void CheckToShowCommentWindow() const {}
    // The notification check after the rating check; shows nothing.
    void CheckToShowNotificationWindow() const {}
    // The answer of a notification prompt: ok (0) asks for the permission.
    static void OnNotificationPromptAnswer(int answer);
    void CheckToShowDailyRewardWindow() const {}
    bool CheckToShowPrivacyPolicyWindow() const { return true; }

    // Today's UTC date as "yyyy-MM-dd".
    static std::string TodayUtcText();

private:
    friend class KavoFramWork::Singleton<PopWindowShowCtrl>;
    PopWindowShowCtrl() = default;

    int pauseCount = 0;
    KavoFramWork::Subscription m_GroupConfig;
};

}  // namespace PelkoParade::UI
