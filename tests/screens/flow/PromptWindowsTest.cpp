/*
 * Drives four prompt windows (privacy consent, star rating, video playback and version update)
 * through their own click handlers, then photographs them at two screen sizes. The fixture swaps
 * in a text source and a platform link that counts rating requests, so the tests can watch what a
 * window asks of the outside. A test opens a window, steps time until its animation is over, calls
 * the handler and reads back the window, the stored preferences or the counter. PromptShots reuses
 * that fixture and adds the screen width as a parameter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/TrellTools.h"
#include "framework/ui/GameHelper.h"
#include "screens/flow/Panel_Comment.h"
#include "screens/flow/Panel_PlayVideoView.h"
#include "screens/flow/Panel_PrivacyPolicyTipView.h"
#include "screens/flow/Panel_VersionUpdate.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/screens/support/ScreenSizes.h"
#include "tests/support/EngineFixture.h"

namespace {

using PelkoParade::UI::Panel_Comment;
using PelkoParade::UI::Panel_PlayVideoView;
using PelkoParade::UI::Panel_PrivacyPolicyTipView;
using PelkoParade::UI::Panel_VersionUpdate;
using Status = Panel_PlayVideoView::VideoStatusEnum;

// English texts for the keys that have one; other keys read as themselves.
class PromptWindowsTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {
protected:
    PromptWindowsTest() {
        KavoFramWork::TrellTools::Init();
        // The text holds {0} and {1}, which the privacy view replaces with its two links.
        UseContent(
            "To use Pelko Parade you must agree to our {0} and affirm you have reviewed our {1}.\n\nPlease "
            "press "
            "\"Continue\" if you choose to start playing our game.");
        // The third link captures this fixture, so the destructor has to replace the links before
        // rated goes away.
        KavoFramWork::GameHelper::SetPlatformLinks({nullptr, nullptr, [this] { ++rated; }});
    }
    ~PromptWindowsTest() override { KavoFramWork::GameHelper::SetPlatformLinks({}); }
    // The source captures the string by value and so outlives this call. Calling again replaces
    // the text, which is how a test imitates a change of language.
    void UseContent(std::string english) {
        KavoFramWork::LocalizationAgent::SetTextSource([english](const std::string& key) {
            return key == Panel_PrivacyPolicyTipView::ContentKey() ? english : key;
        });
    }
    int rated = 0;
};

TEST_F(PromptWindowsTest, PrivacyTextCarriesBothLinksAndFollowsTheLanguage) {
    Panel_PrivacyPolicyTipView::ShowView();
    StepSeconds(1.0f);
    auto* view = Manager().GetWindow<Panel_PrivacyPolicyTipView>(false, false);
    ASSERT_NE(view, nullptr);
    const std::string text = Panel_PrivacyPolicyTipView::LinkText();
    EXPECT_NE(text.find("<a href=TermsofUse>Terms of Use</a>"), std::string::npos) << text;
    EXPECT_NE(text.find("<a href=PrivacyPolicy>Privacy Policy</a>"), std::string::npos) << text;
    // Two link entries show that the label parsed the markup and did not just print it.
    ASSERT_EQ(view->Label()->GetHrefInfos().size(), 2u);

    // The new text has to be in place before the event fires, because the open view rebuilds its
    // label in answer to the event.
    UseContent("Accept {0} and {1}");
    KestinGame::GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Invoke(nullptr);
    EXPECT_EQ(view->Label()->GetHrefInfos().size(), 2u);
    // Position 0 means the output begins with the new sentence, so nothing of the old text is left
    // in front.
    EXPECT_EQ(view->Label()->GetOutputText(Panel_PrivacyPolicyTipView::LinkText()).find("Accept"), 0u);

    // Storing false first means that the true read below can come only from the Continue click.
    KavoFramWork::GamePrefs::SetBool(Panel_PrivacyPolicyTipView::kAgreeKey, false);
    view->OnContinueClick();
    StepSeconds(1.0f);
    EXPECT_TRUE(KavoFramWork::GamePrefs::GetBool(Panel_PrivacyPolicyTipView::kAgreeKey, false));
    EXPECT_EQ(Manager().GetWindow<Panel_PrivacyPolicyTipView>(false, false), nullptr);
}

TEST_F(PromptWindowsTest, StarsThenRateStoresTheCountAndOpensTheRatingOnlyForFullMarks) {
    // Pairs of stars tapped and rating requests expected: 3 stars store 3 and ask for nothing, 5
    // stars store 5 and open the rating once.
    for (const auto& [stars, ratings] : {std::pair{3, 0}, std::pair{5, 1}}) {
        auto* view = Manager().ShowWindow<Panel_Comment>(true);
        StepSeconds(1.0f);
        ASSERT_EQ(view->Stars().size(), 5u);
        EXPECT_EQ(view->Stars()[4]->Id(), 5);
        // Ids count from 1 and the list from 0, so 3 stars means tapping entry 2.
        view->OnStarClick(view->Stars()[static_cast<std::size_t>(stars - 1)].Get());
        EXPECT_EQ(view->StarCount(), stars);
        EXPECT_FALSE(view->RateGray());
        // The counter belongs to the fixture and would otherwise carry over from the previous
        // round.
        rated = 0;
        view->OnRateClick();
        EXPECT_EQ(KavoFramWork::GamePrefs::GetInt(Panel_Comment::kStarCountKey), stars);
        EXPECT_EQ(rated, ratings);
        StepSeconds(1.0f);
    }
}

TEST_F(PromptWindowsTest, VideoViewWaitsWithoutAPlayerAndClosesOnlyAtTheEnd) {
    std::vector<std::pair<std::string, bool>> finished;
    auto onFinish = [&finished](const std::string& name, bool played) {
        finished.emplace_back(name, played);
    };
    // With no video name the finish callback runs inside ShowView with played as false, and no
    // window is left showing.
    Panel_PlayVideoView::ShowView("", "", onFinish, nullptr, nullptr);
    EXPECT_EQ(finished, (std::vector<std::pair<std::string, bool>>{{"", false}}));
    EXPECT_FALSE(Manager().IsWindowShown<Panel_PlayVideoView>());

    int closes = 0;
    Panel_PlayVideoView::ShowView("intro", "", onFinish, nullptr, [&closes] { ++closes; });
    StepSeconds(0.5f);
    auto* view = Manager().GetWindow<Panel_PlayVideoView>(false, false);
    ASSERT_TRUE(Manager().IsWindowShown<Panel_PlayVideoView>());
    EXPECT_EQ(view->videoStatus(), Status::prepareIng);
    // Still preparing, so the close click must be ignored.
    view->OnCloseClick();
    EXPECT_TRUE(Manager().IsWindowShown<Panel_PlayVideoView>());
    // No player is there to report the end, so the test sets the status itself. The same click now
    // closes the view and reports the video as played.
    view->UpdateVideoStatus(Status::playEnd);
    view->OnCloseClick();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(finished.back(), (std::pair<std::string, bool>{"intro", true}));
    StepSeconds(0.5f);
    EXPECT_FALSE(Manager().IsWindowShown<Panel_PlayVideoView>());
    // The view is read after it was hidden, so hiding must keep the object alive and put its
    // status back to none.
    EXPECT_EQ(view->videoStatus(), Status::none);
}

// The prompts at the phone and tablet sizes: each passes the layout check, shows its state and
// matches its reference.
class PromptShots : public PromptWindowsTest,
                    public ::testing::WithParamInterface<std::pair<int, const char*>> {
protected:
    // Waits a second so that animations have settled, then uses one name, made of the prompt and
    // the size, for both the picture file and the comparison.
    void Shoot(const std::string& name) {
        StepSeconds(1.0f);
        const std::string shot = name + "-" + GetParam().second;
        TestSupport::ScreenShot::Expect(shot + ".png", shot);
    }
    // Runs before the test body, so the windows are laid out at the parameter's width from the
    // start.
    void SetUp() override { SetScreen(GetParam().first, 1920); }
};

TEST_P(PromptShots, VersionUpdate) {
    auto* view = Manager().ShowWindow<Panel_VersionUpdate>(true);
    StepSeconds(1.0f);
    ASSERT_TRUE(Manager().IsWindowShown<Panel_VersionUpdate>());
    EXPECT_TRUE(view->GetSceneObject()->FindChild("Content/Confirm")->GetActiveInHierarchy());
    Shoot("prompt-version");
}

TEST_P(PromptShots, Comment) {
    auto* view = Manager().ShowWindow<Panel_Comment>(true);
    StepSeconds(1.0f);
    EXPECT_TRUE(view->RateGray()) << "no star yet";
    view->OnStarClick(view->Stars()[3].Get());
    EXPECT_EQ(view->StarCount(), 4);
    EXPECT_FALSE(view->RateGray());
    // Taken after the tap, when the first star is certainly filled, and used as the model for the
    // others.
    const Engine::Sprite* full = view->Stars()[0]->StarImage()->GetSprite();
    for (std::size_t i = 0; i < view->Stars().size(); ++i) {
        // With 4 stars chosen, indices 0 to 3 must share the filled sprite and index 4 must
        // differ. Comparing both ways also catches a fifth star that fills by mistake.
        EXPECT_EQ(view->Stars()[i]->StarImage()->GetSprite() == full, i < 4) << "star " << i + 1;
    }
    Shoot("prompt-comment");
}

TEST_P(PromptShots, Privacy) {
    Panel_PrivacyPolicyTipView::ShowView();
    StepSeconds(1.0f);
    auto* view = Manager().GetWindow<Panel_PrivacyPolicyTipView>(false, false);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Label()->GetHrefInfos().size(), 2u);
    Shoot("prompt-privacy");
}

TEST_P(PromptShots, PlayVideo) {
    Panel_PlayVideoView::ShowView("intro", "", nullptr, nullptr, nullptr);
    StepSeconds(0.5f);
    auto* view = Manager().GetWindow<Panel_PlayVideoView>(false, false);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->videoStatus(), Status::prepareIng);
    Shoot("prompt-video");
}

INSTANTIATE_TEST_SUITE_P(Sizes, PromptShots, ScreenTests::PhoneAndTablet(), ScreenTests::SizeName());

}  // namespace
