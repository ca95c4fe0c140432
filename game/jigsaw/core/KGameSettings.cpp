/*
 * Turns a board size into the tuning value held for it in the class's static fields. The collider
 * lookup is keyed by the tile-count enum, while the camera and snap lookups are keyed by the side
 * of the grid, so the two kinds of key must not be mixed. The fields are read at the moment of the
 * call, so a changed field takes effect from the next lookup.
 */
#include "game/jigsaw/core/KGameSettings.h"

namespace KestinGame {

// The enum names count tiles: _144 is the 12 by 12 board and gives 1.4 unless the field was
// changed.
std::optional<float> KGameSettings::BoxColliderScaleRatio(PelkoMapSizeType size) {
    switch (size) {
        case PelkoMapSizeType::_36:
            return boxColliderScaleRatio_6x6;
        case PelkoMapSizeType::_64:
            return boxColliderScaleRatio_8x8;
        case PelkoMapSizeType::_100:
            return boxColliderScaleRatio_10x10;
        case PelkoMapSizeType::_144:
            return boxColliderScaleRatio_12x12;
        case PelkoMapSizeType::_225:
            return boxColliderScaleRatio_15x15;
        case PelkoMapSizeType::_400:
            return boxColliderScaleRatio_20x20;
        default:
            return std::nullopt;
    }
}

// Takes the side, not the tile count: 6 gives 0.7 by default, while 36 gives none.
std::optional<float> KGameSettings::CameraScaleRatio(int lineCount) {
    switch (lineCount) {
        case 6:
            return cameraScaleRatio_6x6;
        case 8:
            return cameraScaleRatio_8x8;
        case 10:
            return cameraScaleRatio_10x10;
        case 12:
            return cameraScaleRatio_12x12;
        case 15:
            return cameraScaleRatio_15x15;
        default:
            return std::nullopt;
    }
}

std::optional<float> KGameSettings::AdsorptRatio(int lineCount) {
    switch (lineCount) {
        case 6:
            return AdsorptRatio_6x6;
        case 8:
            return AdsorptRatio_8x8;
        case 10:
            return AdsorptRatio_10x10;
        case 12:
            return AdsorptRatio_12x12;
        case 15:
            return AdsorptRatio_15x15;
        case 20:
            return AdsorptRatio_20x20;
        default:
            return std::nullopt;
    }
}

}  // namespace KestinGame
