#include <gtest/gtest.h>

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
