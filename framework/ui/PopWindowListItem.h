#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/PopWindowInfo.h"
#include "framework/ui/PopWindowScene.h"

namespace KavoFramWork {

// The queue of one popup scene, highest priority first, and the window it shows now.
class PopWindowListItem {
public:
    PopWindowListItem(PopWindowScene scene_, bool active_) : scene(scene_), active(active_) {}

    PopWindowScene scene;
    std::vector<PopWindowInfo> winList;
    // Whether the scene may show windows now.
    bool active;
    // The window shown from this queue that has not closed yet.
    Engine::Ref<BaseWindow> curWindow;
};

}  // namespace KavoFramWork
