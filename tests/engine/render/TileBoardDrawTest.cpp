/*
 * Draws a full board of 400 masked tiles and checks both the picture and the number of draw calls.
 * Each tile has its own mesh, which shows its own part of one big picture, cut by its own cell of
 * the mask atlas; all share one material. The picture's colour encodes the position, so a pixel of
 * the screen can be checked against the place in the picture it should come from. PictureAt gives
 * that expected colour and relies on the board filling the window exactly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;
using namespace RenderTestSupport;

constexpr int kSide = 20;        // tiles per row and column
constexpr int kPicture = 2048;   // picture pixels per side
constexpr int kCell = 64;        // mask atlas pixels per cell
constexpr int kTilePixels = 50;  // screen pixels per tile: 1000 pixels show the board

// A 2048 picture whose colour tells where it was sampled: red grows to the right, green upwards.
Texture2D* MakePicture() {
    Texture2D* picture = Texture2D::Create(kPicture, kPicture, "picture");
    for (int y = 0; y < kPicture; ++y) {
        for (int x = 0; x < kPicture; ++x) {
            // Dividing by the last index makes the range end at exactly 255: x = 0 gives 0, x =
            // 1024 gives 127, x = 2047 gives 255. Blue stays constant.
            picture->SetPixel(x, y,
                              {static_cast<std::uint8_t>(x * 255 / (kPicture - 1)),
                               static_cast<std::uint8_t>(y * 255 / (kPicture - 1)), 128, 255});
        }
    }
    picture->Apply();
    return picture;
}

// A 20 x 20 mask atlas: every cell opaque, but cells with an even column and row sum have a
// transparent hole in their middle half.
Texture2D* MakeMaskAtlas() {
    Texture2D* mask = Texture2D::Create(kSide * kCell, kSide * kCell, "masks");
    for (int y = 0; y < mask->GetHeight(); ++y) {
        for (int x = 0; x < mask->GetWidth(); ++x) {
            int cx = x / kCell;
            int cy = y / kCell;
            int inX = x % kCell;
            int inY = y % kCell;
            // The hole covers texels 16..47 of the 64 in both directions. On screen, at 50 pixels
            // per tile, that is about 12.5..37.5, so a tile's middle falls in the hole and a point
            // 4 pixels from its corner does not.
            bool hole = (cx + cy) % 2 == 0 && inX >= kCell / 4 && inX < 3 * kCell / 4 && inY >= kCell / 4 &&
                        inY < 3 * kCell / 4;
            mask->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(hole ? 0 : 255)});
        }
    }
    mask->Apply();
    return mask;
}

class TileBoardDrawTest : public RenderFixture {
protected:
    TileBoardDrawTest() {
        // With a window of 1000 x 1000 and a half height of 10 units, each unit takes 50 pixels
        // and the 20 x 20 board fills the screen with no margin.
        GetPlatform().SetWindowSize(kSide * kTilePixels, kSide * kTilePixels);
        MakeCamera(kSide / 2.0f);  // one world unit is one tile
        m_Picture = MakePicture();
        Material* material = Material::Create("Engine/MaskedTile");
        material->SetTexture("_MainTex", m_Picture);
        material->SetTexture("_TileMaskTex", MakeMaskAtlas());
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                SceneObject* tile = SceneObject::Create("tile");
                // Centres the board on the origin: column 0 has its middle at -9.5 and column 19
                // at 9.5.
                tile->GetTransform()->SetPosition(
                    {column - kSide / 2.0f + 0.5f, row - kSide / 2.0f + 0.5f, 0});
                Mesh* mesh = MakeTileMesh(column, row);
                // Keeps the mesh of the first round, row 0 and column 0, for the test that lights
                // up one tile.
                m_FirstMesh = m_FirstMesh != nullptr ? m_FirstMesh : mesh;
                tile->AddComponent<MeshFilter>()->SetMesh(mesh);
                // All tiles use the same material, and the tests expect a single draw call for
                // them; what differs between tiles is in their meshes and positions.
                tile->AddComponent<MeshRenderer>()->SetMaterial(material);
            }
        }
    }

    static Mesh* MakeTileMesh(int column, int row) {
        // Tile (7, 12) gets u from 0.35 to 0.4 and v from 0.6 to 0.65.
        float u0 = static_cast<float>(column) / kSide;
        float v0 = static_cast<float>(row) / kSide;
        float step = 1.0f / kSide;
        // The corners lie around the tile's own middle, as the scene object's position moves it
        // into place. The texture coordinates follow the same order of corners.
        std::vector<Vector3> vertices{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
        std::vector<Vector2> uv{{u0, v0}, {u0, v0 + step}, {u0 + step, v0 + step}, {u0 + step, v0}};
        std::vector<int> triangles{0, 1, 2, 0, 2, 3};
        std::vector<Color32> colors(4, Color32{0, 0, 0, 255});
        Mesh* mesh = Mesh::Create("tile");
        mesh->SetVertices(vertices);
        mesh->SetUV(uv);
        mesh->SetUV2(uv);  // the atlas has one cell per tile, in the same places
        mesh->SetTriangles(triangles);
        mesh->SetColors32(colors);
        return mesh;
    }

    // The picture's colour at the middle of screen pixel (x, y).
    Color32 PictureAt(int x, int y) const {
        // Works out (x + 0.5) * 2048 / 1000 in whole numbers, doubled to avoid the half. x = 4
        // gives 9 and x = 999 gives 2046, so the result stays inside the picture for each pixel of
        // the window.
        int px = (2 * x + 1) * kPicture / (2 * kSide * kTilePixels);
        int py = (2 * y + 1) * kPicture / (2 * kSide * kTilePixels);
        return m_Picture->GetPixel(px, py);
    }

    Texture2D* m_Picture = nullptr;
    Mesh* m_FirstMesh = nullptr;  // the bottom-left tile
};

// The 8-bit channels are widened to int before the subtraction, so a negative difference does not
// wrap. Alpha is not compared. The text says which tile failed.
void ExpectNear(Color32 actual, Color32 expected, int tolerance, const std::string& where) {
    EXPECT_LE(std::abs(actual.r - expected.r), tolerance) << where;
    EXPECT_LE(std::abs(actual.g - expected.g), tolerance) << where;
    EXPECT_LE(std::abs(actual.b - expected.b), tolerance) << where;
}

TEST_F(TileBoardDrawTest, FourHundredTilesShowThePictureCutByTheirMasksInOneDraw) {
    IRenderBackend& backend = *RenderPipeline::Get().GetBackend();
    // The backend keeps counting across frames, so only the difference belongs to this capture.
    std::uint64_t drawsBefore = backend.GetDrawCallCount();
    Texture2D* shot = Capture();
    EXPECT_EQ(backend.GetDrawCallCount() - drawsBefore, 1u);

    struct Sample {
        int column, row;
    };
    // The samples cover tiles with and without a hole, at corners and inside the board. 7,12 and
    // 12,7 are mirror images, so mixing up columns and rows would show in their colours.
    for (Sample tile :
         {Sample{0, 0}, Sample{1, 0}, Sample{7, 12}, Sample{12, 7}, Sample{19, 19}, Sample{19, 4}}) {
        std::string where = "tile " + std::to_string(tile.column) + "," + std::to_string(tile.row);
        int middleX = tile.column * kTilePixels + kTilePixels / 2;
        int middleY = tile.row * kTilePixels + kTilePixels / 2;
        // Four pixels in from the tile's corner is about texel 5 of the mask cell, outside the
        // hole on every tile.
        int edgeX = tile.column * kTilePixels + 4;
        int edgeY = tile.row * kTilePixels + 4;
        ExpectNear(shot->GetPixel(edgeX, edgeY), PictureAt(edgeX, edgeY), 3, where + " edge");
        if ((tile.column + tile.row) % 2 == 0) {
            EXPECT_EQ(shot->GetPixel(middleX, middleY), kBlack) << where;
        } else {
            ExpectNear(shot->GetPixel(middleX, middleY), PictureAt(middleX, middleY), 3, where + " middle");
        }
    }
}

TEST_F(TileBoardDrawTest, HighlightedTileAddsLightAndLeavesTheBatchWhole) {
    // The highlight is stored in the vertex colours of one mesh, not in the shared material, which
    // is what lets the board remain one draw.
    std::vector<Color32> lit(4, Color32{64, 0, 0, 255});
    m_FirstMesh->SetColors32(lit);
    IRenderBackend& backend = *RenderPipeline::Get().GetBackend();
    std::uint64_t drawsBefore = backend.GetDrawCallCount();
    Texture2D* shot = Capture();
    EXPECT_EQ(backend.GetDrawCallCount() - drawsBefore, 1u);
    // Pixel (4, 4) lies in the bottom-left tile, the one lit. The picture there has green 1 and
    // blue 128, so about 65 and 192 are expected; min() follows the clamping at 255.
    Color32 plain = PictureAt(4, 4);
    Color32 got = shot->GetPixel(4, 4);
    EXPECT_NEAR(got.g, std::min(plain.g + 64, 255), 3);
    EXPECT_NEAR(got.b, std::min(plain.b + 64, 255), 3);
}

}  // namespace
