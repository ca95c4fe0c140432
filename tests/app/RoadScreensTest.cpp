#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RawImage.h"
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

// The windows of the road at the phone and tablet sizes: each passes the layout check, shows what
// the road put in it and matches its reference.
class RoadScreensTest : public RoadTests::RoadFixture {
protected:
    template <class W>
    static std::string TextOf(const std::string& path) {
        const Engine::SceneObject* part =
            Manager().GetWindow<W>(false, false)->GetSceneObject()->FindChild(path);
        return part != nullptr ? part->GetComponent<Engine::Text>()->GetText() : "(no " + path + ")";
    }
    template <class W>
    static bool PictureShown(const std::string& path) {
        const Engine::SceneObject* part =
            Manager().GetWindow<W>(false, false)->GetSceneObject()->FindChild(path);
        return part != nullptr && part->GetActiveInHierarchy() &&
               part->GetComponent<Engine::RawImage>()->GetTexture() != nullptr;
    }
    static void Capture(const std::string& name) {
        TestSupport::ScreenShot::Expect("road-" + name + ".png", "road-" + name);
    }

    void CaptureRoad(const std::string& size) {
        OpenGallery();
        SetGems(45);
        auto* cell = ReadyCell(true);
        ASSERT_NE(cell, nullptr);
        TapObject(cell->GetSceneObject());
        StepSeconds(1.0f);
        ASSERT_TRUE(Shown<Panel_UnlockPicView>());
        EXPECT_EQ(TextOf<Panel_UnlockPicView>("Content/GemButton/Price"), "30");
        EXPECT_EQ(TextOf<Panel_UnlockPicView>("TopPanel/Gems/Num"), "45");
        EXPECT_TRUE(PictureShown<Panel_UnlockPicView>("Content/Preview/Panel/Picture"));
        Capture("unlock-" + size);
        TapPart<Panel_UnlockPicView>("TopPanel/Gems/Button");
        StepSeconds(1.0f);
        ASSERT_TRUE(Shown<Panel_AdGetGemView>());
        EXPECT_EQ(TextOf<Panel_AdGetGemView>("Content/Amount"), "+10");
        Capture("adgems-" + size);
        TapPart<Panel_AdGetGemView>("Content/CloseButton");
        StepSeconds(0.8f);
        TapPart<Panel_UnlockPicView>("Content/GemButton");
        StepSeconds(0.05f);
        ASSERT_TRUE(Shown<PropsReduceWindow>());
        Capture("spend-" + size);
        StepSeconds(2.0f);
        ASSERT_TRUE(Shown<Panel_LevelSelectView>());
        EXPECT_EQ(DataHelper::GetPropCount(KestinGame::PropType::Gem), 15);
        EXPECT_TRUE(PictureShown<Panel_LevelSelectView>("Content/Preview/Panel/Picture"));
        EXPECT_EQ(TextOf<Panel_LevelSelectView>("Content/Choice/Reward/Num"), "5");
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
