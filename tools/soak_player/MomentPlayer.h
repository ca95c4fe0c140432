#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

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

// Plays one road of the game to a moment that matters for the saves and writes an events line
// ("moment") the frame it happened, with the counts it changed ("start" has those before the
// road): "unlock" (a locked picture bought
// for gems, then its board played), "theme" (a gem theme bought), "adgems" (gems of a rewarded
// video), "loose" (a tile laid loose), "hint", "finish" (the last tile; then "reveal", "continue"
// and "gallery" as the finish view is closed), "delete" (a work deleted in My Puzzles). Every
// completed tile is written too ("placed"). "prepare" plays to a 36-tile board with half of it
// done, goes back and quits. The kill test ends the other roads with SIGKILL after a line. Each
// commit of the saves that lands is written too ("landed", with the steady clock's second it
// started), and each new top window ("top").
class MomentPlayer final : public ScreenPlayer {
public:
    struct Options {
        std::string moment;
        std::string events;
        double playSeconds = 120.0;
    };

    void Configure(const Options& options);

protected:
    void Start() override;
    void Watch() override;
    void OnTop(KavoFramWork::BaseWindow* top) override;
    void BeforeTop(KavoFramWork::UIManager& manager) override;

private:
    void Moment(const std::string& name, const std::string& fields = {});
    void OnGallery();
    void OnMyWorks();
    void OpenPicture();
    void OnLevelSelect(PelkoParade::UI::Panel_LevelSelectView& window);
    void OnBoard(const KestinGame::Pelko::PelkoBoardCtrl& board);
    void OnFinish(KavoFramWork::BaseWindow& window);
    bool IsBoardMoment() const;
    std::string Counts() const;

    Options m_Options;
    std::mt19937 m_Random{7};
    std::unique_ptr<SoakEvents> m_Events;
    // The picture of the road, once chosen.
    std::string m_Picture;
    std::set<int> m_Completed;
    bool m_BoardSeen = false;
    // The moment's one action has been made (a loose tile, a hint, a delete, a theme bought).
    bool m_Acted = false;
    bool m_Happened = false;
    bool m_Revealed = false;
    bool m_Continued = false;
    int m_Gems = -1;
    int m_Hints = -1;
    std::optional<int> m_LooseTile;
    // The steady clock's second the commit under way started; none while none is.
    std::optional<double> m_CommitStarted;
    std::uint64_t m_Commits = 0;
    std::string m_TopName;
};

}  // namespace SoakPlayer
