#pragma once

#include "engine/scene/SceneManager.h"

namespace KavoFramWork {

// The game's scenes: "Start", which makes the UI's event system and whose object shows the start-up
// cover, and "GameMain", whose object is the start-up object.
class GameScenes {
public:
    static constexpr const char* kStartScene = "Start";
    static constexpr const char* kMainScene = "GameMain";

    // The template components of the game's layers (the engine's own come with the host).
    static void RegisterModules();
    // The scenes; the start scene registers the modules and starts loading the UI atlases of the
    // first screens before it makes its object.
    static void Register(Engine::SceneManager& scenes);

private:
    static void PreloadStartAtlases();
};

}  // namespace KavoFramWork
