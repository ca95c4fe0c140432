/*
 * Checks the registry that lets one game at a time be entered, run and left. An entry is refused
 * while another is in progress or a game is current, and an exit has no effect during an entry or
 * in the frames right after a load. The tests compare the current game, the shared KGameSettings
 * and the board after each accepted or refused call. Others cover the link through which the data
 * layer asks for the current game, an unlisted grid size, the registered controller and its
 * sounds.
 */
#include <gtest/gtest.h>

#include "data/manager/DataHelper.h"
#include "data/manager/DataLinks.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/registry/PelkoJigsawLink.h"
#include "tests/game/jigsaw/GameEntryFixture.h"
#include "tests/support/LogCapture.h"

namespace JigsawTests {
namespace {

using namespace KestinGame;
using namespace KestinGame::Pelko;

class RegistryTest : public GameEntryFixture {
protected:
    RegistryTest() {
        // Both pictures are cached, so a refused entry for pic_two cannot be put down to a missing
        // file.
        Cache("pic_one", PictureFile(2));
        Cache("pic_two", PictureFile(2));
    }
};

TEST_F(RegistryTest, RefusedEntriesStartNothingCallNothingAndLeaveTheSettingsAlone) {
    TestSupport::LogCapture log;
    // Both entries count into the same variable; the 1 expected later shows that only the accepted
    // one called back.
    int calls = 0;
    Games().TryEnterGame("pic_one", PelkoMapSizeType::_36, true,
                         [&calls](const EnterGameProcess&) { ++calls; });
    ASSERT_TRUE(Games().IsInEnterProcess());
    Games().TryEnterGame("pic_two", PelkoMapSizeType::_100, false,
                         [&calls](const EnterGameProcess&) { ++calls; });
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "连着n次进入游戏请求"));
    EXPECT_EQ(KGameSettings::picName, "pic_one");
    EXPECT_EQ(KGameSettings::mapSize, PelkoMapSizeType::_36);
    // 36 tiles make 6 lines; the refused request for 100 would have left 10 here, and false in
    // LoadRecordData.
    EXPECT_EQ(KGameSettings::LineCount, 6);
    EXPECT_TRUE(KGameSettings::LoadRecordData);

    Games().TryExitGame(ExitGameReason::ReturnMenu);  // ignored while entering
    StepUntilInRealTime([this] { return !Games().IsInEnterProcess(); }, true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Games().CurGame(), KGame::Jigsaw);

    // Refused for a different reason than above: no entry is running, but the first game is still
    // current and has to be left first.
    Games().TryEnterGame("pic_two", PelkoMapSizeType::_64, true);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "TryEnterGame But curGame is not none, need dispose! 2"));
    EXPECT_FALSE(Games().IsInEnterProcess());
    EXPECT_EQ(KGameSettings::picName, "pic_one");
}

TEST_F(RegistryTest, AnExitInTheFramesRightAfterALoadIsRefusedAndTheGameStaysCurrent) {
    Enter("pic_one");
    ASSERT_TRUE(EntrySucceeded());
    ASSERT_TRUE(Controller().IsLoading());
    // No frame may be stepped between Enter and this call, because the controller is loading only
    // for a short while after the entry. After four steps the same call goes through and raises a
    // single exit.
    Games().TryExitGame(ExitGameReason::ReturnMenu);
    EXPECT_EQ(Games().CurGame(), KGame::Jigsaw) << "the controller refused: the game is still current";
    EXPECT_EQ(Board().currentState(), GameState::Ready);
    Step(4);
    Games().TryExitGame(ExitGameReason::ReturnMenu);
    EXPECT_EQ(Games().CurGame(), KGame::None);
    EXPECT_EQ(Events().exits, 1);
    EXPECT_EQ(Board().currentState(), GameState::None);
    EXPECT_FALSE(Camera().GetCamera()->IsActiveAndEnabled()) << "the game camera is off after leaving";
}

TEST_F(RegistryTest, TheDataFacadeAnswersTheRegistrysCurrentGameThroughTheLink) {
    using PelkoParade::QD::DataHelper;
    EXPECT_EQ(DataHelper::GetCurrentGameType(), KGame::None) << "no link";
    auto link = std::make_shared<PelkoJigsawLink>();
    PelkoParade::QD::DataLinks::SetJigsaw(link);
    // The same answer as before the link was set, but now it comes from the registry, which has no
    // game yet.
    EXPECT_EQ(DataHelper::GetCurrentGameType(), KGame::None);
    Enter("pic_one");
    ASSERT_TRUE(EntrySucceeded());
    EXPECT_EQ(DataHelper::GetCurrentGameType(), KGame::Jigsaw);
    Step(4);
    Games().TryExitGame(ExitGameReason::ReturnMenu);
    EXPECT_EQ(DataHelper::GetCurrentGameType(), KGame::None);
}

TEST_F(RegistryTest, AGridSizeOutsideTheSixFailsTheLoadOnAnEightByEightSetting) {
    Enter("pic_one", PelkoMapSizeType::_xxx);
    // The settings are written before the load fails: the unlisted size gives 8 lines, yet the
    // entry must not go on as an 8 x 8 game.
    EXPECT_EQ(KGameSettings::LineCount, 8);
    EXPECT_FALSE(EntrySucceeded());
    EXPECT_EQ(initResults, std::vector<bool>{false});
    EXPECT_EQ(Games().CurGame(), KGame::None);
}

TEST_F(RegistryTest, OnlyTheJigsawControllerIsRegistered) {
    EXPECT_NE(Games().TryGetGameCtrl<PelkoGameCtrl>(KGame::Jigsaw), nullptr);
    // A kind without a registered controller gives null, so callers have to check the result.
    EXPECT_EQ(Games().TryGetGameCtrl<PelkoGameCtrl>(KGame::ColorEditor), nullptr);
    EXPECT_EQ(Games().TryGetGameCtrl<PelkoGameCtrl>(KGame::None), nullptr);
    EXPECT_TRUE(Controller().MultiSelectSwitch()) << "the stored switch, on when nothing is stored";
    Controller().SetMultiSelectSwitch(false);
    EXPECT_FALSE(Controller().MultiSelectSwitch());
}

TEST_F(RegistryTest, TheControllerPlaysTheJigsawSounds) {
    Enter("pic_one");
    Step(4);
    Board().Rules().CompleteTile(Spawn(0, HomeOf(0)), 0.0f, nullptr, true);
    Spawn(13, {0, 2, 0});
    Spawn(14, {1.67f, 2.1f, 0});
    // The drag ends at the tile's own position. The release next to tile 13, 1.67 away in x and
    // 0.1 off in y, is close enough to merge the two, which gives the second sound; the first came
    // from completing tile 0.
    DragTileTo(14, Tile(14)->GetPosition(), 1);
    EXPECT_EQ(data->sounds, (std::vector<std::string>{"UI_Jigsaw_Down", "UI_Jigsaw_Merge"}));
}

}  // namespace
}  // namespace JigsawTests
