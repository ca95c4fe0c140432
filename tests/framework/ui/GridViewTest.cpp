#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/GridView.h"
#include "framework/ui/ScrollViewItemData.h"
#include "tests/framework/ui/ListFixture.h"

namespace {

using namespace ListTestSupport;
using Engine::Vector2;
using KavoFramWork::ScrollViewItemData;

// The grid of fixtures/: a 1080 x 1000 viewport, three entries a row, padding left 30, right 30,
// top 20, bottom 40, spacing (15, 30); "Cell" items are 330 x 300, "Header" items 1020 x 120.
class GridViewTest : public ListFixture {
protected:
    // 'c' is a cell, 's' a header taking a strand of its own.
    GridView* Open(const std::string& pattern, bool horizontal = false, int straightCount = 3,
                   bool declareSizes = true) {
        GridView* grid = LoadList<GridView>("Grid");
        grid->straightCount = straightCount;
        grid->SetHorizontal(horizontal);
        grid->SetVertical(!horizontal);
        grid->Init();
        for (char kind : pattern) {
            bool space = kind == 's';
            std::string name = space ? "Header" : "Cell";
            Vector2 size = space ? Vector2{1020, 120} : Vector2{330, 300};
            grid->AddData(declareSizes ? std::make_shared<ScrollViewItemData>(name, name, size, space)
                                       : std::make_shared<ScrollViewItemData>(name, name));
        }
        grid->Refresh();
        return grid;
    }
    static std::vector<Vector2> Positions(const GridView& grid) {
        std::vector<Vector2> positions;
        for (int i = 0; i < grid.DataCount(); ++i) {
            positions.push_back(grid.GetDataByIndex(i)->presetPos());
        }
        return positions;
    }
};

TEST_F(GridViewTest, EntriesFillStrandsAndASpaceEntryTakesOneOfItsOwn) {
    struct Case {
        const char* what;
        std::string pattern;
        bool horizontal;
        int straightCount;
        std::vector<Vector2> positions;
    };
    std::vector<Case> cases{
        {"rows of 3, 3 and 1",
         "ccccccc",
         false,
         3,
         {{30, -20}, {375, -20}, {720, -20}, {30, -350}, {375, -350}, {720, -350}, {30, -680}}},
        {"a space entry closes a row of two",
         "ccsc",
         false,
         3,
         {{30, -20}, {375, -20}, {30, -350}, {30, -500}}},
        {"a space entry first", "sc", false, 3, {{30, -20}, {30, -170}}},
        {"columns of two, a space entry after one", "csc", true, 2, {{30, -20}, {375, -20}, {1410, -20}}},
        {"columns of two", "ccc", true, 2, {{30, -20}, {30, -350}, {375, -20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridView* grid = Open(c.pattern, c.horizontal, c.straightCount);
        EXPECT_EQ(Positions(*grid), c.positions);
        Engine::Object::Destroy(grid->GetSceneObject());
        Step();
    }
    // The content reaches the bottom of the seventh entry plus the bottom padding.
    GridView* grid = Open("ccccccc");
    EXPECT_FLOAT_EQ(grid->GetContent()->GetRect().height, 680.0f + 300.0f + 40.0f);
}

TEST_F(GridViewTest, ScrollingShowsTheTouchingRowsWithAFixedSetOfItems) {
    std::string pattern;
    for (int block = 0; block < 8; ++block) {
        pattern += "s" + std::string(9, 'c');
    }
    GridView* grid = Open(pattern);
    Step();
    auto touching = [&] {
        std::vector<int> indexes;
        float y = ContentY(*grid);
        for (int i = 0; i < grid->DataCount(); ++i) {
            const auto* entry = grid->GetDataByIndex(i);
            float top = entry->presetPos().y + y;
            if (top >= -1000.0f && top - entry->size().y <= 0.0f) {
                indexes.push_back(i);
            }
        }
        return indexes;
    };
    Drag({540, 1220}, {540, 1800}, 20);
    Step(60);
    std::size_t alive = grid->ItemCount();
    for (float dy : {600.0f, -600.0f}) {
        for (int fling = 0; fling < 10; ++fling) {
            Drag({540, 1220}, {540, 1220 + dy}, 3);
            Step(20);
            EXPECT_EQ(Chain(*grid), touching()) << "at " << ContentY(*grid);
        }
    }
    EXPECT_EQ(grid->ItemCount(), alive);
}

TEST_F(GridViewTest, RowsComingBackFromAboveNeedADeclaredHeightToShowBeforeTheirTop) {
    for (bool declared : {true, false}) {
        SCOPED_TRACE(declared ? "declared sizes" : "template sizes");
        GridView* grid = Open(std::string(30, 'c'), false, 3, declared);
        grid->SetContentPosition({0, 1000}, false);  // row 2 (top -680) lies above the viewport
        Step();
        ASSERT_EQ(Chain(*grid).front(), 9);
        grid->SetContentPosition({0, 950}, false);  // its bottom comes in, its top not
        Step();
        EXPECT_EQ(Chain(*grid).front(), declared ? 6 : 9);
        Engine::Object::Destroy(grid->GetSceneObject());
        Step();
    }
}

}  // namespace
