#pragma once

namespace KestinGame::Pelko::UI {

// Whether the edge filter is on, off with border tiles left, or no longer useful.
enum class EdgeBtnStatus { Selected = 0, UnSelected = 1, Finished = 2 };

}  // namespace KestinGame::Pelko::UI
