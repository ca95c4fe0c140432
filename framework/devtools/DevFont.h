#pragma once

#include "engine/ui/Font.h"

namespace KavoFramWork {

// The font of the developer windows, whose texts are largely Chinese: the file of the setting
// "dev-font" (WenQuanYi Micro Hei by default, Chinese and Latin), else the UI's default font.
class DevFont {
public:
    static constexpr const char* kSetting = "dev-font";
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    static Engine::Font* Get();
};

}  // namespace KavoFramWork
