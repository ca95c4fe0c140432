#pragma once

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/core/kernel/Subscription.h"
#include "tools/soak_player/ScreenPlayer.h"
#include "tools/soak_player/SoakEvents.h"

namespace KavoFramWork {
class BaseWindow;
}

namespace KestinGame::Pelko {
class PelkoBoardCtrl;
}

namespace PelkoParade::UI {
class Panel_LevelSelectView;
}

namespace SoakPlayer {

// Plays the running game as a long-playing tester would, deciding each input from what is on the
// screen: opens pictures of the gallery at random sizes, drags tiles home through the tray, hints,
// pinches, leaves boards and finishes some, browses my works, themes and the settings, and closes
// whatever else pops up. Choices come from a seeded generator. It writes what it did to an events
// file and ends the run after the given seconds of real time.
class SoakPlayer final : public ScreenPlayer {
public:
    struct Options {
        unsigned seed = 1;
        std::string events;
        // A picture to continue first (the board of a killed run).
        std::string resume;
        double playSeconds = 60.0;
    };

    void Configure(const Options& options);

protected:
    void Start() override;
    void OnDestroy() override;
    void BeforeTop(KavoFramWork::UIManager& manager) override;
    void OnTop(KavoFramWork::BaseWindow* top) override;

private:
    void OnBoard(const KestinGame::Pelko::PelkoBoardCtrl& board);
    void OnBoardEntered(const KestinGame::Pelko::PelkoBoardCtrl& board);
    void OnGallery();
    void OnMyWorks();
    void OpenPicture(const std::string& wanted);
    void OnLevelSelect(PelkoParade::UI::Panel_LevelSelectView& window);
    // The difficulty window shows its loading in place of the choice.
    static bool Loading(const PelkoParade::UI::Panel_LevelSelectView& window);
    void OnUnlock(KavoFramWork::BaseWindow& window);
    void OnThemeDetail(KavoFramWork::BaseWindow& window);
    void OnSettings(KavoFramWork::BaseWindow& window);
    void OnOther(KavoFramWork::BaseWindow& window);
    std::string ScrollGallery(bool down) const;
    bool Chance(float probability);
    int Below(int count);

    Options m_Options;
    std::mt19937 m_Random;
    std::unique_ptr<SoakEvents> m_Events;
    // The picture last tapped in the gallery, and the board being played.
    std::string m_Picture;
    bool m_OnBoard = false;
    int m_BoardSize = 0;
    // The size chosen for the picture opened, as an index of the difficulty window's sizes.
    int m_WantedSize = 0;
    int m_SizeTaps = 0;
    // Whether a started board of the picture is continued rather than restarted at that size.
    bool m_Continue = true;
    int m_Completed = 0;
    int m_MovesLeft = 0;
    int m_ResumeScrolls = 0;
    int m_GalleryScrolls = 0;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace SoakPlayer
