#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/core/kernel/Subscription.h"
#include "tools/jigsaw_driver/CatalogueData.h"

namespace JigsawDriver {

// Drives one puzzle through the game as a test would: enters it through the game registry with a
// catalogue picture, lays its tiles out loose on the table (standing in for the tray), and then
// either writes the input script that solves it by drags and ends the run, or lets the run's
// script play once the table is ready. The finished picture is shown where the board was.
class DriverRun final : public Engine::Behaviour {
public:
    struct Options {
        std::string picture;
        KestinGame::Pelko::PelkoMapSizeType size = KestinGame::Pelko::PelkoMapSizeType::_36;
        // Where to write the solving script; empty to play the run's script.
        std::string writeScript;
        // The folder of the script's screenshots.
        std::string shots = ".";
        unsigned seed = 7;
    };

    void Configure(Options options, std::shared_ptr<CatalogueData> data);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LayOutTable();
    bool TableSettled() const;
    void WriteScript() const;
    void ShowBackground();
    void ShowFinishedPicture();

    Options m_Options;
    std::shared_ptr<CatalogueData> m_Data;
    bool m_LaidOut = false;
    bool m_Ready = false;
    int m_SettleFrames = 0;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace JigsawDriver
