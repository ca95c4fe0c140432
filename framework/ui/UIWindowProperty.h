#pragma once

#include "engine/math/Color.h"
#include "framework/ui/UIWindowBgMaskMode.h"
#include "framework/ui/UIWindowType.h"

namespace KavoFramWork {

// How the window manager treats one window; each window fills it in its OnInitProperty.
class UIWindowProperty {
public:
    // The layer: the layer root and the base depth.
    UIWindowType windowType = UIWindowType::Normal;
    // The mask attached at the first show.
    UIWindowBgMaskMode bgMaskMode = UIWindowBgMaskMode::None;
    // The colour of a Black mask.
    Engine::Color bgMaskColor{0.0f, 0.0f, 0.0f, 0.8f};
    // Destroy-all spares the window.
    bool dontDestroy = false;
    // The window may become the top window and then hears the back key.
    bool allowBecomeTopWindow = true;
    // Destroy-all asks the manager to drop the window's cached template.
    bool removeTemplateCacheWhenDestroyed = true;
};

}  // namespace KavoFramWork
