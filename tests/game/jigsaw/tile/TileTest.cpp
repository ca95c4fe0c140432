/*
 * Checks one puzzle tile at a time on a laid out board: its move and blink animations, the way its
 * colour and completed mark reach the mesh, its collider, its texture coordinates, and the
 * materials and finished-image texture of the layout. The fixture lays out 36 tiles before a test
 * body runs; a test then spawns or fetches a tile by id, calls it, and moves the clock with Step
 * or StepSeconds. What is checked before the first step has to happen inside the call itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/tile/PelkoMaterialCtrl.h"
#include "game/jigsaw/view/PelkoImageRenderCamera.h"
#include "tests/game/jigsaw/JigsawFixture.h"

namespace JigsawTests {
namespace {

using namespace KestinGame;
using namespace KestinGame::Pelko;
using Engine::Vector3;

class TileTest : public JigsawFixture {
protected:
    TileTest() { LayOut(PelkoMapSizeType::_36); }
    // Reads the first vertex only. This is the colour written to the mesh, which trails
    // tile->color() until the frame ends, so callers step before they expect a change.
    static Engine::Color32 MeshColour(const PZPieceObject* tile) {
        return tile->GetMesh()->GetColors32().at(0);
    }
};

TEST_F(TileTest, AMoveTooShortToAnimateLandsAtOnceAndRunsItsEndAction) {
    PZPieceObject* tile = Spawn(14, {0, 0, 0});
    bool ended = false;
    tile->TweenToPos({1, 2, 0}, 0.005f, [&ended] { ended = true; });
    // No step comes between the call and the checks, so the landing and the end action both have
    // to run inside TweenToPos.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(tile->IsInMoveTween());
    EXPECT_EQ(tile->GetPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(tile->GetMoveTweenTargetWorldPos(), Vector3(1, 2, 0));

    ended = false;
    tile->TweenToPos({3, 3, 0}, 0.1f, [&ended] { ended = true; });
    tile->Hide();  // a deactivated tile stops its animations without their end actions
    StepSeconds(0.2f);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(tile->IsInMoveTween());
}

TEST_F(TileTest, TheHighlightRisesAndFallsRestartsFromNothingAndIsOffWithTheEffect) {
    PZPieceObject* tile = Spawn(14, {0, 0, 0});
    tile->TweenBlink();
    float peak = 0.0f;
    for (int frame = 0; frame < 15; ++frame) {
        Step();
        peak = std::max(peak, tile->color().r);
    }
    EXPECT_NEAR(peak, 0.3f, 0.02f) << "up to the blink strength";
    // Red is still above 0 here, so the next call interrupts a running blink and has to drop it to
    // 0 at once.
    EXPECT_GT(tile->color().r, 0.0f);
    tile->TweenBlink();
    EXPECT_FLOAT_EQ(tile->color().r, 0.0f) << "restarted from 0";
    StepSeconds(0.55f);
    EXPECT_FALSE(tile->IsInBlinkTween());
    EXPECT_FLOAT_EQ(tile->color().r, 0.0f);
    KGameSettings::openBlinkEffect = false;
    tile->TweenBlink();
    EXPECT_FALSE(tile->IsInBlinkTween());
}

TEST_F(TileTest, TheColourReachesTheMeshOnceAtTheEndOfTheFrame) {
    PZPieceObject* tile = Spawn(14, {0, 0, 0});
    Step();
    EXPECT_EQ(MeshColour(tile), (Engine::Color32{0, 0, 0, 255}));
    std::uint64_t version = tile->GetMesh()->GetVersion();
    tile->SetColor({0.5f, 0, 0, 1});
    tile->SetColor({0.1f, 0, 0, 0.5f});
    EXPECT_EQ(MeshColour(tile), (Engine::Color32{0, 0, 0, 255})) << "not before the frame ends";
    Step();
    // Only the second SetColor shows: 0.1 x 255 = 25.5 rounds to 26 and 0.5 x 255 = 127.5 to 128.
    EXPECT_EQ(MeshColour(tile), (Engine::Color32{26, 0, 0, 128}));
    EXPECT_EQ(tile->GetMesh()->GetVersion(), version + 1) << "written once";
}

TEST_F(TileTest, ACompletedTileCarriesItsMarkInTheMeshGreen) {
    PZPieceObject* tile = Spawn(14, HomeOf(14));
    tile->SetColor({0.2f, 0, 0, 1});
    Step();
    EXPECT_EQ(MeshColour(tile).g, 0);
    Board().Rules().CompleteTile(tile, 0.0f, nullptr, true);
    Step(2);
    EXPECT_EQ(MeshColour(tile).g, 255) << "the table shader closes the seams of placed tiles";
}

TEST_F(TileTest, HidingForTheEdgeFilterSwitchesTheColliderOfLooseTilesOnly) {
    PZPieceObject* loose = Spawn(14, {0, 0, 0});
    loose->SetTempHide(true, false);
    EXPECT_FLOAT_EQ(loose->color().a, 0.0f);
    EXPECT_FALSE(loose->GetCollider()->GetEnabled());
    loose->SetTempHide(false, true);
    // The collider is back at once, while the alpha still needs the fade.
    EXPECT_TRUE(loose->GetCollider()->GetEnabled());
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(loose->color().a, 1.0f) << "faded back in";

    PZPieceObject* done = Spawn(0, HomeOf(0));
    Board().Rules().CompleteTile(done, 0.0f, nullptr, true);
    done->SetTempHide(true, false);
    done->SetTempHide(false, false);
    EXPECT_FALSE(done->GetCollider()->GetEnabled()) << "a completed tile keeps its collider off";
}

TEST_F(TileTest, TheColliderIsOneAndAHalfCellsTimesTheGridRatio) {
    LayOut(PelkoMapSizeType::_400);
    PZPieceObject* tile = Tile(0);
    tile->Init(tile->tileInfo(), 1.0f, {0, 0, 0.1f, 0.1f}, 0.25f, Board().GetMaskSprite(tile->tileInfo()));
    EXPECT_NEAR(tile->GetCollider()->GetSize().x, 1.7f, 1e-5f) << "1.5 x 1.7 / 1.5";
    // 400 tiles make a 20 x 20 grid. GetIndex counts rows from the bottom, 19 x 20 + 0 = 380, and
    // GetSpriteIndex from the top, so the same cell is 0.
    PZPieceInfo topLeft{0, 19};
    EXPECT_EQ(topLeft.GetSpriteIndex(), 0);
    EXPECT_EQ(topLeft.GetIndex(), 380);
}

TEST_F(TileTest, TheQuadShowsItsCellOfThePictureAndTheMaskSpritesCorners) {
    PZPieceObject* tile = Tile(7);  // x 1, y 1
    float inner = 10.0f / 6;
    // Comes to about 0.546 for a cell of 1.667. The quad starts one tab before its cell, at (1.667
    // - 0.546) / 10 = 0.112, and is 0.276 wide.
    float tab = inner * (192 - 116) * 0.5f / 116;
    const auto& uv = tile->GetUV();
    EXPECT_NEAR(uv[0].x, (inner - tab) / 10, 1e-5f);
    EXPECT_NEAR(uv[0].y, (inner - tab) / 10, 1e-5f);
    EXPECT_NEAR(uv[2].x - uv[0].x, (inner + 2 * tab) / 10, 1e-5f);
    Engine::SpriteUVCorners mask = Board().GetMaskSprite(tile->tileInfo())->GetUVCorners();
    EXPECT_EQ(tile->GetUV2()[0], mask.bottomLeft);
    EXPECT_EQ(tile->GetUV2()[1], mask.topLeft);
    EXPECT_EQ(tile->GetUV2()[2], mask.topRight);
    EXPECT_EQ(tile->GetUV2()[3], mask.bottomRight);
}

TEST_F(TileTest, MaterialsAreMadeAnewPerLayoutAndTheFinishedImageTextureOnce) {
    Engine::Texture* mask = Board().GetMaskSprite(0)->GetTexture();
    // The Ref turns false once its object is destroyed, which is how the check below sees that a
    // new layout, even of the same size, dropped the old material.
    Engine::Ref<Engine::Material> first = PelkoMaterialCtrl::Instance()->GetMaterial_Game(mask);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetName(), "TileMat_Game_0");
    EXPECT_EQ(first->GetTexture("_MainTex"), Board().MainTex());
    EXPECT_EQ(PelkoMaterialCtrl::Instance()->GetMaterial_UI(mask)->GetTexture("_ColorTex"),
              Board().MainTex());
    LayOut(PelkoMapSizeType::_36);
    EXPECT_FALSE(first) << "the first materials were destroyed";
    EXPECT_NE(PelkoMaterialCtrl::Instance()->GetMaterial_Game(Board().GetMaskSprite(0)->GetTexture()),
              nullptr);

    PelkoImageRenderCamera* camera = PelkoImageRenderCamera::InstanceNotAutoCreate();
    ASSERT_NE(camera, nullptr);
    Engine::Ref<Engine::RenderTexture> rt = camera->InitRT()->GetRT();
    EXPECT_EQ(camera->InitRT()->GetRT(), rt.Get()) << "a second InitRT keeps the first";
    camera->Dispose();
    EXPECT_FALSE(rt);
    EXPECT_NE(camera->InitRT()->GetRT(), nullptr) << "InitRT after Dispose makes a new one";
}

}  // namespace
}  // namespace JigsawTests
