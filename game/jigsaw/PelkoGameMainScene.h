#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace KestinGame::Pelko {

// The game scene "GameMain": the board with its touch handler and tile holder, the game camera,
// the background camera and the finished-image camera, built from its template.
class PelkoGameMainScene {
public:
    static constexpr const char* kSceneName = "GameMain";
    static constexpr const char* kTemplate = "Jigsaw/Scenes/GameMain";

    // The scene builder: registers the jigsaw module and builds the template.
    static void Build(Engine::Scene& scene);
    // Builds the template as a root of the active scene; null (logged) when it does not build.
    static Engine::SceneObject* Instantiate();
};

}  // namespace KestinGame::Pelko
