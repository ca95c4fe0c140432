/*
 * Builds the game scene from its template. Build drops the root that Instantiate returns, so a
 * failure shows there only in the log.
 */
#include "game/jigsaw/PelkoGameMainScene.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/log/Log.h"
#include "game/jigsaw/JigsawModule.h"

namespace KestinGame::Pelko {

void PelkoGameMainScene::Build(Engine::Scene&) {
    Instantiate();
}

Engine::SceneObject* PelkoGameMainScene::Instantiate() {
    // Comes before the load, since the template's component types must be registered when it is
    // built.
    RegisterJigsawModule();
    const Engine::Template* document = Engine::Resources::Load<Engine::Template>(kTemplate);
    Engine::SceneObject* root = document != nullptr ? document->Instantiate() : nullptr;
    if (root == nullptr) {
        Engine::Log::Error("PelkoGameMainScene: the template '" + std::string(kTemplate) +
                           "' does not build");
    }
    return root;
}

}  // namespace KestinGame::Pelko
