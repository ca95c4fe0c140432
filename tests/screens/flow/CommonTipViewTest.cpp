/*
 * Follows a toast through its fade-in, hold and fade-out, and checks what may cut it short,
 * restart it or move it. The tests step simulated time and read the alpha of the window's
 * CanvasGroup, the texts and the position of its content. One rule runs through the timing tests:
 * a toast stays up until 2 s after its show, whatever its show time or a touch says.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using PelkoParade::UI::PanelView_CommonTipView;

class CommonTipViewTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {
protected:
    // Alpha and Line use the result without a check, so a toast must have been shown before they
    // are called.
    PanelView_CommonTipView* Toast() { return Manager().GetWindow<PanelView_CommonTipView>(false, false); }
    bool Shown() { return Manager().IsWindowShown<PanelView_CommonTipView>(); }
    float Alpha() { return Toast()->GetSceneObject()->GetComponent<Engine::CanvasGroup>()->GetAlpha(); }
    std::string Line(const char* path) {
        return Toast()->GetSceneObject()->FindChild(path)->GetComponent<Engine::Text>()->GetText();
    }
};

// Seconds after the show, with what the toast should look like then.
struct Moment {
    // Counted from the show, not from the moment before; the moments of a timeline must rise,
    // since the test steps by their differences.
    float at;
    bool shown;
    float alpha;  // negative: anything between 0 and 1 (mid-fade); ignored when hidden
};

struct Timeline {
    // In seconds; values of 0 and below are tested too.
    float showTime;
    std::vector<Moment> moments;
};

TEST_F(CommonTipViewTest, TheTimelineFadesInHoldsAndFadesOutButNeverEndsBeforeTheTwoSecondMark) {
    // Shared by the show times 2, 0 and -3, which are all held to the same end.
    const Moment hiddenAfterDefault{2.5f, false, 0.0f};
    // The fade-out runs from 0.25 s to 0.4 s after the show time. For 2 s that is 2.25 to 2.4, so
    // 2.2 is still opaque, 2.33 is mid-fade and 2.5 is hidden; for 4 s it is 4.25 to 4.4.
    const std::vector<Timeline> cases{
        {2.0f, {{0.5f, true, 1.0f}, {2.2f, true, 1.0f}, {2.33f, true, -1.0f}, hiddenAfterDefault}},
        {0.0f, {{2.2f, true, 1.0f}, hiddenAfterDefault}},
        {-3.0f, {{2.2f, true, 1.0f}, hiddenAfterDefault}},
        // Fades out from 0.75 s to 0.9 s, stays invisible until the 2 s mark, then hides.
        {0.5f, {{0.7f, true, 1.0f}, {1.0f, true, 0.0f}, {1.95f, true, 0.0f}, {2.1f, false, 0.0f}}},
        {4.0f, {{4.2f, true, 1.0f}, {4.5f, false, 0.0f}}},
    };
    for (const Timeline& timeline : cases) {
        SCOPED_TRACE("showTime " + std::to_string(timeline.showTime));
        // Each timeline ends with a hidden toast, so the next case starts from a fresh show.
        PanelView_CommonTipView::ShowView("Saved", {}, timeline.showTime);
        float elapsed = 0.0f;
        for (const Moment& moment : timeline.moments) {
            // Steps only the rest of the way: from 0.5 to 2.2 that is 1.7 s.
            StepSeconds(moment.at - elapsed);
            elapsed = moment.at;
            SCOPED_TRACE("at " + std::to_string(moment.at));
            // A wrong state ends the whole test, as the later moments and cases would build on it.
            ASSERT_EQ(Shown(), moment.shown);
            if (moment.shown && moment.alpha >= 0.0f) {
                EXPECT_NEAR(Alpha(), moment.alpha, 0.02f);
            } else if (moment.shown) {
                // The exact alpha mid-fade depends on the frame, so it only has to be clear of
                // both ends.
                EXPECT_GT(Alpha(), 0.02f);
                EXPECT_LT(Alpha(), 0.98f);
            }
        }
    }
}

TEST_F(CommonTipViewTest, ATouchEndsTheToastOnlyAfterTheTwoSecondMark) {
    // With 6 s the toast would not end by itself within this test, so its hiding can only come
    // from the tap.
    PanelView_CommonTipView::ShowView("Saved", {}, 6.0f);
    StepSeconds(1.5f);
    Tap({540, 300});
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Toast()->CanHideNow());
    // 1.5 + 0.6 = 2.1 s, just past the mark.
    StepSeconds(0.6f);
    EXPECT_TRUE(Toast()->CanHideNow());
    Tap({540, 300});
    EXPECT_FALSE(Shown());
}

TEST_F(CommonTipViewTest, ANewToastTakesTheTextsAndRestartsFromTransparent) {
    PanelView_CommonTipView::ShowView("First", "Detail");
    StepSeconds(1.0f);
    // The first toast must be opaque here, or an alpha of 0 after the second show would prove
    // nothing.
    ASSERT_NEAR(Alpha(), 1.0f, 0.01f);
    PanelView_CommonTipView::ShowView("Second");
    EXPECT_EQ(Line("Content/Big"), "Second");
    // The second show gives no detail, so the small line is switched off and "Detail" does not
    // linger.
    EXPECT_FALSE(Toast()->GetSceneObject()->FindChild("Content/Small")->GetActiveSelf());
    // Read without a step in between: the restart makes the toast transparent within the call.
    EXPECT_NEAR(Alpha(), 0.0f, 0.01f);
    // 3.2 s after the first show; on the first timeline the toast would be gone by now.
    StepSeconds(2.2f);
    EXPECT_TRUE(Shown()) << "the restarted timeline runs its full length";
}

TEST_F(CommonTipViewTest, CheckToShowViewNeedsAKeyAndNoShownToast) {
    PanelView_CommonTipView::CheckToShowView("");
    EXPECT_FALSE(Shown());
    PanelView_CommonTipView::CheckToShowView("Puzzle waiting");
    ASSERT_TRUE(Shown());
    // Long enough for the fade-in to end, so the alpha of 1 below can tell a running toast from a
    // restarted one.
    StepSeconds(0.5f);
    PanelView_CommonTipView::CheckToShowView("Other");
    EXPECT_EQ(Line("Content/Big"), "Puzzle waiting");
    EXPECT_NEAR(Alpha(), 1.0f, 0.01f) << "the shown toast was not restarted";
}

TEST_F(CommonTipViewTest, TheNoNetworkTipShowsOnlyWithoutANetwork) {
    GetRuntime().GetSettings().Set("network", "lan");
    EXPECT_FALSE(PanelView_CommonTipView::CheckToShowNoNetWorkTip());
    EXPECT_FALSE(Shown());
    GetRuntime().GetSettings().Set("network", "none");
    EXPECT_TRUE(PanelView_CommonTipView::CheckToShowNoNetWorkTip());
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Line("Content/Big"), "Tips");
    EXPECT_EQ(Line("Content/Small"), "Something wrong, please try again later.");
    // The result tells whether the network is missing, not whether this call opened a toast.
    EXPECT_TRUE(PanelView_CommonTipView::CheckToShowNoNetWorkTip()) << "true also while a toast shows";
}

TEST_F(CommonTipViewTest, ALabelIsNarrowBelowThreeHundredUnitsOfTextElseWide) {
    EXPECT_EQ(PanelView_CommonTipView::LabelWidthFor(299.0f), 300.0f);
    // The limit itself already counts as wide.
    EXPECT_EQ(PanelView_CommonTipView::LabelWidthFor(300.0f), 700.0f);
    PanelView_CommonTipView::ShowView("Saved",
                                      "The picture is in your album and ready to share with friends");
    auto width = [this](const char* path) {
        return static_cast<Engine::RectTransform*>(Toast()->GetSceneObject()->FindChild(path)->GetTransform())
            ->GetSizeDelta()
            .x;
    };
    EXPECT_EQ(width("Content/Big"), 300.0f);
    EXPECT_EQ(width("Content/Small"), 700.0f);
}

// Corners 0 and 2 lie diagonally opposite, so they span the whole box as long as it is not
// rotated.
Engine::Rect WorldRect(const Engine::RectTransform& rect) {
    const std::array<Engine::Vector3, 4> corners = rect.GetWorldCorners();
    return Engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// Two buttons side by side where the toast stands (as the finish view's Save and Share): the toast
// shows above them, clear of both; without them it is back at its own place.
TEST_F(CommonTipViewTest, AToastShowsClearOfTheButtonsBelowIt) {
    // This first show, with no buttons about, gives the toast's own place to compare with.
    PanelView_CommonTipView::ShowView("Saved");
    Step();
    auto* content =
        static_cast<Engine::RectTransform*>(Toast()->GetSceneObject()->FindChild("Content")->GetTransform());
    const Engine::Vector2 own = content->GetAnchoredPosition();
    std::vector<Engine::RectTransform*> buttons;
    // At 225 to either side and 400 wide, the buttons cover -425 to -25 and 25 to 425 around the
    // toast's own x, so the toast cannot stay where it is without touching them.
    for (float x : {-225.0f, 225.0f}) {
        Engine::SceneObject* object = Engine::SceneObject::CreateWith<Engine::RectTransform>(
            "button", Toast()->GetSceneObject()->GetParent());
        auto* rect = static_cast<Engine::RectTransform*>(object->GetTransform());
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta({400, 150});
        rect->SetAnchoredPosition({own.x + x, own.y + 30});
        object->AddComponent<Engine::Image>();
        object->AddComponent<Engine::Button>();
        buttons.push_back(rect);
    }
    // The place is chosen at the show, so the toast has to be shown again to take the buttons into
    // account.
    PanelView_CommonTipView::ShowView("Saved");
    StepSeconds(1.0f);
    EXPECT_GT(content->GetAnchoredPosition().y, own.y);
    for (const Engine::RectTransform* button : buttons) {
        EXPECT_FALSE(WorldRect(*content).Overlaps(WorldRect(*button)));
    }
    EXPECT_LT(content->GetAnchoredPosition().y, own.y + 400) << "just above them";

    // Removed at once, as the next show follows without a step and must not find them.
    for (Engine::RectTransform* button : buttons) {
        Engine::Object::DestroyImmediate(button->GetSceneObject());
    }
    PanelView_CommonTipView::ShowView("Saved");
    EXPECT_EQ(content->GetAnchoredPosition(), own);
}

}  // namespace
