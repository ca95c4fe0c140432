/*
 * Checks the mask that covers the screen while the app waits, in its two uses: one stays until its
 * close button is tapped, the other ends by itself or when the app resumes. The show call sets the
 * delays, and a hide has to stop the timers it started.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/flow/PanelView_LoadingMask.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using PelkoParade::UI::PanelView_LoadingMask;

class LoadingMaskTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {
protected:
    bool Shown() { return Manager().IsWindowShown<PanelView_LoadingMask>(); }
    bool Active(PanelView_LoadingMask* mask, const char* path) {
        return mask->GetSceneObject()->FindChild(path)->GetActiveSelf();
    }
};

TEST_F(LoadingMaskTest, ThePurchaseMaskWaitsWithItsNoticeAndOffersCloseAfterSixSeconds) {
    // Both flags on bring the spinner and the notice; 6 is the delay of the close button in
    // seconds.
    PanelView_LoadingMask* mask = PanelView_LoadingMask::ShowView(true, true, 6.0f);
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(Active(mask, "Spinner"));
    EXPECT_TRUE(Active(mask, "Notice"));
    EXPECT_EQ(mask->GetSceneObject()->FindChild("Notice")->GetComponent<Engine::Text>()->GetText(),
              "Please wait!");
    EXPECT_NEAR(mask->GetSceneObject()->FindChild("Panel")->GetComponent<Engine::Image>()->GetColor().a, 0.6f,
                1e-4f);
    // 5.9 s and then 6.1 s bracket the delay from both sides.
    StepSeconds(5.9f);
    EXPECT_FALSE(mask->IsCloseButtonShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(mask->IsCloseButtonShown());
    StepSeconds(30.0f);
    EXPECT_TRUE(Shown()) << "it never closes by itself";
    // The close button near the top right corner, at 977, 1771.
    Tap({1080 - 48 - 55, 1920 - 90 - 59});
    EXPECT_FALSE(Shown());
}

TEST_F(LoadingMaskTest, TheShareMaskClosesByItselfOrWhenTheAppComesBack) {
    // The close button comes after 1 s and the mask goes after 3 s.
    PanelView_LoadingMask* mask = PanelView_LoadingMask::ShowView(false, false, 1.0f, 3.0f, 0.6f, true);
    EXPECT_FALSE(Active(mask, "Spinner"));
    EXPECT_FALSE(Active(mask, "Notice"));
    StepSeconds(1.1f);
    EXPECT_TRUE(mask->IsCloseButtonShown());
    StepSeconds(2.0f);
    EXPECT_FALSE(Shown()) << "auto close after 3 s";

    PanelView_LoadingMask::ShowView(false, false, 1.0f, 3.0f, 0.6f, true);
    EXPECT_FALSE(mask->IsCloseButtonShown()) << "each show hides the close button again";
    StepSeconds(0.5f);
    GetRuntime().NotifyPause(true);
    // A frame between pause and resume, so that each is seen on its own.
    Step();
    GetRuntime().NotifyPause(false);
    Step();
    EXPECT_FALSE(Shown()) << "back from the share sheet before 3 s";
    StepSeconds(3.0f);
    // Shown with both delays at 0, which means no closing by itself; 4 s later a leftover 3 s
    // timer would have hidden it.
    PanelView_LoadingMask::ShowView(false, false, 0.0f, 0.0f);
    StepSeconds(4.0f);
    EXPECT_TRUE(Shown()) << "the last hide stopped both timers";
}

}  // namespace
