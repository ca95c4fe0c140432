#pragma once

namespace KestinGame::Pelko::UI {

// Which tiles the tray shows: all, or the edge tiles only.
enum class FilterBlockType : int {
    normal = 0,
    edge = 1,
};

}  // namespace KestinGame::Pelko::UI
