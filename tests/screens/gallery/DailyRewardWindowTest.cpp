/*
 * Checks the daily gift window: when it may be claimed, how the video button follows the video
 * status, and how the window looks on two sizes. Time is moved by hand with StepSeconds, because
 * claims are ignored while the enter animation runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/manager/DataHelper.h"
#include "engine/render/ScreenCapture.h"
#include "framework/core/events/UIBridge.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/gallery/DailyRewardWindow.h"
#include "tests/data/DataFixture.h"
#include "tests/screens/support/ScreenFixture.h"

namespace {

using KestinGame::PropType;
using PelkoParade::QD::DataHelper;
using PelkoParade::UI::DailyRewardWindow;
using PelkoParade::UI::PanelView_CommonTipView;

class DailyRewardWindowTest : public ScreenTests::ScreenFixture<DataTests::DataFixture> {
protected:
    DailyRewardWindowTest() { Boot(); }
    DailyRewardWindow* Show() { return Manager().ShowWindow<DailyRewardWindow>(true); }
    bool Shown() { return Manager().IsWindowShown<DailyRewardWindow>(); }
    // Sends the status through the UI bridge, the way the window learns of it, instead of touching
    // the button.
    static void VideoReady(bool ready) {
        auto args = std::make_shared<KestinGame::AdVideoUIStatusChangedArgs>();
        args->status = ready;
        KestinGame::UIBridge::OnAdVideoUIStatusChanged.Invoke(args);
    }
};

TEST_F(DailyRewardWindowTest, ClaimWorksOnlyAfterTheEnterAnimationAndOncePerDay) {
    int gems = DataHelper::GetPropCount(PropType::Gem);
    DailyRewardWindow* window = Show();
    // Half a second is still inside the animation, so this claim must leave the gems as they are.
    // One more second ends the animation, and the same call then adds 10 and closes the window.
    StepSeconds(0.5f);
    window->OnClaimClick();
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), gems);
    StepSeconds(1.0f);
    ASSERT_TRUE(Shown());
    window->OnClaimClick();
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), gems + 10);
    StepSeconds(0.5f);
    EXPECT_FALSE(Shown());

    // The day's gift was taken by the first show: a second show closes at once.
    Show();
    StepSeconds(1.5f);
    EXPECT_FALSE(Shown());
}

TEST_F(DailyRewardWindowTest, VideoButtonIsGreyUntilAVideoIsReadyAndTheGreyOneTellsSo) {
    DailyRewardWindow* window = Show();
    StepSeconds(1.5f);
    auto* button = window->GetSceneObject()
                       ->FindChild("Content/Buttons/ClaimAd")
                       ->GetComponent<PelkoParade::UI::GrayBgBtn>();
    EXPECT_TRUE(button->IsGray());
    // A click on the grey button shows the tip and must keep the gift window open.
    window->OnClaimAdClick();
    EXPECT_TRUE(Manager().IsWindowShown<PanelView_CommonTipView>());
    EXPECT_TRUE(Shown());
    VideoReady(true);
    EXPECT_FALSE(button->IsGray());
    VideoReady(false);
    EXPECT_TRUE(button->IsGray());
}

TEST_F(DailyRewardWindowTest, ScreenshotPhone) {
    Show();
    // Makes the video button active in this picture; the tablet one keeps it grey.
    VideoReady(true);
    StepSeconds(1.5f);
    EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot("daily-reward-phone.png"));
}

TEST_F(DailyRewardWindowTest, ScreenshotTablet) {
    // The size is set first, so the window is laid out for it when shown.
    SetScreen(1536, 1920);
    Show();
    StepSeconds(1.5f);
    EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot("daily-reward-tablet.png"));
}

}  // namespace
