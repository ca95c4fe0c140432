#pragma once

namespace KestinGame::Pelko::UI {

// The picture preview was switched on or off.
struct PelkoPreViewStatusChangedArgs {
    bool isShow = false;
};

}  // namespace KestinGame::Pelko::UI
