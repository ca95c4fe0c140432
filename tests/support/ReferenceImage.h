#pragma once

#include <string>

namespace Engine {
class Texture2D;
}

namespace TestSupport {

// Screenshots compared with stored references (tests/references/NAME.png) at a quarter of their
// size, within a tolerance for the rasteriser's small differences. With the environment variable
// PELKO_UPDATE_REFERENCES set to 1 the frame is stored as the reference instead.
class ReferenceImage {
public:
    static constexpr int kShrink = 4;
    // A pixel differs when a channel is further off than this (0 to 255).
    static constexpr int kChannelTolerance = 32;
    // The frame matches while at most this share of its pixels differs.
    static constexpr double kDifferentShare = 0.004;

    // Empty when the frame matches the reference of the name (or was stored as it); else what
    // differs. A frame that differs is written beside the test as NAME.differs.png, with the
    // different pixels in red.
    static std::string Compare(const Engine::Texture2D& frame, const std::string& name);
};

}  // namespace TestSupport
