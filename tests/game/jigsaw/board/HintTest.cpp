/*
 * Checks which tile a hint picks, how it flies home and when a hint is refused or delayed. A hint
 * completes its tiles at once and lets them fly afterwards, so the tests look at the completed
 * flag and at the position at different times. The animation count goes up per hint and comes down
 * when the flight has ended. The hint events are collected in the order they are raised, which
 * shows a hint that is still waiting for the camera.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/jigsaw/board/PelkoHintOrder.h"
#include "game/jigsaw/board/PelkoTileLinks.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "tests/game/jigsaw/JigsawFixture.h"

namespace JigsawTests {
namespace {

using namespace KestinGame::Pelko;
using Engine::Vector3;

class HintTest : public JigsawFixture {
protected:
    HintTest() {
        LayOut(PelkoMapSizeType::_36);
        m_Hinted = PelkoResponse::onJigsawHintTile.Subscribe(
            [this](const std::shared_ptr<PelkoHintTileArgs>& args) { hinted.push_back(args->tileID); });
    }

    std::vector<int> hinted;

private:
    // Destroyed before the list its handler fills, because members are destroyed in reverse order
    // of declaration.
    KavoFramWork::Subscription m_Hinted;
};

TEST_F(HintTest, TheOrderRunsRoundTheBorderFromTheTopLeftThenInwards) {
    std::vector<int> order;
    for (const auto& tile : Board().HintOrder()) {
        order.push_back(tile->tileID);
    }
    ASSERT_EQ(order.size(), 36u);
    // The border of a 6 x 6 grid has 4 * 6 - 4 = 20 tiles: along the top from 30 to 35, down the
    // right side to 5, back along the bottom to 0 and up to 24.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 20),
              (std::vector<int>{30, 31, 32, 33, 34, 35, 29, 23, 17, 11, 5, 4, 3, 2, 1, 0, 6, 12, 18, 24}));
    EXPECT_EQ(order[20], 25) << "the interior tile nearest the top-left corner";
    for (std::size_t i = 21; i < order.size(); ++i) {
        float previous = (HomeOf(order[i - 1]) - HomeOf(30)).SqrMagnitude();
        // Equal distances are allowed, as interior tiles can tie: 26 and 19 both lie two cells one
        // way and one the other from tile 30. The small tolerance absorbs rounding.
        EXPECT_LE(previous, (HomeOf(order[i]) - HomeOf(30)).SqrMagnitude() + 1e-4f);
    }
}

TEST_F(HintTest, ATrayTileFliesHomeFromBelowThePicture) {
    ASSERT_TRUE(Board().Hint());
    EXPECT_EQ(hinted, std::vector<int>{30});
    EXPECT_EQ(Board().HintAniCount(), 1);
    EXPECT_TRUE(Tile(30)->IsShown());
    // Completed before the flight has begun, so the next hint passes over this tile and takes 31.
    EXPECT_TRUE(Tile(30)->IsCompleted());
    EXPECT_EQ(Tile(30)->renderSortingLayerName(), "JigsawFront") << "it flies above the table";
    Step();
    Vector3 early = Tile(30)->GetPosition();
    EXPECT_LT(early.y, -8.0f) << "it starts at (0, -10)";
    ASSERT_TRUE(Board().Hint()) << "a second hint during the flight takes the next tile";
    EXPECT_EQ(hinted.back(), 31);
    EXPECT_EQ(Board().HintAniCount(), 2);
    // Tile 30 has had this time plus the one step before; 31 started a frame later, so the count
    // is checked after a further 0.1 s.
    StepSeconds(0.45f);
    EXPECT_EQ(Tile(30)->GetPosition(), Tile(30)->CompletedPosition());
    EXPECT_EQ(Tile(30)->renderSortingLayerName(), "JigsawNormal");
    StepSeconds(0.1f);
    EXPECT_EQ(Board().HintAniCount(), 0);
}

TEST_F(HintTest, AHiddenLooseGroupShowsAndFliesHomeTogetherCountingOnce) {
    PZPieceObject* a = Spawn(30, {0, 0, 0});
    PZPieceObject* b = Spawn(31, {1.67f, 0, 0});
    // Tile 25 belongs below 31. The positions are about one inner size (1.667) apart, so the three
    // lie as they fit.
    PZPieceObject* c = Spawn(25, {1.67f, -1.67f, 0});
    PelkoTileLinks::LinkTile(a, b, TileNeighbourDirection::Right);
    PelkoTileLinks::LinkTile(b, c, TileNeighbourDirection::Down);
    a->SetTempHide(true, false);
    ASSERT_TRUE(Board().Hint());
    EXPECT_FALSE(a->IsTempHide());
    EXPECT_FLOAT_EQ(a->color().a, 1.0f);
    // Counted per hint and not per tile; a count of 3 here would have to come down three times.
    EXPECT_EQ(Board().HintAniCount(), 1);
    EXPECT_EQ(Events().completedIds.back(), (std::vector<int>{30, 31, 25}));
    StepSeconds(0.45f);
    EXPECT_EQ(Board().HintAniCount(), 0) << "down once, when the three have arrived";
    for (PZPieceObject* tile : {a, b, c}) {
        EXPECT_EQ(tile->GetPosition(), tile->CompletedPosition());
    }
}

TEST_F(HintTest, AMovedViewGlidesBackFirstWhileAZoomedInOneDoesNot) {
    Camera().ScaleSizeWithScreenDelta(300.0f);  // zoomed in only
    // Zooming in alone does not ask for a reset, so this hint starts straight away. The shift of
    // 0.5 below does.
    ASSERT_FALSE(Camera().CheckNeedResetView());
    ASSERT_TRUE(Board().Hint());
    EXPECT_FALSE(Camera().IsTweening());
    EXPECT_EQ(hinted.size(), 1u);

    Camera().MovePosition({0.5f, 0, 0});
    ASSERT_TRUE(Camera().CheckNeedResetView());
    // Answers true although no tile has been picked yet: the event follows when the glide has
    // ended.
    ASSERT_TRUE(Board().Hint());
    EXPECT_TRUE(Camera().IsTweening());
    EXPECT_EQ(hinted.size(), 1u) << "the hint waits for the glide";
    EXPECT_FALSE(Handler().CanHandle()) << "touches are ignored while the camera glides";
    StepSeconds(0.25f);
    EXPECT_FALSE(Camera().IsTweening());
    EXPECT_EQ(hinted.size(), 2u);
    EXPECT_EQ(Camera().GetStartPosition(), Camera().GetCamera()->GetTransform()->GetPosition());
}

TEST_F(HintTest, NothingToHintAnswersFalseAndTheLastHintFinishesThePuzzle) {
    for (int i = 0; i < 35; ++i) {
        ASSERT_TRUE(Board().Hint());
        // Lets the flight end before the next hint, so that the state after 35 hints is not
        // affected by tiles still moving.
        StepSeconds(0.5f);
    }
    EXPECT_EQ(Board().currentState(), GameState::Ready);
    ASSERT_TRUE(Board().Hint());
    // Changes with the last hint itself, before that tile has arrived.
    EXPECT_EQ(Board().currentState(), GameState::PreFinish);
    EXPECT_FALSE(Board().Hint()) << "no tile qualifies";
    EXPECT_EQ(Events().preCompleted, 1);
}

TEST_F(HintTest, HintingByIdRefusesCompletedAndMovingTiles) {
    EXPECT_FALSE(Board().HintWithId(99));
    // Tile 14 is interior with nothing completed beside it: a hint is not bound by the neighbour
    // rule of a drop.
    ASSERT_TRUE(Board().HintWithId(14));
    EXPECT_FALSE(Board().HintWithId(14)) << "completed (and still moving)";
    PZPieceObject* moving = Spawn(15, {0, 0, 0});
    moving->TweenToPos({1, 1, 0}, 0.5f, nullptr);
    // Tile 15 is loose and not completed, so the running tween is what refuses it.
    EXPECT_FALSE(Board().HintWithId(15));
}

TEST_F(HintTest, ReplayOrdersAndSwap) {
    std::vector<PZPieceObject*> tiles;
    for (const auto& tile : Board().AllTiles()) {
        tiles.push_back(tile.Get());
    }
    std::vector<PZPieceObject*> edge = PelkoHintOrder::Build(tiles, 6, PelkoReplayMode::EdgeReplay, nullptr);
    std::vector<int> ids;
    for (std::size_t i = 0; i < 10; ++i) {
        ids.push_back(edge[i]->tileID);
    }
    // The border fills from two opposite corners, 0 and 35: first the corners, then the four tiles
    // one cell away (29, 34, 6, 1), then those two cells away.
    EXPECT_EQ(ids, (std::vector<int>{0, 35, 29, 34, 6, 1, 23, 33, 12, 2}));
    std::vector<PZPieceObject*> circle =
        PelkoHintOrder::Build(tiles, 6, PelkoReplayMode::CircleReplay, nullptr);
    EXPECT_TRUE(circle.front()->tileInfo().IsEdge());
    EXPECT_TRUE(PelkoHintOrder::Build(tiles, 6, PelkoReplayMode::DiyRecord, nullptr).empty());
    std::vector<PZPieceObject*> list{tiles[0], tiles[1]};
    // A negative index, an index equal to the list's size and two equal indexes leave the list as
    // it is.
    for (auto [a, b] : {std::pair{-1, 0}, std::pair{0, 2}, std::pair{1, 1}}) {
        PelkoHintOrder::Swap(list, a, b);
        EXPECT_EQ(list[0], tiles[0]);
    }
    PelkoHintOrder::Swap(list, 0, 1);
    EXPECT_EQ(list[0], tiles[1]);
}

}  // namespace
}  // namespace JigsawTests
