#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/boot/PlatformLink.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/core/kernel/Subscription.h"
#include "tools/jigsaw_driver/CatalogueData.h"

namespace KestinGame::Pelko {
class PelkoBoardCtrl;
}

namespace JigsawDriver {

// Drives one puzzle through the game as a test would: enters it through the game registry with a
// catalogue picture, opens the game view over it with the tray in the game's order, and then either
// writes the input script that solves it by dragging each tile out of the tray home and ends the
// run, or lets the run's script play once the view is ready. The finish view follows the last tile.
class DriverRun final : public Engine::Behaviour {
public:
    struct Options {
        std::string picture;
        KestinGame::Pelko::PelkoMapSizeType size = KestinGame::Pelko::PelkoMapSizeType::_36;
        // Where to write the solving script; empty to play the run's script.
        std::string writeScript;
        // The folder of the script's screenshots.
        std::string shots = ".";
    };

    void Configure(Options options, std::shared_ptr<CatalogueData> data);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool BannerLoaded();
    bool TableSettled() const;
    void WriteScript() const;
    // Whether a tile dropped home from the tray completes: an edge, or one beside a completed tile.
    static bool CanComplete(const KestinGame::Pelko::PelkoBoardCtrl& board, int tileId,
                            const std::set<int>& completed);
    // Moves the first parked tile that now may complete, and counts the ones its chain completes.
    static void NudgeParked(const KestinGame::Pelko::PelkoBoardCtrl& board, std::vector<int>& parked,
                            std::set<int>& completed, const std::function<Engine::Vector2(int)>& home,
                            std::ostream& script);
    static std::string Point(Engine::Vector2 point);

    Options m_Options;
    std::shared_ptr<CatalogueData> m_Data;
    std::shared_ptr<KestinGame::PlatformLink> m_Platform = std::make_shared<KestinGame::PlatformLink>();
    bool m_Entered = false;
    float m_ViewShownAt = -1.0f;
    bool m_LaidOut = false;
    bool m_Ready = false;
    int m_SettleFrames = 0;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace JigsawDriver
