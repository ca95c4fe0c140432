#pragma once

namespace Engine {

// Puts the SDL side behind the engine's seams: the render backend that a run without a window
// makes for itself (OpenGL ES 3 on SDL's offscreen driver), the font rasteriser and the audio
// backend. The host and the test programs call it once before a run starts.
class SdlBackends {
public:
    // Installs every backend; calling it again changes nothing.
    static void Install();
};

}  // namespace Engine
