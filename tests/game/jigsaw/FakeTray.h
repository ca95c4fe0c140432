#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/jigsaw/view/IPelkoTileTray.h"

namespace JigsawTests {

// A tray whose strip is the bottom of the screen below a line; it takes back every tile offered.
class FakeTray final : public Engine::Behaviour, public KestinGame::Pelko::UI::IPelkoTileTray {
public:
    float stripTop = 390.0f;
    bool shown = true;
    std::vector<int> items;
    std::vector<int> takenBack;

    bool CheckSreenPosIsInContent(Engine::Vector2 screenPos) override { return screenPos.y < stripTop; }
    bool TryToPutDownTileToList(Engine::Vector2, int tileId) override {
        takenBack.push_back(tileId);
        return true;
    }
    std::optional<std::vector<int>> GetUIRemainList() override {
        return shown ? std::optional<std::vector<int>>(items) : std::nullopt;
    }
    bool IsDraggingTile(int) override { return false; }
};

}  // namespace JigsawTests
