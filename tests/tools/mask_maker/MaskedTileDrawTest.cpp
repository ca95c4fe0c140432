/*
 * Draws the 36-tile mask set over a generated picture and compares the screenshot with colours
 * computed from the tile geometry. The fixture derives its sizes from the board settings; LayTiles
 * fills the scene, Capture supplies the shot, and the tests turn screen pixels back into picture
 * positions. Red and green encode position, so a shifted tile shows up as a wrong colour. A test
 * must assert the atlas before calling LayTiles, since MaskOf dereferences it, and must lay the
 * tiles before capturing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/tools/mask_maker/BuiltResources.h"

namespace MaskMakerTests {
namespace {

using namespace Engine;
using RenderTestSupport::kBlack;

constexpr int kSide = 6;
constexpr int kShot = 1280;
constexpr int kPicture = 1024;

// The 36-tile set drawn through the tile shader as the board lays its tiles: a quad of the tile
// size per cell, the picture through the first coordinates and the mask sprite's corners as the
// second. The camera shows one mask pixel per screen pixel.
class MaskedTileDrawTest : public BuiltResources {
protected:
    MaskedTileDrawTest() {
        GetPlatform().SetWindowSize(kShot, kShot);
        m_Atlas = Resources::Load<SpriteAtlas>("Vardune/EngineAsset/TileMaskArray_36");
        m_Pixels =
            Resources::Load<Texture2D>("Vardune/EngineAsset/TileMaskArray_36");  // the GPU holds the atlas's
        nlohmann::json settings = LoadJson("Vardune/EngineAsset/TileBoardSettings");
        m_Cell = settings.value("tileTextureSize", 0);
        int innerPixels = settings.value("tileTextureInnerSize", 0);
        // The first element serves as the board's size on both axes, so the board is treated as
        // square.
        m_RenderSize = settings.value("renderSize", std::vector<float>{0, 0}).at(0);
        m_Inner = m_RenderSize / kSide;
        // The mask's margin around the inner square, as a share of that square. With a 192 cell
        // and inner size 116 it is 38 / 116, about 0.328; on a board 10 units wide, m_Inner is
        // 1.667, m_Tab 0.546 and m_TileSize 2.759.
        float tabShare = (m_Cell - innerPixels) * 0.5f / innerPixels;
        m_Tab = m_Inner * tabShare;
        m_TileSize = m_Inner + 2 * m_Tab;
        // Makes a whole quad cover exactly m_Cell screen pixels: in the same example 116 / 1.667 =
        // 69.6 pixels per unit, and 2.759 * 69.6 = 192.
        m_PixelsPerUnit = innerPixels / m_Inner;
        // Half the window in world units, 640 / 69.6 or about 9.2 in that example.
        MakeCamera(kShot / 2.0f / m_PixelsPerUnit);
        m_Material = Material::Create("Engine/MaskedTile");
        m_Material->SetTexture("_MainTex", MakePicture());
        // The guard lets construction finish without an atlas, so that the test's own assertion
        // reports it.
        if (m_Atlas != nullptr) {
            m_Material->SetTexture("_TileMaskTex", m_Atlas->GetTexture());
        }
    }

    // Red grows to the right and green upwards, so a colour tells where it was sampled.
    static Texture2D* MakePicture() {
        Texture2D* picture = Texture2D::Create(kPicture, kPicture, "picture");
        for (int y = 0; y < kPicture; ++y) {
            for (int x = 0; x < kPicture; ++x) {
                // The wave stays between 28 and 228, so the cast to a byte cannot wrap. The tests
                // compare red and green and leave blue alone.
                auto wave = static_cast<std::uint8_t>(128 + 100 * std::sin(x / 40.0) * std::cos(y / 55.0));
                picture->SetPixel(x, y,
                                  {static_cast<std::uint8_t>(x * 255 / (kPicture - 1)),
                                   static_cast<std::uint8_t>(y * 255 / (kPicture - 1)), wave, 255});
            }
        }
        picture->Apply();
        return picture;
    }

    // The board is centred on the origin. On a 10-unit board, column 0 has its centre at 0.833 - 5
    // = -4.167, and a spread of 1.75 moves it to -7.292. The spread scales positions only, not the
    // tile size.
    Vector2 Centre(int x, int y, float spread) const {
        float half = m_RenderSize / 2;
        return {(x * m_Inner + m_Inner / 2 - half) * spread, (y * m_Inner + m_Inner / 2 - half) * spread};
    }

    // Tile rows count upwards while the sprites are indexed from the top row: tile (0, 5) uses
    // sprite 0 and tile (0, 0) uses sprite 30.
    const Sprite* MaskOf(int x, int y) const { return m_Atlas->GetSprites()[x + (kSide - 1 - y) * kSide]; }

    // Every tile at its cell's centre times the spread (1 lays the finished picture).
    void LayTiles(float spread) {
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                float s = m_TileSize / 2;
                // The quad starts one tab before its cell, so neighbouring tiles sample
                // overlapping parts of the picture. On the outline the coordinates leave 0 to 1:
                // column 0 starts at -m_Tab / m_RenderSize, about -0.055 in the example.
                float u = (x * m_Inner - m_Tab) / m_RenderSize;
                float v = (y * m_Inner - m_Tab) / m_RenderSize;
                float w = m_TileSize / m_RenderSize;
                SpriteUVCorners mask = MaskOf(x, y)->GetUVCorners();
                // The corners run bottom left, top left, top right, bottom right. The uv and uv2
                // lists must keep this order, or the picture or the mask would be turned or
                // mirrored on the quad.
                std::vector<Vector3> vertices{{-s, -s, 0}, {-s, s, 0}, {s, s, 0}, {s, -s, 0}};
                std::vector<Vector2> uv{{u, v}, {u, v + w}, {u + w, v + w}, {u + w, v}};
                std::vector<Vector2> uv2{mask.bottomLeft, mask.topLeft, mask.topRight, mask.bottomRight};
                std::vector<int> triangles{0, 1, 2, 0, 2, 3};
                std::vector<Color32> colours(4, Color32{0, 0, 0, 255});
                Mesh* mesh = Mesh::Create("JigsawTileMesh");
                mesh->SetVertices(vertices);
                mesh->SetUV(uv);
                mesh->SetUV2(uv2);
                mesh->SetTriangles(triangles);
                mesh->SetColors32(colours);
                SceneObject* tile = SceneObject::Create("tile");
                Vector2 centre = Centre(x, y, spread);
                tile->GetTransform()->SetPosition({centre.x, centre.y, 0});
                tile->AddComponent<MeshFilter>()->SetMesh(mesh);
                tile->AddComponent<MeshRenderer>()->SetMaterial(m_Material);
            }
        }
    }

    // 255 or 0 when every mask pixel within 3 of the point has that value, else -1.
    int SureAlpha(const Sprite* mask, float px, float py) const {
        const Texture2D* texture = m_Pixels;
        int found = -1;
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                int a = texture
                            ->GetPixel(static_cast<int>(mask->GetRect().x + px) + dx,
                                       static_cast<int>(mask->GetRect().y + py) + dy)
                            .a;
                // A partly transparent pixel ends the search at once, and so does a full one that
                // differs from those already seen.
                if ((a != 0 && a != 255) || (found >= 0 && a != found)) {
                    return -1;
                }
                found = a;
            }
        }
        return found;
    }

    static void Save(Texture2D* shot, const std::string& name) {
        std::vector<std::uint8_t> png = shot->EncodeToPNG();
        std::ofstream(std::string(PELKO_SHOT_DIR) + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    SpriteAtlas* m_Atlas = nullptr;
    Texture2D* m_Pixels = nullptr;
    Material* m_Material = nullptr;
    // Mask pixels along one side of a cell; the lengths below are in world units.
    int m_Cell = 0;
    float m_RenderSize = 0;
    float m_Inner = 0;
    float m_Tab = 0;
    float m_TileSize = 0;
    float m_PixelsPerUnit = 0;
};

// Spread apart, every screen pixel shows at most one tile: where its mask is surely opaque the
// picture shows, sampled at the tile's own place, and where it is surely clear the background.
TEST_F(MaskedTileDrawTest, TilesShowThePictureExactlyWhereTheirMasksAreOpaque) {
    ASSERT_NE(m_Atlas, nullptr);
    // Neighbouring centres must lie further apart than a tile is wide. With inner size 116 they
    // are 1.75 * 116 = 203 pixels apart, against a tile of 192, and the six tiles span 5 * 203 +
    // 192 = 1207 of the 1280 pixels.
    constexpr float kSpread = 1.75f;
    LayTiles(kSpread);
    Texture2D* shot = Capture();
    // Saved before the checks, so the picture is there to look at when they fail.
    Save(shot, "masked_tiles_spread.png");
    int opaque = 0;
    int clear = 0;
    int wrong = 0;
    std::string first;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            Vector2 centre = Centre(x, y, kSpread);
            // Steps of 0.02 across the quad give roughly 2400 points per tile.
            for (float ly = 0.02f; ly < 1; ly += 0.02f) {
                for (float lx = 0.02f; lx < 1; lx += 0.02f) {
                    int sx =
                        static_cast<int>(kShot / 2 + (centre.x + (lx - 0.5f) * m_TileSize) * m_PixelsPerUnit);
                    int sy =
                        static_cast<int>(kShot / 2 + (centre.y + (ly - 0.5f) * m_TileSize) * m_PixelsPerUnit);
                    // Truncating to a whole screen pixel moved the point, so the mask position is
                    // worked out again from that pixel's centre. For column 0 in the example, the
                    // middle of the tile falls at 640 - 507.5 = 132.5, is truncated to 132, and
                    // the centre of pixel 132 gives px = 96, half of 192.
                    float px = ((sx + 0.5f) / m_PixelsPerUnit - kShot / 2.0f / m_PixelsPerUnit - centre.x) /
                                   m_TileSize * m_Cell +
                               m_Cell / 2.0f;
                    float py = ((sy + 0.5f) / m_PixelsPerUnit - kShot / 2.0f / m_PixelsPerUnit - centre.y) /
                                   m_TileSize * m_Cell +
                               m_Cell / 2.0f;
                    int alpha = SureAlpha(MaskOf(x, y), px, py);
                    Color32 got = shot->GetPixel(sx, sy);
                    bool right = true;
                    if (alpha == 255) {
                        ++opaque;
                        float u = (x * m_Inner - m_Tab + px / m_Cell * m_TileSize) / m_RenderSize;
                        float v = (y * m_Inner - m_Tab + py / m_Cell * m_TileSize) / m_RenderSize;
                        // Six levels out of 255 allow for filtering and rounding, and amount to
                        // about 24 of the picture's 1024 pixels.
                        right = std::abs(got.r - u * 255) <= 6 && std::abs(got.g - v * 255) <= 6;
                    } else if (alpha == 0) {
                        ++clear;
                        right = got == kBlack;
                    }
                    // An undecided point leaves right true and is not counted. The message keeps
                    // the first mismatch only, while wrong counts them all.
                    if (!right && wrong++ == 0) {
                        first = "tile " + std::to_string(x) + "," + std::to_string(y) + " at mask pixel " +
                                std::to_string(px) + "," + std::to_string(py);
                    }
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << first;
    // Without these minimums the test would also pass if nearly all points were undecided.
    EXPECT_GT(opaque, 36 * 500);
    EXPECT_GT(clear, 36 * 500);
}

// Laid at home the tiles make the whole picture, with straight borders on its outline.
TEST_F(MaskedTileDrawTest, TilesAtHomeMakeThePictureWithStraightBorders) {
    ASSERT_NE(m_Atlas, nullptr);
    LayTiles(1.0f);
    Texture2D* shot = Capture();
    Save(shot, "masked_tiles_home.png");
    // Adding a half rounds to the nearest pixel, since the float product may fall just below a
    // whole number. In the example the board is 696 pixels wide and left is 292.
    int board = static_cast<int>(m_RenderSize * m_PixelsPerUnit + 0.5f);
    int left = (kShot - board) / 2;
    for (int along = 2; along < board - 2; along += 7) {
        // The samples sit one pixel in from each edge and the background checks one pixel beyond
        // the first outside pixel, so the two pixels that meet at the border are not judged.
        for (auto [x, y] : {std::pair{left + along, left + 1}, std::pair{left + along, left + board - 2},
                            std::pair{left + 1, left + along}, std::pair{left + board - 2, left + along}}) {
            Color32 inside = shot->GetPixel(x, y);
            EXPECT_NEAR(inside.r, (x - left + 0.5f) * 255 / board, 6) << x << "," << y;
            EXPECT_NEAR(inside.g, (y - left + 0.5f) * 255 / board, 6) << x << "," << y;
        }
        EXPECT_EQ(shot->GetPixel(left + along, left - 2), kBlack);
        EXPECT_EQ(shot->GetPixel(left + along, left + board + 1), kBlack);
        EXPECT_EQ(shot->GetPixel(left - 2, left + along), kBlack);
        EXPECT_EQ(shot->GetPixel(left + board + 1, left + along), kBlack);
    }
}

}  // namespace
}  // namespace MaskMakerTests
