#pragma once

namespace KestinGame {

// Whether an inner video is ready.
struct InnerVideoReadyDataChangedArgs {
    bool hasVideo = false;
};

}  // namespace KestinGame
