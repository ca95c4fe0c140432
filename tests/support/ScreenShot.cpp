/*
 * Turns the state of the screen into test failures. The frame is captured once, and the PNG, the
 * layout check and the reference comparison all use that same texture. The file is written before
 * the checks, so a frame that fails them can still be looked at.
 */
#include "tests/support/ScreenShot.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/platform/SafeFile.h"
#include "engine/render/ScreenCapture.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/ReferenceImage.h"

namespace TestSupport {

void ScreenShot::ExpectLayoutFits(const std::string& where) {
    const std::vector<std::string> faults = LayoutCheck::Run();
    EXPECT_TRUE(faults.empty()) << "layout faults " << where << ":\n" << LayoutCheck::Describe(faults);
}

void ScreenShot::Expect(const std::string& path, const std::string& reference) {
    Engine::Texture2D* frame = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(frame, nullptr) << path;
    const std::vector<std::uint8_t> png = frame->EncodeToPNG();
    // From here on only EXPECT checks are used: an ASSERT would return early and skip the
    // DestroyImmediate that releases the captured frame.
    std::string error;
    EXPECT_TRUE(Engine::SafeFile::WriteAtomically(
        path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), error))
        << path << ": " << error;
    const std::vector<std::string> faults = LayoutCheck::Run(*frame);
    EXPECT_TRUE(faults.empty()) << "layout faults on " << path << ":\n" << LayoutCheck::Describe(faults);
    if (!reference.empty()) {
        const std::string differs = ReferenceImage::Compare(*frame, reference);
        EXPECT_TRUE(differs.empty()) << path << ": " << differs;
    }
    Engine::Object::DestroyImmediate(frame);
}

}  // namespace TestSupport
