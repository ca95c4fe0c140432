/*
 * Drives the main window with simulated taps, drags and back presses, and reads the outcome from
 * windows, toasts, log lines and click events. Each test opens the gallery before it touches
 * anything, because the taps go to fixed screen points that match only the laid out phone screen.
 * Waits of 0.6 seconds between touches keep them clear of the half second in which a second tap
 * starts nothing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "data/manager/DataHelper.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "framework/core/events/UIBridge.h"
#include "screens/flow/PanelView_CommonDownPopView.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/gallery/NavigateWindow.h"
#include "screens/flow/Panel_AdGetGemView.h"
#include "tests/screens/gallery/GalleryFixture.h"

namespace {

using PelkoParade::QD::DataHelper;
using PelkoParade::UI::GameMainWindow;
using PelkoParade::UI::GameMainWindowNavigateType;
using PelkoParade::UI::NavigateWindow;
using PelkoParade::UI::NewGalleryWindow;
using PelkoParade::UI::PanelView_CommonTipView;

// Screen points of the phone layout.
constexpr Engine::Vector2 kLibraryTab{297, 100};
// y grows upwards: the tab at 100 lies inside the 200 high bottom menu, while the counter at 1802
// is near the top of the screen.
constexpr Engine::Vector2 kGemCounter{892, 1802};
// Centres of the two phone columns: padding 45 plus half a cell of 480 gives 285, and one cell
// plus the gap of 30 further on gives 795.
constexpr Engine::Vector2 kFirstCell{285, 1400};
constexpr Engine::Vector2 kSecondCell{795, 1400};

class MainWindowTest : public ScreenTests::GalleryFixture {
protected:
    // Reads the headline of the common tip. A window that does not exist and one that is hidden
    // both give an empty string, so a test can compare with "" to say that no toast is up.
    std::string ToastText() {
        auto* toast = Manager().GetWindow<PanelView_CommonTipView>(false, false);
        return toast != nullptr && toast->IsShown() ? toast->GetSceneObject()
                                                          ->FindChild("Content/Big")
                                                          ->GetComponent<Engine::Text>()
                                                          ->GetText()
                                                    : std::string();
    }
    // Looks the cell up by the name of its picture, so a data entry that has no cell on screen
    // counts as not ready rather than failing.
    bool CellReady(int index) {
        auto* cell = List().FindShownListItem(Cell(index)->GetPicName());
        return cell != nullptr && cell->PictureComp()->TextureIsReady();
    }
};

TEST_F(MainWindowTest, ItOpensOnTheGalleryWithTheGemCounterAndATabForEachHostedPage) {
    OpenGallery();
    GameMainWindow* main = GameMainWindow::instance();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->curSelectNavigate(), GameMainWindowNavigateType::Gallery);
    EXPECT_TRUE(NewGalleryWindow::m_instance()->GetSceneObject()->GetActiveInHierarchy());
    EXPECT_EQ(NewGalleryWindow::m_instance()->gemProp()->numTxt()->GetText(),
              std::to_string(DataHelper::GetPropCount_Show(KestinGame::PropType::Gem)));
    auto* navigate = Manager().GetWindow<NavigateWindow>(false, false);
    ASSERT_NE(navigate, nullptr);
    EXPECT_TRUE(navigate->IsShown());
    EXPECT_EQ(navigate->TabCount(), 2u) << "the gallery and my puzzles";
    EXPECT_TRUE(navigate->GetNavigateItem(GameMainWindowNavigateType::Gallery)->IsSelectedLook());
    EXPECT_FLOAT_EQ(main->GetBottomMenuHeight(), 200.0f);
    // With the window gone the menu height can no longer come from it, which shows as a change
    // from 200 to 240. Selecting a page must still work in that state.
    Manager().DestroyWindow<NavigateWindow>();
    EXPECT_FLOAT_EQ(main->GetBottomMenuHeight(), 240.0f) << "the fallback without a navigation window";
    EXPECT_TRUE(main->ChangeSelectPanel(GameMainWindowNavigateType::Mine, nullptr, false, 0.3f));
    EXPECT_EQ(main->curSelectNavigate(), GameMainWindowNavigateType::Mine);
}

TEST_F(MainWindowTest, TappingTheSelectedTabScrollsTheListBackToItsTop) {
    OpenGallery();
    ASSERT_TRUE(WaitForPictures());
    std::atomic<int> sameTabLines = 0;
    // The listener captures the counter by reference, so it has to be removed before the test's
    // scope ends. The trailing 0 in the awaited text belongs to the gallery tab.
    const int listener = Engine::Log::AddListener([&sameTabLines](Engine::LogLevel, std::string_view text) {
        sameTabLines += text == "User Click Same Navigate ----> 0" ? 1 : 0;
    });
    View().SetContentPosition({0.0f, 900.0f}, true);
    Step();
    // Without a list that has really moved, the later check for position 0 would pass even if the
    // tap did nothing.
    ASSERT_GT(View().GetContent()->GetAnchoredPosition().y, 100.0f);
    const int entries = View().DataCount();
    Tap(kLibraryTab);
    StepSeconds(0.5f);
    Engine::Log::RemoveListener(listener);
    EXPECT_NEAR(View().GetContent()->GetAnchoredPosition().y, 0.0f, 0.5f);
    EXPECT_EQ(sameTabLines, 1);
    EXPECT_EQ(View().DataCount(), entries) << "nothing was reloaded";
}

TEST_F(MainWindowTest, ADragUpwardsScrollsTheGalleryAndPicturesMoveWithIt) {
    OpenGallery();
    ASSERT_TRUE(WaitForPictures());
    StepSeconds(0.6f);
    // The finger travels 700 points in 12 moves. The check asks for more than 300 only, so it does
    // not depend on the exact distance the list follows.
    Drag({540, 600}, {540, 1300}, 12);
    EXPECT_GT(View().GetContent()->GetAnchoredPosition().y, 300.0f);
}

TEST_F(MainWindowTest, TheBackKeyEndsTheAppOnlyFromTheNavigationAndReachesAnOpenPopupFirst) {
    OpenGallery();
    auto popup = std::make_shared<PelkoParade::UI::CommonDownPopViewData>();
    std::string decision;
    // Records which answer the popup gives, so that the back key can be told apart from the other
    // buttons.
    popup->action = [&decision](PelkoParade::UI::CommonDownPopViewData::ActionType type) {
        decision = type == PelkoParade::UI::CommonDownPopViewData::ActionType::close ? "close" : "other";
    };
    PelkoParade::UI::PanelView_CommonDownPopView::ShowView(popup);
    StepSeconds(0.6f);
    PressBack();
    EXPECT_EQ(decision, "close");
    EXPECT_FALSE(GetRuntime().IsQuitRequested());
    // Lets the popup go away first. The assertion below then makes sure that the second back press
    // meets the navigation window and nothing above it.
    StepSeconds(0.5f);
    ASSERT_EQ(Manager().GetCurrentTopWindow(), Manager().GetWindow<NavigateWindow>(false, false));
    PressBack();
    EXPECT_TRUE(GetRuntime().IsQuitRequested());
}

TEST_F(MainWindowTest, TwoFingerTapsAndASecondTapWithinHalfASecondStartNothing) {
    OpenGallery();
    ASSERT_TRUE(WaitForPictures());
    ASSERT_TRUE(StepUntil([this] { return CellReady(0) && CellReady(1); }));
    std::vector<std::string> tapped;
    KavoFramWork::Subscription clicks = KestinGame::UIBridge::onPictureItemClick.Subscribe(
        [&tapped](const std::shared_ptr<KestinGame::PictureItemClickArgs>& args) {
            tapped.push_back(args->picData->GetPicNameID());
        });
    StepSeconds(0.6f);
    // Two taps in direct succession on different cells: only the first may be reported, so the
    // limit holds across cells and not just for one.
    Tap(kFirstCell);
    Tap(kSecondCell);
    EXPECT_EQ(tapped, (std::vector<std::string>{Cell(0)->GetPicName()}));
    StepSeconds(0.6f);
    // The wait before this has already passed the half second, so the tap below can be refused
    // only because of the extra finger held down at y 1700.
    SecondFinger(true, {540, 1700});
    Step();
    Tap(kSecondCell);
    SecondFinger(false, {540, 1700});
    Step();
    EXPECT_EQ(tapped.size(), 1u) << "two fingers on the screen";
    // The finger is up and the time has passed again, so the same tap on the same cell now goes
    // through and adds the second name.
    StepSeconds(0.6f);
    Tap(kSecondCell);
    EXPECT_EQ(tapped, (std::vector<std::string>{Cell(0)->GetPicName(), Cell(1)->GetPicName()}));
}

TEST_F(MainWindowTest, ATapOnACellStillLoadingShowsTheWaitingToastOrTheNoNetworkTip) {
    // Must be set before the gallery opens, so that the pictures are still on their way when the
    // cell is tapped. The assertion that cell 0 is not ready confirms it.
    Options().hostile.slowMs = 1500;
    OpenGallery();
    ASSERT_TRUE(WaitForPictures());
    StepSeconds(0.6f);
    ASSERT_FALSE(CellReady(0));
    Tap(kFirstCell);
    EXPECT_EQ(ToastText(), "Puzzle waiting");
    // Takes the first toast down, so that the text read after the next tap cannot be left over
    // from this one.
    PanelView_CommonTipView::HideView();
    StepSeconds(0.6f);
    SetOnline(false);
    Tap(kFirstCell);
    EXPECT_EQ(ToastText(), "Tips");
}

TEST_F(MainWindowTest, TheGemCounterSaysSoWhenTodaysAdGemsAreUsedUp) {
    OpenGallery();
    Tap(kGemCounter);
    EXPECT_EQ(ToastText(), "") << "gems by ad are still offered";
    EXPECT_TRUE(Manager().IsWindowShown<PelkoParade::UI::Panel_AdGetGemView>());
    // The offer window has to be closed before the counter is tapped a second time.
    Manager().HideWindow<PelkoParade::UI::Panel_AdGetGemView>(false);
    StepSeconds(0.6f);
    // Uses up the day's offers one at a time. The assertion also ends the test if a reduction is
    // refused, as the count would then stay above zero and the loop would not finish.
    while (DataHelper::GetAdGetGemRemainCount() > 0) {
        ASSERT_TRUE(DataHelper::ReduceWatchAdToGetGemCount());
    }
    Tap(kGemCounter);
    EXPECT_EQ(ToastText(), "Daily limit exceeded");
}

}  // namespace
