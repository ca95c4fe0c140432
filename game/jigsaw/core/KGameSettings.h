#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/core/events/SpecialPelkoGameCustomData.h"
#include "game/jigsaw/core/PelkoEnterParam.h"
#include "game/jigsaw/core/PelkoReplayMode.h"

namespace KestinGame {

// The settings of the puzzle about to be played or running, and the tuning values of the
// jigsaw game. Main thread only.
class KGameSettings {
public:
    using PelkoMapSizeType = Pelko::PelkoMapSizeType;

    // The editor demonstration switch; nothing turns it on.
    static inline bool EditorDemo = false;
    static inline Pelko::PelkoReplayMode replayMode = Pelko::PelkoReplayMode::None;
    // Seconds between free hints of the auto-replay, and the same in the demonstration.
    static inline float replaySpeed = 0.03f;
    static inline float replaySpeed_Demo = 0.15f;
    // The picture-file version the payload reader decodes.
    static constexpr int binCreateVersion = 2;

    static inline std::string picName;
    static inline PelkoMapSizeType mapSize = PelkoMapSizeType::_36;
    static inline bool LoadRecordData = false;
    // Side of the current grid.
    static inline int LineCount = 0;

    // Tiles blink when linked or completed.
    static inline bool openBlinkEffect = true;
    static inline float boxColliderScaleRatio_6x6 = 1.0f;
    static inline float boxColliderScaleRatio_8x8 = 1.0f;
    static inline float boxColliderScaleRatio_10x10 = 1.2f;
    static inline float boxColliderScaleRatio_12x12 = 1.4f;
    static inline float boxColliderScaleRatio_15x15 = 1.5f;
    static inline float boxColliderScaleRatio_20x20 = 1.7f;
    static inline float cameraScaleRatio_6x6 = 0.7f;
    static inline float cameraScaleRatio_8x8 = 0.8f;
    static inline float cameraScaleRatio_10x10 = 0.9f;
    static inline float cameraScaleRatio_12x12 = 0.93f;
    static inline float cameraScaleRatio_15x15 = 0.96f;
    static inline float AdsorptRatio_6x6 = 0.9f;
    static inline float AdsorptRatio_8x8 = 0.7f;
    static inline float AdsorptRatio_10x10 = 0.7f;
    static inline float AdsorptRatio_12x12 = 0.7f;
    static inline float AdsorptRatio_15x15 = 0.7f;
    static inline float AdsorptRatio_20x20 = 0.7f;
    static inline float JigsawBlingRatio = 0.3f;

    // The start context of the running puzzle, stored by the flow screens.
    static inline std::shared_ptr<Pelko::SpecialPelkoGameCustomData> customData_gameview;
    static inline Pelko::PelkoEnterParam jigsawEnterParam = Pelko::PelkoEnterParam::Normal;

    // The touch-collider scale of a tile of the grid size; none outside the six sizes.
    static std::optional<float> BoxColliderScaleRatio(PelkoMapSizeType size);
    // The factor of the camera's smallest size for a grid side; none for 20 and any other side.
    static std::optional<float> CameraScaleRatio(int lineCount);
    // The snap distance for a grid side; none for a side outside the six.
    static std::optional<float> AdsorptRatio(int lineCount);
};

}  // namespace KestinGame
