/*
 * Loads each built mask set as the game does and checks that its tiles fit together: laid at home
 * they cover the picture once, each inner edge has a tab on one side only, and no two shapes are
 * equal. SetUp loads the atlas, a readable copy of its image and the board settings, and derives
 * the sizes the tests use. Alpha turns a cell and a pixel into a place in that image, and Reach
 * and the tests build on it. The last test makes one set again from its seed and compares the
 * pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "tests/tools/mask_maker/BuiltResources.h"
#include "tools/mask_maker/MaskAtlas.h"
#include "tools/mask_maker/MaskSetList.h"
#include "tools/mask_maker/ToolFiles.h"

namespace MaskMakerTests {
namespace {

using namespace Engine;

struct SetCase {
    const char* name;
    int side;
    const char* innerSizeKey;  // the board setting of the set's inner cell size
};

// The number in each name is the side squared, from 6 * 6 = 36 up to 20 * 20 = 400.
constexpr SetCase kSets[] = {
    {"TileMaskArray_36", 6, "tileTextureInnerSize"},
    {"TileMaskArray_64", 8, "tileTextureInnerSize_64"},
    {"TileMaskArray_100", 10, "tileTextureInnerSize_100"},
    {"TileMaskArray_144", 12, "tileTextureInnerSize_144"},
    {"TileMaskArray_225", 15, "tileTextureInnerSize_225"},
    {"TileMaskArray_400", 20, "tileTextureInnerSize_400"},
};

// GoogleTest finds this by its name and uses it to show the parameter in messages.
void PrintTo(const SetCase& set, std::ostream* out) {
    *out << set.name;
}

// One mask set as the game loads it, with the board settings beside it.
class MaskSetTest : public BuiltResources, public ::testing::WithParamInterface<SetCase> {
protected:
    // A failed assertion here keeps the test body from running, so the bodies may use the pointers
    // and sizes unchecked.
    void SetUp() override {
        m_Atlas = Resources::Load<SpriteAtlas>(std::string("Vardune/EngineAsset/") + GetParam().name);
        // The atlas lives on the GPU; its image loaded as a plain texture can be read.
        m_Pixels = Resources::Load<Texture2D>(std::string("Vardune/EngineAsset/") + GetParam().name);
        ASSERT_NE(m_Pixels, nullptr);
        nlohmann::json settings = LoadJson("Vardune/EngineAsset/TileBoardSettings");
        ASSERT_NE(m_Atlas, nullptr);
        ASSERT_TRUE(settings.is_object());
        // A missing key reads as 0 and does not throw.
        m_Cell = settings.value("tileTextureSize", 0);
        m_Inner = settings.value(GetParam().innerSizeKey, 0);
        // The margin on each side of the inner square, where tabs may reach. A cell of 100 with an
        // inner size of 60 would leave 20.
        m_Tab = (m_Cell - m_Inner) / 2;
        m_Sprites = m_Atlas->GetSprites();
        m_Side = GetParam().side;
        // Alpha indexes the sprites by cell, so there must be exactly one for each.
        ASSERT_EQ(m_Sprites.size(), static_cast<std::size_t>(m_Side * m_Side));
        for (const Sprite* sprite : m_Sprites) {
            ASSERT_EQ(sprite->GetRect().width, m_Cell);
            ASSERT_EQ(sprite->GetRect().height, m_Cell);
        }
    }

    // The mask of the tile of cell (x, y), at a pixel from its sprite's bottom-left.
    int Alpha(int x, int y, int px, int py) const {
        // Cells count rows from the bottom, while the sprites start with the top row. With a side
        // of 6, cell (0, 5) is sprite 0 and cell (0, 0) is sprite 30.
        const Sprite* sprite = m_Sprites[x + (m_Side - 1 - y) * m_Side];
        const Texture2D* texture = m_Pixels;
        int column = static_cast<int>(sprite->GetRect().x) + px;
        // The sprite's rectangle is measured from the bottom, but the image's rows are stored from
        // the top, so the row is turned over.
        int row = texture->GetHeight() - 1 - (static_cast<int>(sprite->GetRect().y) + py);
        return texture->GetRawPixels()[static_cast<std::size_t>(row) * texture->GetWidth() + column].a;
    }

    // How many pixels the tile of cell (x, y) reaches past one side of its cell (0 right,
    // 1 top, 2 left, 3 bottom), looking at the middle of that side.
    int Reach(int x, int y, int side) const {
        int reach = 0;
        // Only the middle three fifths of the side are scanned, which keeps the corners and the
        // tabs of the adjoining sides out of the measure.
        for (int along = m_Tab + m_Inner / 5; along < m_Tab + m_Inner * 4 / 5; ++along) {
            for (int out = 1; out <= m_Tab; ++out) {
                // The coordinate across the side. With out = 1 it is the first pixel beyond the
                // inner square: m_Tab + m_Inner on the right and top, m_Tab - 1 on the left and
                // bottom.
                int inward = side < 2 ? m_Tab + m_Inner - 1 + out : m_Tab - out;
                int px = side % 2 == 0 ? inward : along;
                int py = side % 2 == 0 ? along : inward;
                // A pixel counts from about half cover, so a faint smoothed rim is not taken for a
                // tab.
                if (Alpha(x, y, px, py) >= 128) {
                    reach = std::max(reach, out);
                }
            }
        }
        return reach;
    }

    SpriteAtlas* m_Atlas = nullptr;
    Texture2D* m_Pixels = nullptr;
    std::vector<Sprite*> m_Sprites;
    int m_Side = 0;
    int m_Cell = 0;
    int m_Inner = 0;
    int m_Tab = 0;
};

// Every tile laid at home by its sprite index: inside the picture the masks add up to full
// cover (rims may round by a step or two), outside it nothing shows.
TEST_P(MaskSetTest, LaidTogetherTheMasksCoverEveryPixelOfThePictureOnce) {
    // The picture plus one margin all round, so that anything sticking out of the border is caught
    // as well.
    int board = m_Side * m_Inner + 2 * m_Tab;
    std::vector<int> sum(static_cast<std::size_t>(board) * board, 0);
    int partial = 0;
    for (int y = 0; y < m_Side; ++y) {
        for (int x = 0; x < m_Side; ++x) {
            for (int py = 0; py < m_Cell; ++py) {
                for (int px = 0; px < m_Cell; ++px) {
                    int alpha = Alpha(x, y, px, py);
                    // Tiles are placed m_Inner apart although each is m_Cell wide, so neighbours
                    // overlap in their margins and a tab falls into the other's hole.
                    sum[static_cast<std::size_t>(y * m_Inner + py) * board + x * m_Inner + px] += alpha;
                    partial += alpha > 0 && alpha < 255 ? 1 : 0;
                }
            }
        }
    }
    int wrong = 0;
    std::string first;
    for (int gy = 0; gy < board; ++gy) {
        for (int gx = 0; gx < board; ++gx) {
            bool inside =
                gx >= m_Tab && gy >= m_Tab && gx < m_Tab + m_Side * m_Inner && gy < m_Tab + m_Side * m_Inner;
            int value = sum[static_cast<std::size_t>(gy) * board + gx];
            // Inside, two smoothed rims may miss 255 by up to 2 through rounding; outside, even an
            // alpha of 1 is wrong.
            bool right = inside ? std::abs(value - 255) <= 2 : value == 0;
            // Every wrong pixel is counted, but only the first is described.
            if (!right && wrong++ == 0) {
                first = "pixel " + std::to_string(gx - m_Tab) + "," + std::to_string(gy - m_Tab) +
                        " of the picture adds up to " + std::to_string(value);
            }
        }
    }
    EXPECT_EQ(wrong, 0) << first;
    EXPECT_GT(partial, m_Side * m_Side * m_Inner) << "the rims are smoothed";
}

TEST_P(MaskSetTest, EveryInnerEdgeIsATabOfOneNeighbourAndTheBorderIsFlat) {
    // A fifth of the inner size separates a real tab from the slight bend of an edge's shoulders;
    // for an inner size of 60 it would be 12 pixels.
    int tab = m_Inner / 5;
    for (int y = 0; y < m_Side; ++y) {
        for (int x = 0; x < m_Side; ++x) {
            std::string tile = "tile " + std::to_string(x) + "," + std::to_string(y);
            if (x + 1 < m_Side) {
                int mine = Reach(x, y, 0);
                int theirs = Reach(x + 1, y, 2);
                // Exactly one of the two may reach over. Both would overlap, and neither would
                // mean an edge without a tab.
                EXPECT_TRUE((mine >= tab) != (theirs >= tab))
                    << tile << " right: " << mine << " and " << theirs;
            }
            if (y + 1 < m_Side) {
                int mine = Reach(x, y, 1);
                int theirs = Reach(x, y + 1, 3);
                EXPECT_TRUE((mine >= tab) != (theirs >= tab))
                    << tile << " top: " << mine << " and " << theirs;
            }
            // Each line reads as "if the tile lies on this border, it must not reach past it";
            // tiles elsewhere pass at once.
            EXPECT_TRUE(x != 0 || Reach(x, y, 2) == 0) << tile;
            EXPECT_TRUE(y != 0 || Reach(x, y, 3) == 0) << tile;
            EXPECT_TRUE(x != m_Side - 1 || Reach(x, y, 0) == 0) << tile;
            EXPECT_TRUE(y != m_Side - 1 || Reach(x, y, 1) == 0) << tile;
        }
    }
}

TEST_P(MaskSetTest, NoTwoTilesHaveTheSameShapeAndAllShareOneTexture) {
    std::set<std::vector<int>> shapes;
    for (int y = 0; y < m_Side; ++y) {
        for (int x = 0; x < m_Side; ++x) {
            std::vector<int> shape;
            // Every second pixel in both directions is enough to tell shapes apart and leaves
            // about a quarter of the values to store.
            for (int py = 0; py < m_Cell; py += 2) {
                for (int px = 0; px < m_Cell; px += 2) {
                    shape.push_back(Alpha(x, y, px, py));
                }
            }
            shapes.insert(std::move(shape));
        }
    }
    // The set drops equal shapes, so its size matches the number of sprites only when all differ.
    EXPECT_EQ(shapes.size(), m_Sprites.size());
    for (const Sprite* sprite : m_Sprites) {
        EXPECT_EQ(sprite->GetTexture(), m_Atlas->GetTexture());
    }
}

INSTANTIATE_TEST_SUITE_P(AllSets, MaskSetTest, ::testing::ValuesIn(kSets),
                         [](const ::testing::TestParamInfo<SetCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, which the set names keep to.
                             return std::string(info.param.name);
                         });

// The built atlas is exactly what the set's seed makes, so a rebuild never changes the art.
TEST_F(BuiltResources, TheBuiltMasksAreTheOnesTheirSeedMakes) {
    std::optional<std::string> text = MaskMaker::ToolFiles::ReadText(PELKO_MASK_LIST);
    ASSERT_TRUE(text);
    std::optional<MaskMaker::MaskSetList> list = MaskMaker::MaskSetList::Parse(*text);
    ASSERT_TRUE(list);
    const MaskMaker::MaskSetList::Set* set = list->Find("TileMaskArray_36");
    ASSERT_NE(set, nullptr);
    // Everything comes from the list itself: side, seed, cell size, inner size and name. A change
    // to any of these values, or to how the atlas is made, calls for a rebuild before this passes
    // again.
    MaskMaker::MaskAtlas made = MaskMaker::MaskAtlas::Make(
        MaskMaker::JigsawCut(set->side, set->seed), list->GetTileTextureSize(), set->innerSize, set->name);
    Texture2D* built = Resources::Load<Texture2D>("Vardune/EngineAsset/TileMaskArray_36");
    ASSERT_NE(built, nullptr);
    std::span<const Color32> pixels = built->GetRawPixels();
    // Must hold before the comparison below, which reads as many made pixels as the built image
    // has.
    ASSERT_EQ(pixels.size(), made.GetPixels().size());
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), made.GetPixels().begin()));
}

}  // namespace
}  // namespace MaskMakerTests
