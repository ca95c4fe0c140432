/*
 * Checks static UI helpers for screen shape, popup scene choice and platform links, and the
 * attention window that runs an action once it has closed. The tests change shared state, such as
 * the screen size, active scenes, settings and link handlers, and read the helper's answer. The
 * window test also steps frames so that opening and closing can finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/AttentionWindow.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/PopManager.h"
#include "tests/framework/ui/ControlsFixture.h"

namespace {

using namespace KavoFramWork;

class GameHelperTest : public WindowTestSupport::ControlsFixture {
protected:
    // The links are static, and one test installs lambdas that hold references to its locals;
    // clearing them here works even when a test ends early.
    ~GameHelperTest() override { GameHelper::SetPlatformLinks({}); }
};

TEST_F(GameHelperTest, CanvasRatiosAndTheTabletTest) {
    struct Case {
        // The ratio is width / height divided by 1080 / 1920. For 1248 it is 0.65 / 0.5625 =
        // 1.1556, and 0.65 itself already counts as a tablet; 1200 gives 0.625 and does not,
        // though its ratio is 1.1111.
        int width, height;
        float hvRatio;
        bool pad;
    };
    // The tablet test is width / height >= 0.65, not the normalised ratio above 0.65.
    for (Case c : std::vector<Case>{{1080, 1920, 1.0f, false},
                                    {1536, 1920, 1.4222f, true},
                                    {1248, 1920, 1.1556f, true},
                                    {1200, 1920, 1.1111f, false}}) {
        SetScreen(c.width, c.height);
        // The canvas takes on the new screen size with the next frame.
        Step();
        EXPECT_EQ(GameHelper::GetCanvasSize(), (Engine::Vector2{static_cast<float>(c.width), 1920}));
        EXPECT_NEAR(GameHelper::GetCanvasHVRatio(), c.hvRatio, 1e-3f) << c.width;
        EXPECT_EQ(GameHelper::IsPad(), c.pad) << c.width;
        EXPECT_EQ(GameHelper::GetListAdaptType(), c.pad ? 1 : 0);
    }
    EXPECT_EQ(GameHelper::GetIphoneXTopDis_Smart(), 0.0f);
}

TEST_F(GameHelperTest, RewardsQueueIntoTheFirstActivePopupScene) {
    PopManager& popups = *PopManager::Instance();
    // With no scene active the answer falls back to Menu; later Game wins over Other although both
    // are active.
    for (PopWindowScene scene : {PopWindowScene::Menu, PopWindowScene::Game, PopWindowScene::Other}) {
        popups.SetActive(scene, false);
    }
    EXPECT_EQ(GameHelper::GetPopWindowScene(), PopWindowScene::Menu);
    popups.SetActive(PopWindowScene::Game, true);
    EXPECT_EQ(GameHelper::GetPopWindowScene(), PopWindowScene::Game);
    popups.SetActive(PopWindowScene::Other, true);
    EXPECT_EQ(GameHelper::GetPopWindowScene(), PopWindowScene::Game);
}

TEST_F(GameHelperTest, LinksGoThroughThePlatformAndEmptyOnesOpenNothing) {
    std::vector<std::string> opened;
    // The handlers stand for a titled page, a plain link and the rating prompt. They write to one
    // list, so the final comparison checks both which calls got through and their order.
    GameHelper::SetPlatformLinks({[&opened](const std::string& link, const std::string& title) {
                                      opened.push_back(title + " " + link);
                                  },
                                  [&opened](const std::string& link) { opened.push_back(link); },
                                  [&opened] { opened.push_back("rate"); }});
    GetRuntime().GetSettings().Set("privacy-policy-url", "https://example.org/privacy");
    GetRuntime().GetSettings().Set("terms-of-service-url", "");
    GameHelper::OpenUrl_PrivacyPolicy();
    GameHelper::OpenUrl_TermsService();
    GameHelper::GoToStore();  // no store link is set
    GameHelper::GotoComment();
    EXPECT_EQ(opened, (std::vector<std::string>{"Privacy Policy https://example.org/privacy", "rate"}));
}

TEST_F(GameHelperTest, TheAttentionWindowRunsItsActionAfterClosing) {
    std::vector<std::string> events;
    AttentionWindow::Show("Check your connection", [&events] { events.push_back("first"); });
    Step(40);
    auto* window = Manager().GetWindow<AttentionWindow>(false, false);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsShown());
    EXPECT_EQ(window->GetAttentionText()->GetText(), "Check your connection");
    EXPECT_EQ(window->WindowProperty().windowType, UIWindowType::Popup2);

    // Shown again while shown: text and action replaced in place.
    AttentionWindow::Show("Try again later", [&events] { events.push_back("second"); });
    EXPECT_EQ(window->GetAttentionText()->GetText(), "Try again later");
    window->GetCloseButton()->GetOnClick().Invoke();
    Step(40);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(events, (std::vector<std::string>{"second"}));

    // A context without data keeps the action; data of another kind clears it.
    Manager().ShowWindow<AttentionWindow>(std::make_shared<UIWindowContextData>("Kept"));
    Step(40);
    window->GetCloseButton()->GetOnClick().Invoke();
    Step(40);
    // The integer is not an action, so it clears the stored one. The two events are "second" from
    // the first closing and again from the one after "Kept".
    Manager().ShowWindow<AttentionWindow>(std::make_shared<UIWindowContextData>("", std::any(7)));
    Step(40);
    EXPECT_EQ(window->GetAttentionText()->GetText(), "Kept");
    window->GetCloseButton()->GetOnClick().Invoke();
    EXPECT_EQ(events.size(), 2u);
}

}  // namespace
