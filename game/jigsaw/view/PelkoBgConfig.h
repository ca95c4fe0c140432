#pragma once

#include <string>

namespace KestinGame::Pelko::UI {

// One table background: a plain colour or a built-in texture, with the tint of the board's
// inner background and the UI skin that goes with it.
struct PelkoBgConfig {
    int index = 0;
    bool pureColor = true;
    std::string ColorStr;
    std::string TextureName;
    float ratio = 1.0f;
    std::string innerBgColorStr;
    float innerBgAlpha = 1.0f;
    int SkinId = 0;
};

}  // namespace KestinGame::Pelko::UI
