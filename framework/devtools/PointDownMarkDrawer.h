#pragma once

#include "framework/devtools/cBaseMarkDrawer.h"

namespace KavoFramWork {

// Rings every point where the primary pointer button goes down (a ring of 100 pixels, 0.03 world
// units wide) and clears them all when the secondary button goes down; presses off the screen or
// over the UI are ignored.
class PointDownMarkDrawer final : public cBaseMarkDrawer<PointDownMarkDrawer> {
protected:
    void Update() override;
};

}  // namespace KavoFramWork
