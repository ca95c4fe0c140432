#pragma once

namespace KestinGame::Pelko {

// How a puzzle is entered.
enum class PelkoEnterParam : int {
    Normal = 0,
    NewGuide = 1,
};

}  // namespace KestinGame::Pelko
