#pragma once

#include <string>

#include "engine/render/Texture2D.h"

namespace Engine {

// Pictures of the screen: every enabled camera is drawn now and read back.
class ScreenCapture {
public:
    // A new texture of the screen's pixels; null (logged) when it cannot be read.
    static Texture2D* CaptureScreenshotAsTexture();
    // Writes the screen as a PNG file (whole or not at all); false (logged) on failure.
    static bool CaptureScreenshot(const std::string& path);
};

}  // namespace Engine
