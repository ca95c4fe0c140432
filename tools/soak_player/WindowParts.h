#pragma once

#include <optional>
#include <random>
#include <string>

#include "engine/math/Vector2.h"

namespace Engine {
class SceneObject;
}

namespace KavoFramWork {
class BaseWindow;
}

namespace SoakPlayer {

// Where the parts of shown windows lie, in input-script canvas units, and taps on them.
class WindowParts {
public:
    // The centre of an active object; none when it is inactive or off the screen.
    static std::optional<Engine::Vector2> PointOf(const Engine::SceneObject* object);
    // A tap line on the part at a path below the window; empty when the part is not there.
    static std::string Tap(const KavoFramWork::BaseWindow* window, const std::string& path);
    static std::string TapAt(Engine::Vector2 point);
    // A tap on one of the window's interactable buttons chosen at random (not its save or share
    // buttons); empty when it has none.
    static std::string TapAnyButton(const KavoFramWork::BaseWindow& window, std::mt19937& random);
};

}  // namespace SoakPlayer
