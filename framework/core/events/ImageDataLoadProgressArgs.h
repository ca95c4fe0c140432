#pragma once

namespace KestinGame {

// Progress of an image data load (a value record).
struct ImageDataLoadProgressArgs {
    bool isLoadFromNet = false;
    bool isOnStart = false;
    float progress = 0.0f;
};

}  // namespace KestinGame
