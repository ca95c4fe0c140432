/*
 * Plays the game view as a user would, through its button actions, taps, drags and pinches, and
 * checks what follows on the board, in the tray, in the item counts and in the events sent. Most
 * tests call Open for a 36-tile board with the view over it, act, then step time past the
 * animations before they check the result. The rest cover pure calculations, such as the hint
 * label and the multi-select grid. Tests that loop over several cases leave the view with
 * OnBackAction and wait a second, so that the next Open starts from a closed view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/boot/PlatformLink.h"
#include "data/manager/DataLinks.h"
#include "engine/assets/Template.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/UIScanLine.h"
#include "game/jigsaw/PelkoGameMainScene.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "game/jigsaw/data/PelkoDataHelper.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/events/PelkoUIBridge.h"
#include "game/jigsaw/registry/PelkoAutoDel.h"
#include "game/jigsaw/registry/PelkoGameCtrl.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "game/jigsaw/ui/EdgeBtn.h"
#include "game/jigsaw/ui/PanelView_GameFinish.h"
#include "game/jigsaw/ui/PanelView_MultiSelect.h"
#include "game/jigsaw/ui/PanelView_TipView.h"
#include "game/jigsaw/ui/TipViewMgr.h"
#include "game/jigsaw/view/PelkoBgCtrl.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/Panel_TopMaskWindow.h"
#include "screens/flow/UIConfigHelper.h"
#include "services/bridge/SDKManager.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/game/jigsaw/ui/GameViewFixture.h"
#include "tests/support/LogCapture.h"

namespace JigsawUITests {
namespace {

using namespace KestinGame::Pelko;
using namespace KestinGame::Pelko::UI;

using PelkoParade::QD::DataHelper;

class GameViewTest : public GameViewFixture {
protected:
    // Asks the board about each id of the 6 x 6 layout and returns the border ids in ascending
    // order: 36 less the 4 x 4 inner tiles, so 20. The 36 is fixed, so this fits only the default
    // size of Open.
    std::vector<int> EdgeIds() const {
        std::vector<int> ids;
        for (int id = 0; id < 36; ++id) {
            if (Board().CheckTileIsEdge(id)) {
                ids.push_back(id);
            }
        }
        return ids;
    }
    // Finishes the given tiles without an animation. An id is taken out of the tray before it is
    // spawned, so the same tile is not in the tray and on the table at once. The two steps at the
    // end let work that waits for a frame run before the caller checks anything.
    void CompleteAll(const std::vector<int>& ids) {
        for (int id : ids) {
            Tray().TryToRemoveItem(id);
            Board().Rules().CompleteTile(Spawn(id, HomeOf(id)), 0.0f, nullptr, true);
        }
        Step(2);
    }
    int Gems() const { return DataHelper::GetPropCount(KestinGame::PropType::Gem); }
};

TEST_F(GameViewTest, TheHintLabelReadsAdAtZeroAndCapsAt99) {
    // The pairs sit on both sides of each limit: 0 and below read as AD, 1 is the first number
    // shown, and 99 is the last, so 150 reads the same as 99.
    const std::pair<int, const char*> cases[] = {{0, "AD"}, {-3, "AD"}, {1, "1"}, {99, "99"}, {150, "99"}};
    for (const auto& [count, label] : cases) {
        EXPECT_EQ(PanelView_GameView::HintCountText(count), label) << count;
    }
}

TEST_F(GameViewTest, AHintPressWithHintsSpendsExactlyOne) {
    PanelView_GameView& view = Open();
    SetHints(3);
    view.OnHintAction();
    StepSeconds(1.5f);
    EXPECT_EQ(DataHelper::GetPropCount(KestinGame::PropType::Hint), 2);
    // At least one tile must be completed for the hint spent; how many one hint completes is left
    // open.
    EXPECT_GE(Events().completed, 1);
}

TEST_F(GameViewTest, BackSavesEvenWhenUnchangedAndSlidesOut) {
    PanelView_GameView& view = Open();
    int returns = 0;
    auto back = PelkoUIBridge::NormalJigsaw::GameViewClickReturnMainMeu.Subscribe([&] { ++returns; });
    const int saves = Events().saves;
    // The record must be clean here, or the extra save below could come from unsaved changes
    // instead of from Back itself.
    ASSERT_FALSE(Board().IsRecordDataDirty());
    view.OnBackAction();
    // The save and the return event are due inside OnBackAction, before any step. Hiding the view
    // and clearing the tray wait for the slide, hence the second that passes next.
    EXPECT_EQ(Events().saves, saves + 1);
    EXPECT_EQ(returns, 1);
    StepSeconds(1.0f);
    EXPECT_FALSE(view.IsShown());
    EXPECT_TRUE(Tray().Items().empty()) << "the tray is cleared once the slide has ended";
}

TEST_F(GameViewTest, BackDuringAHintAnimationDoesNothing) {
    PanelView_GameView& view = Open();
    SetHints(1);
    view.OnHintAction();
    // No step is taken after the press, so the hint animation has to be counted by the time
    // OnHintAction returns. This is what OnBackAction meets, and it must then neither save nor
    // close.
    ASSERT_GT(Board().HintAniCount(), 0);
    const int saves = Events().saves;
    view.OnBackAction();
    EXPECT_EQ(Events().saves, saves);
    EXPECT_TRUE(view.IsShown());
}

TEST_F(GameViewTest, CleanUpSendsSingleLooseTilesToTheTrayTailFromLeftToRight) {
    PanelView_GameView& view = Open();
    const std::vector<int> order = Tray().GetTileIDArray(false);
    const int a = order[0], b = order[1], c = order[2];
    for (int id : {a, b, c}) {
        Tray().TryToRemoveItem(id);
    }
    // From left to right the tiles are b (-3), c (0), a (2.5). The heights 3, 1 and -1 would give
    // a, b, c or c, b, a, so neither sorting by height nor keeping the spawn order can pass.
    Spawn(a, {2.5f, 3, 0});
    Spawn(b, {-3, 1, 0});
    Spawn(c, {0, -1, 0});
    Step(3);
    view.OnCleanAction();
    Step();
    EXPECT_EQ(PelkoParade::UI::Panel_TopMaskWindow::OpenCount(), 1) << "input is blocked meanwhile";
    StepSeconds(0.6f);
    EXPECT_EQ(PelkoParade::UI::Panel_TopMaskWindow::OpenCount(), 0);
    const std::vector<int> ids = Tray().GetTileIDArray(false);
    ASSERT_EQ(ids.size(), 36U);
    // Three of the 36 tiles had left the tray, so 33 stayed and the returned ones take slots 33 to
    // 35 at its tail.
    EXPECT_EQ((std::vector<int>{ids[33], ids[34], ids[35]}), (std::vector<int>{b, c, a}));
    EXPECT_FALSE(Board().CheckSingleIdleTilesExist());
}

TEST_F(GameViewTest, TheEdgeFilterFallsBackByItselfWhenTheBorderIsDone) {
    PanelView_GameView& view = Open();
    const EdgeBtn* edge = view.GetSceneObject()->GetComponentInChildren<EdgeBtn>(true);
    // The names of the looks shown, of those the template lists.
    auto shownLooks = [edge] {
        std::vector<std::string> shown;
        for (const char* name : {"Selected", "UnSelected", "Finished"}) {
            if (edge->GetSceneObject()->FindChild(name)->GetActiveSelf()) {
                shown.emplace_back(name);
            }
        }
        return shown;
    };
    EXPECT_EQ(shownLooks(), std::vector<std::string>{"UnSelected"});
    view.OnEdgeAction();
    ASSERT_EQ(Board().CurBlockFilterType(), FilterBlockType::edge);
    EXPECT_EQ(shownLooks(), std::vector<std::string>{"Selected"});
    // With the filter on, the tray lists the border tiles only: 36 - 4 x 4 = 20.
    EXPECT_EQ(Tray().GetTileIDArray(true).size(), 20U);
    // Nothing presses the edge button after this. The board, the tray and the button each have to
    // notice the finished border, and the checks below read all three because they hold the filter
    // state separately.
    CompleteAll(EdgeIds());
    EXPECT_EQ(Board().CurBlockFilterType(), FilterBlockType::normal);
    EXPECT_EQ(Tray().CurrentFilterBlockType(), FilterBlockType::normal);
    EXPECT_EQ(edge->Status(), EdgeBtnStatus::Finished);
    EXPECT_EQ(shownLooks(), std::vector<std::string>{"Finished"});
    view.OnEdgeAction();
    EXPECT_EQ(Board().CurBlockFilterType(), FilterBlockType::normal) << "no border tile left to filter";
}

TEST_F(GameViewTest, AnEdgeButtonLookWithoutAKnownStatusFailsItsTemplate) {
    // Three ways to break the config: an object where a list belongs, a status name that is not
    // known, and a number in place of the name.
    const char* cases[] = {
        R"({"rect": {}, "components": [{"type": "EdgeBtn", "configs": {"status": "Selected"}}]})",
        R"({"rect": {}, "components": [{"type": "EdgeBtn", "configs": [{"status": "Pressed", "obj": ""}]}]})",
        R"({"rect": {}, "components": [{"type": "EdgeBtn", "configs": [{"status": 0, "obj": ""}]}]})",
    };
    int index = 0;
    for (const char* json : cases) {
        // A capture made anew for each case keeps one case's error from satisfying the check of
        // the next.
        TestSupport::LogCapture log;
        Engine::Template* document = Engine::Template::FromJson("EdgeBad" + std::to_string(index++), json);
        // A bad document may be refused by FromJson or later by Instantiate. Either is accepted,
        // as long as no object comes out and the error is logged.
        if (document != nullptr) {
            EXPECT_EQ(document->Instantiate(), nullptr) << json;
        }
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "EdgeBtn config")) << json;
    }
}

TEST_F(GameViewTest, TheBorderCueVibratesOnlyForABorderFinishedFirstWhileTheSwitchIsOn) {
    auto platform = std::make_shared<KestinGame::PlatformLink>();
    PelkoParade::QD::DataLinks::SetPlatform(platform);
    // Counts the bridge calls named DeviceVibrate with the single argument "1". The list of calls
    // keeps growing over the loop, so the test compares the count before and after instead of the
    // total.
    auto vibrations = [] {
        const auto& calls = SDK::SDKManager::Instance()->GetCalls();
        return std::count_if(calls.begin(), calls.end(), [](const SDK::BridgeCall& call) {
            return call.method == "DeviceVibrate" && call.args == std::vector<std::string>{"1"};
        });
    };
    struct Case {
        bool interiorFirst;
        bool shakeSwitch;
        long expected;
    };
    // In order: the border alone with the switch on vibrates once; tile 14, an inner one at x 2, y
    // 2, completed beforehand rules the cue out; so does the switch being off.
    for (const Case& c : {Case{false, true, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
        PelkoParade::UI::UIConfigHelper::SetShakeSwitch(c.shakeSwitch);
        Open();
        // Taken after Open, so that a vibration during the opening would not be charged to the
        // border.
        const auto before = vibrations();
        if (c.interiorFirst) {
            CompleteAll({14});
        }
        CompleteAll(EdgeIds());
        EXPECT_EQ(vibrations() - before, c.expected) << c.interiorFirst << c.shakeSwitch;
        Manager().GetWindow<PanelView_GameView>(false, false)->OnBackAction();
        StepSeconds(1.0f);
    }
}

TEST_F(GameViewTest, APinchWithAFingerOnTheTrayDoesNotZoomAndOneOnTheTableDoes) {
    Open();
    const float start = Camera().GetCamera()->GetOrthographicSize();
    // Finger 1 travels in six equal parts, one a frame, while finger 2 is reported at the same
    // place each time. The distance between them therefore changes gradually, as in a real pinch.
    auto pinch = [this](Engine::Vector2 first, Engine::Vector2 second, Engine::Vector2 firstTo) {
        TouchDown(first, 1);
        TouchDown(second, 2);
        Step();
        for (int i = 1; i <= 6; ++i) {
            TouchMove(first + (firstTo - first) * (static_cast<float>(i) / 6.0f), 1);
            TouchMove(second, 2);
            Step();
        }
        TouchUp(firstTo, 1);
        TouchUp(second, 2);
        Step(2);
    };
    // SlotPoint(2) is (120 + 2 x 210, 270) = (540, 270), on the tray. The fingers part from 730 to
    // 1230 pixels, which would zoom if the second one counted.
    pinch({540, 1000}, SlotPoint(2), {540, 1500});
    EXPECT_FLOAT_EQ(Camera().GetCamera()->GetOrthographicSize(), start) << "the second finger is on the tray";
    pinch({540, 1000}, {540, 800}, {540, 1500});
    // The fingers part from 200 to 700 pixels. A smaller orthographic size means the camera has
    // zoomed in.
    EXPECT_LT(Camera().GetCamera()->GetOrthographicSize(), start) << "both fingers on the table";
}

TEST_F(GameViewTest, AGameCameraWorldPointMapsToTheCanvasPointOverIt) {
    for (const Engine::Vector2 window : {Engine::Vector2{1080, 1920}, Engine::Vector2{768, 960}}) {
        GetPlatform().SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
        Open();
        // Read after Open and inside the loop, because the canvas size depends on the shape of the
        // window.
        const Engine::Vector2 canvas = KavoFramWork::GameHelper::GetCanvasSize();
        const Engine::Camera* camera = Camera().GetCamera();
        for (const Engine::Vector2 point :
             {window / 2, Engine::Vector2{0, 0}, window, Engine::Vector2{100, 700}}) {
            const Engine::Vector3 world = camera->ScreenToWorldPoint({point.x, point.y, 0});
            const Engine::Vector2 at = PelkoUtil::GameCameraWorldPosToUICameraCanvasPos(world);
            // Canvas points are measured from the centre, screen points from the bottom left
            // corner, so half is taken off first. For x = 100 in a window 1080 wide with a canvas
            // 1080 wide: (100 / 1080 - 0.5) x 1080 = -440.
            EXPECT_NEAR(at.x, (point.x / window.x - 0.5f) * canvas.x, 0.5f) << window.x << " " << point.x;
            EXPECT_NEAR(at.y, (point.y / window.y - 0.5f) * canvas.y, 0.5f) << window.x << " " << point.y;
        }
        Manager().GetWindow<PanelView_GameView>(false, false)->OnBackAction();
        StepSeconds(1.0f);
    }
}

TEST_F(GameViewTest, TheBackgroundChoiceIsRememberedAcrossARestart) {
    Open();
    PelkoBgCtrl* background = PelkoBgCtrl::Instance();
    ASSERT_EQ(background->configs.size(), 10U);
    background->SetBgWithIndex(13);  // wraps to 3
    EXPECT_EQ(KavoFramWork::GamePrefs::GetInt(PelkoBgCtrl::BgSelectIndexKey), 3);
    // A different value is planted under the key behind the controller's back. If choosing 3 again
    // wrote to the store, the 7 would be gone.
    KavoFramWork::GamePrefs::SetInt(PelkoBgCtrl::BgSelectIndexKey, 7);
    background->SetBgWithIndex(3);
    EXPECT_EQ(KavoFramWork::GamePrefs::GetInt(PelkoBgCtrl::BgSelectIndexKey), 7)
        << "the same choice writes nothing";
    // A real change, so it overwrites the planted 7; the restart below has to find 5.
    background->SetBgWithIndex(5);
    ASSERT_TRUE(background->mr_paper);
    EXPECT_TRUE(background->mr_paper->GetSceneObject()->GetActiveSelf()) << "a texture background";

    KavoFramWork::GamePrefs::RealSave();
    RestartRun();
    KestinGame::Pelko::PelkoGameMainScene::Instantiate();
    PelkoBgCtrl* next = PelkoBgCtrl::Instance();
    EXPECT_EQ(next->GetCurBgIndex(), 5);
    next->SetBgWithIndex(next->GetCurBgIndex());
    EXPECT_TRUE(next->mr_paper->GetSceneObject()->GetActiveSelf());
}

// The gems are granted with the finished board (the record goes in the same commit); the finish
// view shows them once, at the end of its reveal, and Continue ends the game.
TEST_F(GameViewTest, TheFinishRewardLandsWithTheFinishAndTheViewShowsItOnceAfterItsReveal) {
    Open();
    // Asked for before any tile is completed, so that it exists when the board is finished.
    PelkoAutoDel::Instance();
    std::vector<int> all(36);
    for (int id = 0; id < 36; ++id) {
        all[static_cast<std::size_t>(id)] = id;
    }
    const int gems = Gems();
    CompleteAll(all);
    StepSeconds(2.5f);
    ASSERT_EQ(Events().preCompleted, 1);
    EXPECT_EQ(Gems(), gems + 5) << "granted with the finish";
    EXPECT_EQ(PelkoUtil::LoadRecordData("pic_test", PelkoMapSizeType::_36), nullptr)
        << "the finished board's record goes with it";
    std::vector<std::string> steps;
    int shownRewards = 0;
    auto reward = KestinGame::UIBridge::onRequestOpenRewardWindow.Subscribe([&](const auto& request) {
        // A request for exactly 5 adds 1, and a null or different one adds 100. A total of 1
        // therefore proves one correct request and no wrong one.
        shownRewards += request && request->PropInfos.front()->count == 5 ? 1 : 100;
    });
    auto before = KestinGame::UIBridge::onBeforeSpecialJigsawFinishViewExit.Subscribe(
        [&](const auto&) { steps.push_back("before"); });
    auto exit = PelkoResponse::onJigsawExit.Subscribe([&](const std::shared_ptr<PelkoExitArgs>& args) {
        steps.push_back(args->reason == KestinGame::ExitGameReason::Finish ? "finish" : "other");
    });
    auto after = KestinGame::UIBridge::onAfterSpecialJigsawFinishViewExit.Subscribe(
        [&](const auto&) { steps.push_back("after"); });

    auto* finish = Manager().ShowWindow<PanelView_GameFinish>();
    // Stops shortly before the end of the reveal. The 0.2 seconds further down carry it over, so
    // the reward window has to be asked for between 3.7 and 3.9 seconds.
    StepSeconds(3.7f);
    EXPECT_EQ(shownRewards, 0);
    finish->OnContinue();
    EXPECT_TRUE(finish->IsShown()) << "closing is impossible during the reveal";
    StepSeconds(0.2f);
    EXPECT_EQ(shownRewards, 1) << "shown at the end of the reveal";
    StepSeconds(2.0f);
    EXPECT_EQ(shownRewards, 1) << "shown once";
    // The reward window only shows the gems. A second grant at the end of the reveal would make
    // this gems + 10.
    EXPECT_EQ(Gems(), gems + 5) << "granted once";

    finish->OnContinue();
    // The first two steps happen inside OnContinue, in this order. The last one comes only after
    // the view has had time to close.
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "finish"}));
    StepSeconds(1.0f);
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "finish", "after"}));
    // Checked again after the exit, since leaving the game must not write the finished board's
    // record back.
    EXPECT_EQ(PelkoUtil::LoadRecordData("pic_test", PelkoMapSizeType::_36), nullptr);
}

TEST_F(GameViewTest, ThePreviewFollowsTheBoardFlagAndItsDragStaysOnScreen) {
    PanelView_GameView& view = Open();
    TipViewMgr* preview = view.GetSceneObject()->GetComponentInChildren<TipViewMgr>(true);
    PanelView_TipView* picture = preview->View();
    Engine::CanvasGroup* group = picture->GetSceneObject()->GetComponent<Engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    Board().SetShowTipView(true);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);

    const Engine::Vector2 size = picture->Rect()->GetSizeDelta();
    const Engine::Vector2 start = picture->Rect()->GetAnchoredPosition();
    // Anchored positions count from the canvas centre, so adding (540, 960) gives the screen point
    // on the preview where the finger goes down. The distance is far more than the screen allows,
    // so the preview has to stop at its limits.
    Drag(Engine::Vector2{540, 960} + start, {-2000, -2000}, 8);
    const Engine::Vector2 end = picture->Rect()->GetAnchoredPosition();
    // The left edge stops at -540, the canvas's left side, which puts the centre half a width
    // further in. A preview 300 wide would stop at 150 - 540 = -390.
    EXPECT_FLOAT_EQ(end.x, size.x / 2 - 540.0f);
    // The lower limit is 240 above the banner. Half the height lifts the value from the bottom
    // edge to the centre, and 960 turns it into a distance from the canvas centre.
    EXPECT_FLOAT_EQ(end.y, PelkoDataHelper::GetBannerHeight() + 240.0f + size.y / 2 - 960.0f);
    Drag(Engine::Vector2{540, 960} + end, {4000, 4000}, 8);
    // The close button at the top right corner stands out of the picture: it is what meets the
    // screen's right edge and the top bar. Its top right corner in canvas units around the
    // canvas's centre (the preview's parent fills the canvas):
    auto onCanvas = [picture](const char* child) {
        const auto* parent = picture->GetTransform()->GetParent();
        float x1 = -1e9f, y1 = -1e9f;
        for (const Engine::Vector3& corner :
             static_cast<Engine::RectTransform*>(picture->GetSceneObject()->FindChild(child)->GetTransform())
                 ->GetWorldCorners()) {
            const Engine::Vector3 local = parent->InverseTransformPoint(corner);
            x1 = std::max(x1, local.x);
            y1 = std::max(y1, local.y);
        }
        return Engine::Vector2{x1, y1};
    };
    const Engine::Vector2 close = onCanvas("Close");
    // The picture's own top right corner. The button has to stand out by the same amount to the
    // right and upwards, so one overhang serves both axes.
    const Engine::Vector2 corner = picture->Rect()->GetAnchoredPosition() + size / 2;
    const float overhang = close.x - corner.x;
    EXPECT_GT(overhang, 0.0f);
    EXPECT_NEAR(close.y - corner.y, overhang, 0.01f);
    EXPECT_NEAR(close.x, 540.0f, 0.01f) << "fully on screen";
    EXPECT_NEAR(close.y, 960.0f - 180.0f, 0.01f) << "below the top bar";

    // Pinching out by 400 pixels adds 1 to the size factor, never beyond the board's size; two
    // fingers that start over the board are no pinch.
    const Engine::Vector2 over = Engine::Vector2{540, 960} + picture->Rect()->GetAnchoredPosition();
    // Finger 1 makes its whole move in a single frame, and finger 2 stays where it went down. The
    // gesture's size is the change in the distance between a and b.
    auto pinch = [&](Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 movedA) {
        Engine::Input::System().OnTouch(1, Engine::TouchEventKind::Down, a);
        Engine::Input::System().OnTouch(2, Engine::TouchEventKind::Down, b);
        Step();
        Engine::Input::System().OnTouch(1, Engine::TouchEventKind::Move, movedA);
        Step();
        Engine::Input::System().OnTouch(1, Engine::TouchEventKind::Up, movedA);
        Engine::Input::System().OnTouch(2, Engine::TouchEventKind::Up, b);
        Step();
    };
    // The fingers part from 100 to 400 pixels, but they start over the board, so the size factor
    // stays at 1.
    pinch({400, 1000}, {500, 1000}, {100, 1000});
    EXPECT_FLOAT_EQ(picture->ScaleFactor(), 1.0f);
    // The fingers part from 120 to 520 pixels, 400 in all, so the factor goes from 1 to 2, or to
    // MaxScaleSize if that is smaller.
    pinch(over - Engine::Vector2{60, 0}, over + Engine::Vector2{60, 0}, over - Engine::Vector2{460, 0});
    EXPECT_FLOAT_EQ(picture->ScaleFactor(), std::min(2.0f, picture->MaxScaleSize()));
    EXPECT_LE(onCanvas("Close").x, 540.0f + 0.01f) << "a grown preview stays on screen";
    // The fingers close from 200 to 20 pixels apart, and the factor stops at 1, where it was
    // before the first pinch.
    pinch(over - Engine::Vector2{100, 0}, over + Engine::Vector2{100, 0}, over + Engine::Vector2{80, 0});
    EXPECT_FLOAT_EQ(picture->ScaleFactor(), 1.0f) << "never below the template size";

    Board().SetShowTipView(false);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
}

TEST_F(GameViewTest, MultiSelectSendsTheTickedTilesInTickOrder) {
    Open();
    const std::vector<int> ids = Tray().GetTileIDArray(false);
    std::vector<int> sent;
    auto spawn = PelkoResponse::OnCallMultiSpawnTiles.Subscribe(
        [&](const std::shared_ptr<CallMultiSpawnTilesArgs>& args) { sent = args->tileIDs; });
    PanelView_MultiSelect::ShowView(390.0f, ids);
    StepSeconds(0.6f);
    auto* panel = Manager().GetWindow<PanelView_MultiSelect>(false, false);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->ShownItems().size(), 36U);
    for (int slot : {4, 1, 9, 1, 2}) {  // the second tap on 1 unticks it
        Engine::Toggle* toggle = panel->ShownItems()[static_cast<std::size_t>(slot)]->GetToggle();
        toggle->SetIsOn(!toggle->GetIsOn());
    }
    // The untick takes slot 1 out and leaves the others in the order they were ticked. 4, 9, 2 is
    // not the tray order, so a result sorted by slot would fail.
    EXPECT_EQ(panel->SelectedIds(), (std::vector<int>{ids[4], ids[9], ids[2]}));
    panel->Send();
    // The event has to reach the subscriber inside Send. The tray is checked without a step as
    // well: 36 - 3 = 33 tiles are left.
    EXPECT_EQ(sent, (std::vector<int>{ids[4], ids[9], ids[2]}));
    const std::vector<int> left = Tray().GetTileIDArray(false);
    EXPECT_EQ(left.size(), 33U);
    EXPECT_EQ(std::count(left.begin(), left.end(), ids[9]), 0);
    StepSeconds(1.0f);
    EXPECT_FALSE(panel->IsShown());
}

// Each cell's icon draws its whole tile, knobs included, in a square of the tile's full size: that
// square lies inside the cell.
TEST_F(GameViewTest, EveryMultiSelectIconDrawsItsWholeTileInsideItsCell) {
    Open();
    PanelView_MultiSelect::ShowView(390.0f, Tray().GetTileIDArray(false));
    StepSeconds(0.6f);
    auto* panel = Manager().GetWindow<PanelView_MultiSelect>(false, false);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->ShownItems().size(), 36U);
    for (const Engine::Ref<MultiSelectItem>& item : panel->ShownItems()) {
        ASSERT_TRUE(item);
        Engine::SceneObject* root = item->GetSceneObject();
        // Both rects are in the space of the same root, so they can be compared directly. The test
        // is strict: an icon that merely touches the edge of its cell fails.
        EXPECT_TRUE(LiesInside(ChildRect(root, "Icon"), ChildRect(root, "Cell")));
    }
}

TEST_F(GameViewTest, SentTilesLandAsABlockMidTableAndCanBeDraggedHome) {
    // Asked for before the game opens, so that it exists when Send asks for the tiles to be put on
    // the table.
    KestinGame::TotalGameCtrl::Instance();
    Open();
    const std::vector<int> ids = Tray().GetTileIDArray(false);
    std::vector<std::size_t> slots;
    // Collects tray slots, not tile ids, because ShownItems is indexed by the position in the list
    // given to ShowView. The first four border tiles found are used.
    for (std::size_t slot = 0; slot < ids.size() && slots.size() < 4; ++slot) {
        if (Board().CheckTileIsEdge(ids[slot])) {
            slots.push_back(slot);
        }
    }
    ASSERT_EQ(slots.size(), 4U);
    PanelView_MultiSelect::ShowView(390.0f, ids);
    StepSeconds(0.6f);
    auto* panel = Manager().GetWindow<PanelView_MultiSelect>(false, false);
    ASSERT_NE(panel, nullptr);
    for (std::size_t slot : slots) {
        panel->ShownItems()[slot]->GetToggle()->SetIsOn(true);
    }
    const std::vector<int> sent = panel->SelectedIds();
    panel->Send();
    StepSeconds(1.0f);

    // The middle of the table between the top bar (180) and the tray with the banner (390).
    const Engine::Vector2 middle = PelkoGameCtrl::MultiSpawnScreenPoint();
    EXPECT_FLOAT_EQ(middle.x, 540.0f);
    // The tray ends at 390 and the top bar starts at 1920 - 180 = 1740, so the middle is (390 +
    // 1740) / 2 = 1065.
    EXPECT_FLOAT_EQ(middle.y, (390.0f + 1920.0f - 180.0f) / 2);
    const Engine::Vector3 centre = Board().ScreenPosToWorldPos(middle);
    Engine::Vector3 sum;
    for (int id : sent) {
        ASSERT_TRUE(Board().IsIdle(Tile(id))) << id;
        EXPECT_TRUE(Tile(id)->IsShown());
        sum = sum + Tile(id)->GetPosition();
    }
    // The mean of four positions, hence 0.25. It is the centre of a 2 x 2 block, so the block as a
    // whole has to sit on the middle point, whichever tile is where.
    const Engine::Vector3 mean = sum * 0.25f;
    EXPECT_NEAR(mean.x, centre.x, 1e-3f);
    EXPECT_NEAR(mean.y, centre.y, 1e-3f);
    const Engine::Vector3 a = Tile(sent[0])->GetPosition();
    const Engine::Vector3 b = Tile(sent[1])->GetPosition();
    const Engine::Vector3 c = Tile(sent[2])->GetPosition();
    // Tiles fill the block row by row: the second stands to the right of the first, the third
    // below the first. Both gaps exceed a tile's size, so neighbours start apart.
    EXPECT_NEAR(a.y, b.y, 1e-4f) << "two columns";
    EXPECT_GT(b.x - a.x, Board().TileSize());
    EXPECT_NEAR(a.x, c.x, 1e-4f);
    EXPECT_GT(a.y - c.y, Board().TileSize());

    const int completed = Events().completed;
    for (int id : sent) {
        DragTileTo(id, HomeOf(id));
        StepSeconds(0.3f);
        EXPECT_TRUE(Tile(id)->IsCompleted()) << id;
    }
    // One completion for each of the four drags: a tile counted twice, or one that completed
    // another along with it, would show here.
    EXPECT_EQ(Events().completed, completed + 4);
    const std::vector<int> left = Tray().GetTileIDArray(false);
    EXPECT_EQ(left.size(), 32U);
}

TEST_F(GameViewTest, TheTilePickerButtonFollowsTheSwitchSetBeforeAnyGameOnPhoneAndTablet) {
    for (const Engine::Vector2Int window : {Engine::Vector2Int{648, 1152}, Engine::Vector2Int{768, 960}}) {
        GetPlatform().SetWindowSize(window.x, window.y);
        for (const bool on : {false, true}) {
            SCOPED_TRACE(std::to_string(window.x) + (on ? " on" : " off"));
            // A new run: the settings row is used before the first game makes the registry.
            KavoFramWork::SingletonTestAccess::Reset<KestinGame::TotalGameCtrl>();
            // Set while no game is open, right after the reset. The value has to survive until
            // Open, which is when the button's visibility is decided.
            PelkoParade::UI::UIConfigHelper::SetMultiSwitch(on);
            PanelView_GameView& view = Open();
            Engine::SceneObject* button = view.GetSceneObject()->FindChild("MoveRoot/TopPanel/Tools/Multi");
            EXPECT_EQ(button->GetActiveInHierarchy(), on);
            if (on) {
                // Being active is not enough: the button also has to lie within the window's
                // width, and a tap on that point has to open the picker.
                const Engine::Vector2 at = ScreenPointOf(*button);
                EXPECT_GT(at.x, 0.0f);
                EXPECT_LT(at.x, static_cast<float>(window.x));
                Tap(at);
                StepSeconds(0.6f);
                auto* panel = Manager().GetWindow<PanelView_MultiSelect>(false, false);
                ASSERT_NE(panel, nullptr);
                EXPECT_TRUE(panel->IsShown());
                Manager().HideWindow<PanelView_MultiSelect>(false);
                Step();
            }
            view.OnBackAction();
            StepSeconds(1.0f);
        }
    }
}

TEST_F(GameViewTest, AHintPressSpendsNothingAndAsksForNoVideoWhenNoHintCanShow) {
    PanelView_GameView& view = Open();
    // Completing ids 0 to 34 leaves 35, the corner at x 5, y 5, as the only tile a hint could use.
    std::vector<int> others;
    for (int id = 0; id < 35; ++id) {
        others.push_back(id);
    }
    CompleteAll(others);
    Tray().TryToRemoveItem(35);
    PZPieceObject* last = Spawn(35, {0, 0, 0});
    // The move lasts 2 seconds, far longer than the steps taken in the first check, so the tile is
    // still on its way during both hint presses.
    last->TweenToPos({1, 1, 0}, 2.0f, nullptr);
    Step();
    // Presses the hint button twice. With 2 hints the count has to stay at 2. With none the press
    // would normally lead to a video request, and a visible toast is taken as the sign of one; a
    // toast that was never created counts as not shown.
    auto expectNothingSpent = [&] {
        SetHints(2);
        view.OnHintAction();
        Step();
        EXPECT_EQ(DataHelper::GetPropCount(KestinGame::PropType::Hint), 2);
        SetHints(0);
        view.OnHintAction();
        Step();
        auto* toast = Manager().GetWindow<PelkoParade::UI::PanelView_CommonTipView>(false, false);
        EXPECT_TRUE(toast == nullptr || !toast->IsShown()) << "no video was asked for";
    };
    {
        SCOPED_TRACE("the last tile moving");
        expectNothingSpent();
    }
    StepSeconds(1.5f);  // past the gap between video requests
    Board().Rules().CompleteTile(last, 0.0f, nullptr, true);
    Step();
    {
        SCOPED_TRACE("every tile completed");
        expectNothingSpent();
    }
}

TEST_F(GameViewTest, TheMultiSelectGridHasFiveColumnsOnThePhone) {
    // 12 tiles in 5 columns need 3 rows, the last holding 2.
    const auto layout = PanelView_MultiSelect::Measure({1080, 1920}, 150, 12);
    EXPECT_EQ(layout.columns, 5);
    EXPECT_EQ(layout.rows, 3);
    EXPECT_FLOAT_EQ(layout.gridHeight, 660.0f);
    EXPECT_FALSE(layout.scrolls);
    EXPECT_EQ(PanelView_MultiSelect::Measure({1536, 1920}, 150, 12).columns, 7);
    // 100 tiles in 5 columns need 20 rows, more than fits, so the grid has to scroll.
    EXPECT_TRUE(PanelView_MultiSelect::Measure({1080, 1920}, 150, 100).scrolls);
}

}  // namespace
}  // namespace JigsawUITests
