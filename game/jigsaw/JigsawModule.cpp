#include "game/jigsaw/JigsawModule.h"

#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "game/jigsaw/JigsawLayers.h"
#include "game/jigsaw/JigsawTemplateTypes.h"
#include "game/jigsaw/tile/PZPieceMaskArray.h"
#include "game/jigsaw/tile/PelkoMaterialCtrl.h"

namespace KestinGame::Pelko {

void RegisterJigsawModule() {
    // The board's templates hold render and physics parts; their loaders come first so that
    // they stay the defaults of their file types.
    Engine::RegisterRenderModule();
    Engine::RegisterPhysicsModule();
    PZPieceMaskArray::RegisterLoader();
    PelkoMaterialCtrl::RegisterShaders();
    JigsawLayers::Register();
    JigsawTemplateTypes::Register();
}

}  // namespace KestinGame::Pelko
