#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "framework/core/events/PelkoMapSizeType.h"
#include "game/jigsaw/core/PelkoRecordData.h"

namespace KestinGame::Pelko {

// What the board receives to lay out a puzzle.
struct PelkoInitParameters {
    std::string picName;
    // The picture; the board takes it over and destroys it when the game ends.
    Engine::Ref<Engine::Texture2D> mainTex;
    PelkoMapSizeType mapSize = PelkoMapSizeType::_36;
    std::shared_ptr<const PelkoRecordData> recordData;
    // The ids to put first in the tray, or none.
    std::optional<std::vector<int>> defaultItemArray;

    // A picture id and a picture are present.
    bool CheckCanStart() const { return !picName.empty() && static_cast<bool>(mainTex); }
};

}  // namespace KestinGame::Pelko
