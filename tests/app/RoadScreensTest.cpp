#include <gtest/gtest.h>

#include <string>

#include "engine/render/ScreenCapture.h"
#include "screens/flow/Panel_AdGetGemView.h"
#include "screens/flow/Panel_LevelSelectView.h"
#include "screens/flow/Panel_UnlockPicView.h"
#include "screens/flow/PropsReduceWindow.h"
#include "tests/app/RoadFixture.h"

namespace {

using PelkoParade::UI::Panel_AdGetGemView;
using PelkoParade::UI::Panel_LevelSelectView;
using PelkoParade::UI::Panel_UnlockPicView;
using PelkoParade::UI::PropsReduceWindow;

// The windows of the road drawn headless at the phone and tablet sizes, for a person to look at.
class RoadScreensTest : public RoadTests::RoadFixture {
protected:
    static void Capture(const std::string& name) {
        EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot("road-" + name + ".png")) << name;
    }
    void CaptureRoad(const std::string& size) {
        OpenGallery();
        SetGems(45);
        auto* cell = ReadyCell(true);
        ASSERT_NE(cell, nullptr);
        TapObject(cell->GetSceneObject());
        StepSeconds(1.0f);
        ASSERT_TRUE(Shown<Panel_UnlockPicView>());
        Capture("unlock-" + size);
        TapPart<Panel_UnlockPicView>("TopPanel/Gems/Button");
        StepSeconds(1.0f);
        ASSERT_TRUE(Shown<Panel_AdGetGemView>());
        Capture("adgems-" + size);
        TapPart<Panel_AdGetGemView>("Content/CloseButton");
        StepSeconds(0.8f);
        TapPart<Panel_UnlockPicView>("Content/GemButton");
        StepSeconds(0.05f);
        ASSERT_TRUE(Shown<PropsReduceWindow>());
        Capture("spend-" + size);
        StepSeconds(2.0f);
        ASSERT_TRUE(Shown<Panel_LevelSelectView>());
        Capture("difficulty-" + size);
    }
};

TEST_F(RoadScreensTest, Phone) {
    CaptureRoad("phone");
}

TEST_F(RoadScreensTest, Tablet) {
    SetScreen(1536, 1920);
    CaptureRoad("tablet");
}

}  // namespace
