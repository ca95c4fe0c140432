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
// catalogue picture, opens the game view over it with the tray in hint order, and then either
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
    void FillTrayInHintOrder();
    bool TableSettled() const;
    void WriteScript() const;

    Options m_Options;
    std::shared_ptr<CatalogueData> m_Data;
    float m_ViewShownAt = -1.0f;
    bool m_LaidOut = false;
    bool m_Ready = false;
    int m_SettleFrames = 0;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace JigsawDriver
