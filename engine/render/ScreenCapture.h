#pragma once

#include <string>

#include "engine/render/Texture2D.h"

namespace Engine {

// Pictures of the screen as the player sees it: every enabled camera is drawn now and the whole
// surface is read back, the side bars of a screen narrower than its window included.
class ScreenCapture {
public:
    // A new texture of the screen's pixels; null (logged) when it cannot be read.
    static Texture2D* CaptureScreenshotAsTexture();
    // Writes the screen as a PNG file (whole or not at all); false (logged) on failure.
    static bool CaptureScreenshot(const std::string& path);
};

}  // namespace Engine
