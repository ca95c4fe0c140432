/*
 * Checks how a grid is cut into tiles, and where the tiles lie, sort and count as they pass
 * between tray, table and completion. Most tests call LayOut, which steps until the board has
 * raised its init finish, and then drive the board by direct calls such as SpawnTile and
 * BringTileToFront instead of touches. Results are read back from the tiles and from the run-time
 * data, whose total has to stay at 36 through those moves. The rest look at the board without a
 * layout, or at one that is refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "game/jigsaw/board/PelkoTileLinks.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/tile/PelkoMaterialCtrl.h"
#include "tests/game/jigsaw/JigsawFixture.h"

namespace JigsawTests {
namespace {

using namespace KestinGame::Pelko;
using Engine::Vector3;

// Adds no set-up of its own, because some tests need the board before a game has been laid out;
// the others call LayOut first.
class BoardLayoutTest : public JigsawFixture {};

// Ids count from the bottom-left cell, row by row upwards, and the picture is 10 units wide around
// the origin. Id 14 of the 6 x 6 grid is column 2, row 2, so its home is 2 * 1.667 + 0.833 - 5 =
// -0.833 on both axes. Sprites count from the top row instead, which is why id 0 takes sprite 30.
TEST_F(BoardLayoutTest, TilesAreCutIdByIdWithHomesAtTheirCellsWaitingInTheTray) {
    LayOut(PelkoMapSizeType::_36);
    ASSERT_EQ(Board().AllTiles().size(), 36u);
    float inner = 10.0f / 6;
    // The four corners and one interior tile: a swapped axis or a flipped row would move at least
    // one of them.
    for (int id : {0, 5, 30, 35, 14}) {
        PZPieceObject* tile = Tile(id);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->tileID, id);
        Vector3 home = tile->CompletedPosition();
        EXPECT_NEAR(home.x, (id % 6) * inner + inner / 2 - 5, 1e-4) << id;
        EXPECT_NEAR(home.y, (id / 6) * inner + inner / 2 - 5, 1e-4) << id;
        EXPECT_FALSE(tile->IsShown());
        EXPECT_EQ(tile->renderSortingLayerName(), "JigsawNormal");
        EXPECT_EQ(tile->renderSortingOrder(), id);
    }
    EXPECT_EQ(Tile(0)->tileInfo().GetSpriteIndex(), 30) << "bottom-left cell, bottom row of the sprites";
    EXPECT_EQ(Tile(30)->tileInfo().GetSpriteIndex(), 0) << "top-left cell, first sprite";
    EXPECT_EQ(Board().RunTimeData()->RemainTiles().size(), 36u);
    EXPECT_FLOAT_EQ(Board().RunTimeData()->CalcJigsawProgress(), 0.0f);
    // The 36 masks share one atlas: one table and one tray material draw them all.
    EXPECT_EQ(PelkoMaterialCtrl::Instance()->GameMaterialCount(), 1u);
    EXPECT_EQ(PelkoMaterialCtrl::Instance()->UIMaterialCount(), 1u);
}

TEST_F(BoardLayoutTest, TheGameSceneCarriesTheBoardSettingsOfTheMaskSets) {
    const Engine::TextAsset* text =
        Engine::Resources::Load<Engine::TextAsset>("Vardune/EngineAsset/TileBoardSettings");
    ASSERT_NE(text, nullptr);
    nlohmann::json settings = nlohmann::json::parse(text->GetText());
    // Pairs the key in the settings text with the value the board holds, so a change made on one
    // side alone fails under that key's name.
    const std::pair<const char*, int> sizes[] = {
        {"tileTextureSize", Board().tileTextureSize},
        {"tileTextureInnerSize", Board().tileTextureInnerSize},
        {"tileTextureInnerSize_64", Board().tileTextureInnerSize_64},
        {"tileTextureInnerSize_100", Board().tileTextureInnerSize_100},
        {"tileTextureInnerSize_144", Board().tileTextureInnerSize_144},
        {"tileTextureInnerSize_225", Board().tileTextureInnerSize_225},
        {"tileTextureInnerSize_400", Board().tileTextureInnerSize_400},
    };
    for (auto [key, held] : sizes) {
        // A key that is absent reads as null here, and get<int> then throws, so a renamed setting
        // fails the test too.
        EXPECT_EQ(held, settings[key].get<int>()) << key;
    }
    EXPECT_FLOAT_EQ(Board().renderSize.x, settings["renderSize"][0].get<float>());
    EXPECT_FLOAT_EQ(Board().renderSize.y, settings["renderSize"][1].get<float>());
    EXPECT_FLOAT_EQ(Board().biggestScaleRatio, settings["biggestScaleRatio"].get<float>());
}

TEST_F(BoardLayoutTest, TheFrontCounterStartsAboveTheGridAndRenumbersPast30000) {
    LayOut(PelkoMapSizeType::_36);
    PZPieceObject* first = Spawn(14, {0, 0, 0});
    EXPECT_EQ(first->renderSortingLayerName(), "JigsawFront");
    EXPECT_EQ(first->renderSortingOrder(), 38);
    PZPieceObject* second = Spawn(15, {1, 0, 0});
    PZPieceObject* third = Spawn(16, {2, 0, 0});
    // Drive the counter to the limit: the next pick renumbers the loose tiles 1..n in their order.
    while (third->renderSortingOrder() < PelkoBoardCtrl::kFrontOrderLimit) {
        // Each pick gives the tile a higher order, so repeating it walks the counter up to the
        // limit without needing more tiles.
        Board().BringTileToFront(third);
    }
    EXPECT_EQ(third->renderSortingOrder(), PelkoBoardCtrl::kFrontOrderLimit);
    // The renumbering keeps the drawing order of the tiles that were not picked: first lay below
    // third, so they get 1 and 2, and the picked second goes on top with 3.
    Board().BringTileToFront(second);
    EXPECT_EQ(first->renderSortingOrder(), 1);
    EXPECT_EQ(third->renderSortingOrder(), 2);
    EXPECT_EQ(second->renderSortingOrder(), 3);
    // The counter goes on from the renumbered top, so the next pick gets 4 and not a value near
    // the limit.
    Board().BringTileToFront(first);
    EXPECT_EQ(first->renderSortingOrder(), 4);
}

TEST_F(BoardLayoutTest, SpawningAnUnknownLooseOrCompletedTileChangesNothing) {
    LayOut(PelkoMapSizeType::_36);
    EXPECT_EQ(Board().SpawnTile(99, {500, 900}), nullptr);
    EXPECT_EQ(Board().SpawnTile(-1, {500, 900}), nullptr);
    ASSERT_NE(Board().SpawnTile(3, {500, 900}), nullptr);
    EXPECT_EQ(Board().SpawnTile(3, {500, 900}), nullptr) << "already loose";
    Board().Rules().CompleteTile(Tile(3), 0.0f, nullptr, true);
    // Discarding a completed tile must not make it available again: the next spawn still answers
    // null and the total stays at 36.
    Board().DiscardTile(Tile(3));
    EXPECT_EQ(Board().SpawnTile(3, {500, 900}), nullptr) << "completed";
    EXPECT_EQ(Board().IdleTiles().size(), 0u);
    EXPECT_EQ(Board().RunTimeData()->TotalTilesCount(), 36);
}

TEST_F(BoardLayoutTest, SpawnedAndDiscardedTilesCountOnceAndGoBackHome) {
    LayOut(PelkoMapSizeType::_36);
    ITileObject* spawned = Board().SpawnTile(8, {540, 900});
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(Tile(8)->IsShown());
    EXPECT_EQ(Board().RunTimeData()->IdleTiles(), std::vector<int>{8});
    EXPECT_EQ(Board().RunTimeData()->TotalTilesCount(), 36);
    spawned->Discard();
    EXPECT_FALSE(Tile(8)->IsShown());
    EXPECT_EQ(Tile(8)->GetPosition(), Tile(8)->CompletedPosition());
    EXPECT_EQ(Tile(8)->renderSortingLayerName(), "JigsawNormal");
    // A discarded tile joins the end of the remaining list instead of going back to its old place
    // between 7 and 9.
    EXPECT_EQ(Board().RunTimeData()->RemainTiles().back(), 8);
    EXPECT_EQ(Board().RunTimeData()->TotalTilesCount(), 36);
}

// Index 4 in three columns is column 4 % 3 = 1, row 4 / 3 = 1. The short second row is not centred
// by itself: the fifth tile stands under the second one, at the block's centre x.
TEST_F(BoardLayoutTest, ABlockOfFiveHasThreeColumnsAndTwoRows) {
    LayOut(PelkoMapSizeType::_36);
    float tile = Board().TileSize();
    float gap = 0.15f * tile;
    Vector3 centre{1, 2, 0};
    Vector3 fifth = Board().CalcPos(4, 5, 3, centre);
    Vector3 first = Board().CalcPos(0, 5, 3, centre);
    EXPECT_NEAR(fifth.x - first.x, tile + gap, 1e-4) << "second column";
    EXPECT_NEAR(first.y - fifth.y, tile + gap, 1e-4) << "second row";
    EXPECT_NEAR(first.x, centre.x - (tile + gap), 1e-4) << "the block is centred";
    EXPECT_NEAR(first.y, centre.y + (tile + gap) / 2, 1e-4);
}

// The finished ids 0 to 2 would also be valid in the 100 grid, so the size has to be compared
// before the record is applied.
TEST_F(BoardLayoutTest, ARecordOfAnotherSizeIsIgnored) {
    auto record = std::make_shared<PelkoRecordData>();
    record->mapSize = static_cast<int>(PelkoMapSizeType::_64);
    record->finishedTiles = {0, 1, 2};
    LayOut(PelkoMapSizeType::_100, record);
    EXPECT_EQ(Board().AllTiles().size(), 100u);
    EXPECT_EQ(Board().RunTimeData()->RemainTiles().size(), 100u);
    EXPECT_FALSE(Tile(0)->IsCompleted());
}

TEST_F(BoardLayoutTest, EmptyTableAndBoardBeforeAnyGameAnswerSafely) {
    EXPECT_EQ(Board().GetRemainTilesCount(), 0);
    EXPECT_FALSE(Board().CheckIdleTilesExistEdgeTile());
    EXPECT_FALSE(Board().HaveCompliteNotEdgeTile());
    LayOut(PelkoMapSizeType::_36);
    EXPECT_FALSE(Board().CheckIdleTilesExistEdgeTile());
    // Tile 14 is interior (column 2, row 2), so a loose tile alone does not turn the answer to
    // true; corner 0 does.
    Spawn(14, {0, 0, 0});
    EXPECT_FALSE(Board().CheckIdleTilesExistEdgeTile());
    Spawn(0, {2, 0, 0});
    EXPECT_TRUE(Board().CheckIdleTilesExistEdgeTile());
}

TEST_F(BoardLayoutTest, AGridSizeOutsideTheSixLaysNothingOut) {
    PelkoInitParameters parameters{"pic", MakePicture(), PelkoMapSizeType::_xxx, nullptr, std::nullopt};
    EXPECT_FALSE(Board().InitJigsaw(parameters));
    PelkoInitParameters noPicture{"pic", nullptr, PelkoMapSizeType::_36, nullptr, std::nullopt};
    EXPECT_FALSE(Board().InitJigsaw(noPicture));
    // Gives an init finish that might be raised some frames later the time to show up before the
    // count is checked.
    Step(3);
    EXPECT_EQ(Events().initFinished, 0);
    EXPECT_EQ(Board().currentState(), GameState::None);
}

}  // namespace
}  // namespace JigsawTests
