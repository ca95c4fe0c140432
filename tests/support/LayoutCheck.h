#pragma once

#include <string>
#include <vector>

namespace Engine {
class Texture2D;
}

namespace TestSupport {

// Looks over the live UI tree as a player sees it and names each fault: a visible text that loses
// glyphs to its box, spills out of it or hardly stands out from what is drawn around it; a
// visible element outside the screen, or a button or text outside the safe area; two buttons a
// finger can reach that overlap; a visible image that draws a bare box for want of its sprite, or
// squeezes its nine-sliced sprite until it blurs. Sizes in the messages are canvas units.
// Left out: what a mask clips away, what is transparent or hidden under an opaque graphic, and
// bands and backdrops that span the screen from edge to edge.
class LayoutCheck {
public:
    // The least lightness contrast (APCA, 0 to about 106) a text may have against its
    // surroundings. Text vanishes near 15; the game's white labels on its bright buttons stand
    // near the method's 30 for large bold text.
    static constexpr float kMinContrast = 20.0f;

    // Draws a frame (for the colours around the texts) and checks the canvases on screen.
    static std::vector<std::string> Run();
    // The same over a frame already drawn.
    static std::vector<std::string> Run(const Engine::Texture2D& frame);
    // The faults one a line, for a test's failure message.
    static std::string Describe(const std::vector<std::string>& faults);
};

}  // namespace TestSupport
