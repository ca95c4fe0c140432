#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/core/persistence/JsonHelper.h"

namespace KestinGame::Pelko {

// The JSON header of a picture file: its format version and, per grid size (the size's value
// 0..5), the default tray order of a new game.
struct JpicInfo {
    static constexpr int kSizeCount = 6;

    int version = 0;
    std::array<std::optional<std::vector<int>>, kSizeCount> itemArrays;

    // Reads the header object; false with the reason when a field has the wrong form.
    bool Read(const KavoFramWork::JsonData& json, std::string& error);
};

}  // namespace KestinGame::Pelko
