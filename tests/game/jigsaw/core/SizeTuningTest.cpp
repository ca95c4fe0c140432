/*
 * Runs three checks for each row of kRows: the distance at which a tile snaps home, the size of
 * its touch collider and the smallest camera size. A row holds the values expected of one grid
 * size, and the fixture lays out that board, after a different one, before the check.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/physics/BoxCollider.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "tests/game/jigsaw/JigsawFixture.h"

namespace JigsawTests {
namespace {

using namespace KestinGame::Pelko;
using Engine::Vector3;

// The tuning of each grid size, as the board and its touch handler apply it.
struct SizeRow {
    PelkoMapSizeType size;
    int side;
    float snap;
    float collider;
    // Empty where the size has no factor of its own; the check then uses 1.
    std::optional<float> camera;
};

constexpr SizeRow kRows[] = {
    {PelkoMapSizeType::_36, 6, 0.9f, 1.0f, 0.7f},    {PelkoMapSizeType::_64, 8, 0.7f, 1.0f, 0.8f},
    {PelkoMapSizeType::_100, 10, 0.7f, 1.2f, 0.9f},  {PelkoMapSizeType::_144, 12, 0.7f, 1.4f, 0.93f},
    {PelkoMapSizeType::_225, 15, 0.7f, 1.5f, 0.96f}, {PelkoMapSizeType::_400, 20, 0.7f, 1.7f, std::nullopt},
};

class SizeTuningTest : public JigsawFixture, public testing::WithParamInterface<SizeRow> {
protected:
    // Laid out after another size, so that a value left from the earlier board shows.
    SizeTuningTest() {
        // The 20 x 20 row, which has no camera factor, follows a 6 x 6 board, so a leftover 0.7
        // would be noticed.
        LayOut(GetParam().size == PelkoMapSizeType::_36 ? PelkoMapSizeType::_400 : PelkoMapSizeType::_36);
        LayOut(GetParam().size);
    }
    float Cell() const { return HomeOf(1).x - HomeOf(0).x; }
};

TEST_P(SizeTuningTest, ACornerSnapsHomeOnlyWithinTheSnapDistanceOfItsSize) {
    const SizeRow& row = GetParam();
    EXPECT_FLOAT_EQ(PelkoHandler::MatchDistThreshold(), row.snap);
    // Bottom-left and bottom-right corners, each moved inwards so that nothing slides them back.
    PZPieceObject* near = Spawn(0, HomeOf(0, {row.snap - 0.02f, 0, 0}));
    // Dragging the tile to where it already is leaves the release as the cause of a snap. At 6 x 6
    // this corner is 0.88 from home and the other 0.92, on either side of 0.9.
    DragTileTo(0, near->GetPosition(), 1);
    const int farId = row.side - 1;
    PZPieceObject* far = Spawn(farId, HomeOf(farId, {-(row.snap + 0.02f), 0, 0}));
    DragTileTo(farId, far->GetPosition(), 1);
    StepSeconds(0.3f);
    EXPECT_TRUE(near->IsCompleted());
    EXPECT_FALSE(far->IsCompleted());
}

TEST_P(SizeTuningTest, TheTouchColliderIsOneAndAHalfCellsTimesTheRatioOfItsSize) {
    const SizeRow& row = GetParam();
    PZPieceObject* tile = Tile(row.side + 1);
    // The collider size is in the tile's own scale; the tile size turns it into world units.
    const float worldSide = tile->GetCollider()->GetSize().x * Board().TileSize();
    EXPECT_NEAR(worldSide, 1.5f * row.collider * Cell(), 1e-4f);
}

TEST_P(SizeTuningTest, TheSmallestCameraSizeCarriesTheFactorOfItsSize) {
    const SizeRow& row = GetParam();
    const float unscaled = Camera().minSize * Camera().GetInitialSizeScaleFactor() * Board().TileSize() /
                           Board().biggestScaleRatio;
    EXPECT_NEAR(Camera()._GetMinSize(), unscaled * row.camera.value_or(1.0f), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(EverySize, SizeTuningTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<SizeRow>& info) {
                             // GoogleTest needs a distinct name for each parameter, and the side
                             // differs in every row.
                             return "Side" + std::to_string(info.param.side);
                         });

}  // namespace
}  // namespace JigsawTests
