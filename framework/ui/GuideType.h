#pragma once

namespace KavoFramWork {

// How a tutorial step takes the player: it must click its target, or any click (and the back key)
// passes it.
enum class GuideType : int {
    EnForce = 0,
    AlwaysPass = 1,
};

}  // namespace KavoFramWork
