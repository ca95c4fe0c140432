/*
 * Walks the booted game through two paths at a phone and a tablet size, and compares each window
 * on the way with a reference picture. One path unlocks a picture with gems and ends at the
 * difficulty window; the other plays a free board to its end, then saves and shares the result.
 * Texts, gem counts and pictures are checked before the capture in most places, so a wrong value
 * is reported by itself and not just as a differing image. The steps depend on one another: each
 * tap needs the window the previous one opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/platform/Application.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/RawImage.h"
#include "game/jigsaw/ui/PanelView_GameFinish.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/PanelView_LoadingMask.h"
#include "screens/flow/Panel_AdGetGemView.h"
#include "screens/flow/PropsReduceWindow.h"
#include "screens/road/Panel_LevelSelectView.h"
#include "screens/road/Panel_UnlockPicView.h"
#include "services/bridge/SDKManager.h"
#include "services/export/PicSaver.h"
#include "tests/app/RoadFixture.h"

namespace {

using KestinGame::Pelko::UI::PanelView_GameFinish;
using PelkoParade::UI::Panel_AdGetGemView;
using PelkoParade::UI::Panel_LevelSelectView;
using PelkoParade::UI::Panel_UnlockPicView;
using PelkoParade::UI::PanelView_CommonTipView;
using PelkoParade::UI::PanelView_LoadingMask;
using PelkoParade::UI::PropsReduceWindow;

// The windows of the road at the phone and tablet sizes: each passes the layout check, shows what
// the road put in it and matches its reference.
class RoadScreensTest : public RoadTests::RoadFixture {
protected:
    // A missing part gives a text such as "(no Content/Amount)", so the comparison fails with the
    // path in its message and no null is followed. The window itself must already exist.
    template <class W>
    static std::string TextOf(const std::string& path) {
        const Engine::SceneObject* part =
            Manager().GetWindow<W>(false, false)->GetSceneObject()->FindChild(path);
        return part != nullptr ? part->GetComponent<Engine::Text>()->GetText() : "(no " + path + ")";
    }
    // Needs all three: the part exists, is active along with its parents, and has a texture. An
    // image still waiting for its picture therefore counts as not shown.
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

    // The shown toast's panel lies on the screen and clear of the parts of the window.
    template <class W>
    void ExpectToastClearOf(std::initializer_list<const char*> parts) {
        // Corners 0 and 2 are diagonal opposites, bottom left and top right, which is why two of
        // the four are enough for the rectangle.
        auto worldRect = [](const Engine::SceneObject* object) {
            const auto corners =
                static_cast<const Engine::RectTransform&>(*object->GetTransform()).GetWorldCorners();
            return Engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
        };
        auto* toast = Manager().GetWindow<PanelView_CommonTipView>(false, false);
        ASSERT_TRUE(toast != nullptr && toast->IsShown());
        const Engine::Rect panel = worldRect(toast->GetSceneObject()->FindChild("Content"));
        // The toast window's root stands for the whole screen here, so the panel is measured in
        // the same world units as its bounds.
        const Engine::Rect screen = worldRect(toast->GetSceneObject());
        EXPECT_TRUE(panel.XMin() >= screen.XMin() && panel.XMax() <= screen.XMax() &&
                    panel.YMin() >= screen.YMin() && panel.YMax() <= screen.YMax());
        for (const char* part : parts) {
            const Engine::SceneObject* object =
                Manager().GetWindow<W>(false, false)->GetSceneObject()->FindChild(part);
            ASSERT_NE(object, nullptr) << part;
            EXPECT_FALSE(panel.Overlaps(worldRect(object))) << "the toast covers " << part;
        }
    }
    // The toast's second line.
    static std::string ToastDetail() {
        // Follows the window without a null check, so call it after the toast has been seen, as
        // CaptureFinish does by waiting for its text.
        auto* toast = Manager().GetWindow<PanelView_CommonTipView>(false, false);
        return toast->GetSceneObject()->FindChild("Content/Small")->GetComponent<Engine::Text>()->GetText();
    }
    // A finished picture saved and shared from the finish view: each result's toast stands clear
    // of the Save and Share buttons, and the share says where its file was written.
    void CaptureFinish(const std::string& size) {
        // Sends saved pictures to a folder under the app's own data, away from the user's real
        // one. It has to be set before the Save tap and is removed at the end because the
        // environment is shared by the whole process.
        const std::string pictures = Engine::Application::GetPersistentDataPath() + "/xdg-pictures";
        setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
        OpenFreeBoard();
        FinishBoard();
        TapPart<PanelView_GameFinish>("Root/Buttons/Save");
        // Waits for the text and not just for a toast, which matters at the share: the toast of
        // the save could still be up and would end the wait too early.
        ASSERT_TRUE(StepUntil([this] { return ToastText() == KestinGame::PicSaver::kSavedKey; }, true));
        StepSeconds(0.6f);
        ExpectToastClearOf<PanelView_GameFinish>({"Root/Buttons/Save", "Root/Buttons/Share"});
        Capture("finish-saved-" + size);
        TapPart<PanelView_GameFinish>("Root/Buttons/Share");
        ASSERT_TRUE(StepUntil([this] { return ToastText() == SDK::SDKManager::kShareWrittenKey; }, true));
        StepSeconds(0.6f);
        // The path is broken over two lines right after a slash, so the folder ends the first line
        // and the file's relative path begins the second.
        EXPECT_NE(ToastDetail().find("/\n_TempCacheData/"), std::string::npos) << ToastDetail();
        EXPECT_FALSE(Shown<PanelView_LoadingMask>()) << "the share answered; no mask is left";
        ExpectToastClearOf<PanelView_GameFinish>({"Root/Buttons/Save", "Root/Buttons/Share"});
        Capture("finish-shared-" + size);
        unsetenv("XDG_PICTURES_DIR");
    }
    void CaptureRoad(const std::string& size) {
        OpenGallery();
        // The amount fixes the sums below: 45 covers the price of 30 and leaves 15, which is
        // checked once the difficulty window is up.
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
        // The offer of 10 gems is closed without watching the ad. Taking it would make 55 gems,
        // and 25 would be left at the end in place of 15.
        TapPart<Panel_AdGetGemView>("Content/CloseButton");
        StepSeconds(0.8f);
        TapPart<Panel_UnlockPicView>("Content/GemButton");
        // A very short step, to catch the spending window while it is up; 2 s later the road has
        // moved on to the difficulty window.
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
    // The size is set before CaptureRoad because that call boots the game, so the windows are laid
    // out for it from the start.
    SetScreen(1536, 1920);
    CaptureRoad("tablet");
}

TEST_F(RoadScreensTest, FinishSaveAndSharePhone) {
    CaptureFinish("phone");
}

TEST_F(RoadScreensTest, FinishSaveAndShareTablet) {
    SetScreen(1536, 1920);
    CaptureFinish("tablet");
}

}  // namespace
