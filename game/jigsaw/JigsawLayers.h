#pragma once

namespace KestinGame::Pelko {

// The object layers of the game scene (the templates name them by number).
class JigsawLayers {
public:
    // Tile colliders and quads, seen by the game camera and picked by the touch handler.
    static constexpr int kTile = 8;
    static constexpr const char* kTileName = "JigsawTile";
    // The whole finished picture, seen only by the finished-image camera.
    static constexpr int kFinishedImage = 9;
    static constexpr const char* kFinishedImageName = "JigsawFinishedImage";
    // The table's background, seen only by the background camera.
    static constexpr int kBackground = 10;
    static constexpr const char* kBackgroundName = "JigsawBackground";

    // Names the three layers; an error is logged when another name holds one of them.
    static void Register();
};

}  // namespace KestinGame::Pelko
