#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/render/ScreenCapture.h"
#include "framework/core/tools/GameUtil.h"
#include "screens/gallery/NewGalleryWindow.h"
#include "tests/app/BootFixture.h"

namespace {

using PelkoParade::UI::NewGalleryWindow;

// The cover and the gallery drawn headless at the phone and tablet sizes, for a person to look at.
class BootScreensTest : public BootTests::BootFixture {
protected:
    // Every shown picture cell of the gallery has its thumbnail.
    static bool ThumbnailsShown() {
        int cells = 0;
        int ready = 0;
        NewGalleryWindow::m_instance()->singlePicList()->scrollView()->ForeachItem(
            [&cells, &ready](KavoFramWork::ScrollViewItem& item) {
                auto* cell = dynamic_cast<PelkoParade::UI::GalleryMainListItem*>(&item);
                if (cell != nullptr && cell->ItemData() && cell->ItemData()->picData) {
                    ++cells;
                    ready += cell->PictureComp()->TextureIsReady() ? 1 : 0;
                }
            });
        return cells > 0 && ready == cells;
    }
    void CaptureBoot(const std::string& name) {
        Launch();
        Step(10);
        EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot("boot-cover-" + name + ".png"));
        ASSERT_TRUE(WaitForMainWindow());
        ASSERT_TRUE(StepUntil(ThumbnailsShown, true));
        StepSeconds(1.0f);
        EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot("boot-gallery-" + name + ".png"));
    }
};

// Frame by frame from the cover to the Library: never a frame of the bare table colour that the
// game scene's background camera clears with, between the cover going and the Library coming.
TEST_F(BootScreensTest, TheCoverGivesWayToTheLibraryWithNoBlankFrame) {
    SetScreen(270, 480);
    Launch();
    const Engine::Color32 bare{165, 158, 148, 255};
    int frames = 0;
    bool libraryShown = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(libraryShown && !CoverShown()) && std::chrono::steady_clock::now() < deadline) {
        Step();
        ++frames;
        libraryShown = Manager().IsWindowShown<PelkoParade::UI::GameMainWindow>();
        Engine::Texture2D* shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_NE(shot, nullptr);
        int bareSamples = 0;
        for (int y = 40; y < 480; y += 80) {
            for (int x = 20; x < 270; x += 50) {
                const Engine::Color32 c = shot->GetPixel(x, y);
                bareSamples += std::abs(c.r - bare.r) + std::abs(c.g - bare.g) + std::abs(c.b - bare.b) < 12;
            }
        }
        Engine::Object::DestroyImmediate(shot);
        ASSERT_LT(bareSamples, 30) << "frame " << frames << " shows only the bare table colour";
    }
    EXPECT_TRUE(libraryShown);
    EXPECT_FALSE(CoverShown());
}

TEST_F(BootScreensTest, Phone) {
    CaptureBoot("phone");
    EXPECT_FALSE(KavoFramWork::GameUtil::IsIPad());
}

TEST_F(BootScreensTest, Tablet) {
    SetScreen(1536, 1920);
    CaptureBoot("tablet");
    EXPECT_TRUE(KavoFramWork::GameUtil::IsIPad());
}

}  // namespace
