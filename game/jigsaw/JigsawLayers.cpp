/*
 * Gives the jigsaw's object layers their names and adds its two sorting layers.
 */
#include "game/jigsaw/JigsawLayers.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SortingLayer.h"

namespace KestinGame::Pelko {

namespace {

// A layer without a name, or one that already holds this name, takes it, so a repeated call
// changes nothing. If layer 8 holds another name, it keeps that one.
void Name(int layer, const char* name) {
    std::string held = Engine::LayerMask::LayerToName(layer);
    if (!held.empty() && held != name) {
        Engine::Log::Error("JigsawLayers: layer " + std::to_string(layer) + " is named '" + held +
                           "', not '" + name + "'");
        return;
    }
    Engine::LayerMask::SetLayerName(layer, name);
}

}  // namespace

void JigsawLayers::Register() {
    Name(kTile, kTileName);
    Name(kFinishedImage, kFinishedImageName);
    Name(kBackground, kBackgroundName);
    // The app adds these at start too; adding again changes nothing.
    Engine::SortingLayer::Add("JigsawNormal");
    Engine::SortingLayer::Add("JigsawFront");
}

}  // namespace KestinGame::Pelko
