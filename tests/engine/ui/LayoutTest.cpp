/*
 * Checks the layout groups by the exact places they give their children. A test builds a group
 * under a canvas made on first use, gives the children their sizes, runs a layout pass with Step
 * or a forced rebuild, and compares the result in units from the canvas's top-left corner. The
 * order matters: a changed property shows in the rects only after the next pass. The expected
 * numbers follow from padding, spacing and child sizes, so changing an input means working out the
 * placements again.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using namespace Engine;
using namespace UITestSupport;

class LayoutTest : public UIFixture {
protected:
    // A rect at the canvas's top-left corner, pivot top-left, of the size.
    RectTransform* TopLeft(const std::string& name, Vector2 size) {
        if (m_Canvas == nullptr) {
            m_Canvas = MakeCanvas();
        }
        return MakeRect(name, m_Canvas->GetSceneObject(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, size);
    }

    // Only the chosen axis gets a minimum, preferred and flexible size; the other is left for the
    // group or the test to settle. The 10 x 10 size is a placeholder the group replaces.
    static RectTransform* Child(RectTransform* parent, const std::string& name, float minSize,
                                float preferred, float flexible, bool horizontal) {
        RectTransform* rect = MakeRect(name, parent->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {0.5f, 0.5f}, {0, 0}, {10, 10});
        auto* element = rect->GetSceneObject()->AddComponent<LayoutElement>();
        if (horizontal) {
            element->SetMinWidth(minSize);
            element->SetPreferredWidth(preferred);
            element->SetFlexibleWidth(flexible);
        } else {
            element->SetMinHeight(minSize);
            element->SetPreferredHeight(preferred);
            element->SetFlexibleHeight(flexible);
        }
        return rect;
    }

    // Left and top edges in units from the canvas's top-left, with width and height.
    static Rect Placement(const RectTransform& rect) {
        // Corner 0 is bottom left, 1 top left and 2 on the right, with y growing upwards; taking y
        // from the canvas height of 1920 turns it downwards. A rect whose top is at 1890 gets y
        // 30.
        auto corners = rect.GetWorldCorners();
        return Rect{corners[1].x, 1920.0f - corners[1].y, corners[2].x - corners[1].x,
                    corners[1].y - corners[0].y};
    }

    static void ExpectPlaced(const RectTransform& rect, Rect expected) {
        Rect actual = Placement(rect);
        EXPECT_NEAR(actual.x, expected.x, 0.02f) << rect.GetName();
        EXPECT_NEAR(actual.y, expected.y, 0.02f) << rect.GetName();
        EXPECT_NEAR(actual.width, expected.width, 0.02f) << rect.GetName();
        EXPECT_NEAR(actual.height, expected.height, 0.02f) << rect.GetName();
    }

    Canvas* m_Canvas = nullptr;
};

TEST_F(LayoutTest, HorizontalGroupWithPaddingSpacingAndAlignment) {
    RectTransform* group = TopLeft("row", {500, 100});
    auto* layout = group->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected x of 10 and y of 5 + 25 = 30 show.
    layout->SetPadding({10, 20, 5, 5});
    layout->SetSpacing(10);
    layout->SetChildAlignment(TextAnchor::MiddleLeft);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    RectTransform* a = Child(group, "a", 0, 100, 0, true);
    RectTransform* b = Child(group, "b", 0, 50, 0, true);
    RectTransform* c = Child(group, "c", 0, 80, 0, true);
    for (RectTransform* child : {a, b, c}) {
        child->GetSceneObject()->GetComponent<LayoutElement>()->SetPreferredHeight(40);
    }
    Step();
    // Heights: 40 of the 90 inside the padding, centred: 25 below the top padding.
    ExpectPlaced(*a, {10, 30, 100, 40});
    ExpectPlaced(*b, {120, 30, 50, 40});
    ExpectPlaced(*c, {180, 30, 80, 40});
    EXPECT_FLOAT_EQ(layout->GetPreferredWidth(), 10 + 100 + 10 + 50 + 10 + 80 + 20);

    // Force expand shares the 220 spare units evenly.
    layout->SetChildForceExpandWidth(true);
    Step();
    // The preferred total is 280 of 500, which leaves 220, about 73.3 per child. Each child also
    // moves by the shares of those before it: b by one, c by two.
    float share = 220.0f / 3.0f;
    ExpectPlaced(*a, {10, 30, 100 + share, 40});
    ExpectPlaced(*b, {120 + share, 30, 50 + share, 40});
    ExpectPlaced(*c, {180 + 2 * share, 30, 80 + share, 40});
}

TEST_F(LayoutTest, VerticalGroupBetweenMinAndPreferredThenFlexible) {
    RectTransform* group = TopLeft("column", {200, 300});
    auto* layout = group->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    RectTransform* a = Child(group, "a", 50, 100, 0, false);
    RectTransform* b = Child(group, "b", 50, 100, 1, false);
    RectTransform* c = Child(group, "c", 50, 200, 0, false);
    Step();
    // 300 lies 60% of the way from the total min (150) to the total preferred (400).
    ExpectPlaced(*a, {0, 0, 200, 80});
    // With (300 - 150) / (400 - 150) = 0.6, a and b get 50 + 0.6 x 50 = 80 and c gets 50 + 0.6 x
    // 150 = 140. The flexible 1 of b has no effect until the preferred total is met.
    ExpectPlaced(*b, {0, 80, 200, 80});
    ExpectPlaced(*c, {0, 160, 200, 140});

    group->SetSizeDelta({200, 500});
    Step();
    // Above the preferred total, the flexible child takes the 100 spare units.
    ExpectPlaced(*a, {0, 0, 200, 100});
    ExpectPlaced(*b, {0, 100, 200, 200});
    ExpectPlaced(*c, {0, 300, 200, 200});
}

TEST_F(LayoutTest, NestedGroupsUnderAContentSizeFitter) {
    RectTransform* list = TopLeft("list", {400, 10});
    auto* column = list->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({0, 0, 10, 10});
    column->SetSpacing(5);
    column->SetChildForceExpandHeight(false);
    list->GetSceneObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);

    auto makeRow = [&](const std::string& name, std::initializer_list<float> heights, int padding) {
        RectTransform* row = MakeRect(name, list->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                      {0, 0}, {10, 10});
        auto* layout = row->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
        layout->SetPadding({padding, padding, padding, padding});
        // Keeps each cell at its own height; the row's preferred height is then its tallest cell
        // plus padding, 60 for the first row and 30 + 5 + 5 = 40 for the second.
        layout->SetChildForceExpandHeight(false);
        std::vector<RectTransform*> cells;
        for (float height : heights) {
            RectTransform* cell = Child(row, name + "-cell", 0, height, 0, false);
            cell->GetSceneObject()->GetComponent<LayoutElement>()->SetPreferredWidth(100);
            cells.push_back(cell);
        }
        return std::make_pair(row, cells);
    };
    auto [first, firstCells] = makeRow("first", {60, 40}, 0);
    auto [second, secondCells] = makeRow("second", {30}, 5);
    Step();
    EXPECT_FLOAT_EQ(list->GetRect().height, 10 + 60 + 5 + 40 + 10);
    ExpectPlaced(*first, {0, 10, 400, 60});
    ExpectPlaced(*second, {0, 75, 400, 40});
    // Force-expanded width: 200 spare units per cell in the first row.
    ExpectPlaced(*firstCells[0], {0, 10, 200, 60});
    // Two preferred widths of 100 leave 200 of the 400 units spare, which is 100 more for each
    // cell.
    ExpectPlaced(*firstCells[1], {200, 10, 200, 40});
    ExpectPlaced(*secondCells[0], {5, 80, 390, 30});

    // A row switched off leaves the list on the next frame.
    second->GetSceneObject()->SetActive(false);
    Step();
    // The gap of 5 goes with the row, since spacing counts only between the children still laid
    // out.
    EXPECT_FLOAT_EQ(list->GetRect().height, 10 + 60 + 10);
    // A row added later joins it.
    makeRow("third", {20}, 0);
    Step();
    EXPECT_FLOAT_EQ(list->GetRect().height, 10 + 60 + 5 + 20 + 10);
}

TEST_F(LayoutTest, GridWithFixedColumnsSizedByAFitter) {
    RectTransform* grid = TopLeft("grid", {400, 400});
    auto* layout = grid->GetSceneObject()->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({100, 50});
    layout->SetSpacing({10, 20});
    layout->SetPadding({5, 0, 5, 0});
    layout->SetConstraint(GridConstraint::FixedColumnCount);
    layout->SetConstraintCount(2);
    grid->GetSceneObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(MakeRect("cell", grid->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {0, 0}, {1, 1}));
    }
    // Lays out at once, without waiting for a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
    for (int i = 0; i < 5; ++i) {
        // A step is cell size plus spacing, 110 across and 70 down; i % 2 is the column and i / 2
        // the row, so cell 4 lies at 5, 145.
        ExpectPlaced(
            *cells[static_cast<std::size_t>(i)],
            {5.0f + 110.0f * static_cast<float>(i % 2), 5.0f + 70.0f * static_cast<float>(i / 2), 100, 50});
    }
    // Five cells in two columns need three rows; the 20 taken off is the spacing that doesn't
    // follow the last row.
    EXPECT_FLOAT_EQ(grid->GetRect().height, 5 + 3 * 70 - 20);

    layout->SetStartCorner(GridCorner::UpperRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
    // The columns swap places within the 210-unit block, which stays at the left padding and
    // doesn't move to the right edge of the 400-unit grid.
    ExpectPlaced(*cells[0], {115, 5, 100, 50});
    ExpectPlaced(*cells[1], {5, 5, 100, 50});
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreLeftAlone) {
    RectTransform* group = TopLeft("row", {300, 50});
    auto* layout = group->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetChildForceExpandWidth(false);
    RectTransform* a = Child(group, "a", 0, 100, 0, true);
    RectTransform* loose = Child(group, "loose", 0, 100, 0, true);
    loose->GetSceneObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    loose->SetAnchoredPosition({7, 7});
    RectTransform* b = Child(group, "b", 0, 100, 0, true);
    Step();
    ExpectPlaced(*a, {0, 0, 100, 50});
    // b follows a directly, so loose takes no room although it stands between them.
    ExpectPlaced(*b, {100, 0, 100, 50});
    EXPECT_EQ(loose->GetAnchoredPosition(), (Vector2{7, 7}));
}

}  // namespace
