#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace EngineDemo {

// The demo's scene, built from the template "Engine/Demo/DragDemo": a camera of 100 pixels per
// unit on the 1080 x 1920 screen (its centre is the world's origin) and three tinted square
// tiles of 2 x 2 units with box colliders, which a SpriteDrag moves. At the start the tiles'
// centres are on the screen at (240, 1360) red, (540, 960) green and (840, 560) blue; the
// background is dark grey.
class DragDemoScene {
public:
    static constexpr const char* kName = "DragDemo";
    static constexpr const char* kTemplate = "Engine/Demo/DragDemo";
    static constexpr float kPixelsPerUnit = 100.0f;
    static constexpr int kTilePixels = 200;

    // Fills the scene; called by the scene manager when the scene loads.
    static void Build(Engine::Scene& scene);

private:
    // A white square with a grey rim, made in code; the renderers tint it.
    static Engine::Sprite* MakeTileSprite();
};

}  // namespace EngineDemo
