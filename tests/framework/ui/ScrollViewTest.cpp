/*
 * Drives a ScrollView through layout, item reuse, dragging, jumps and tweens, and compares what it
 * shows with positions worked out by hand. A test sets padding, spacing and handlers, calls Init,
 * adds entries, and calls Refresh to lay them out; stepping frames then lets scrolling and
 * recycling happen. Entry tops have negative y, and the content's y grows as the list moves
 * towards its end, so their sum is an entry's place relative to the viewport's top. The indexes of
 * the items in use are read from the chain of linked items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ScrollView.h"
#include "framework/ui/ScrollViewItemData.h"
#include "tests/framework/ui/ListFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace ListTestSupport;
using Engine::Vector2;
using KavoFramWork::ItemStatus;
using KavoFramWork::ScrollView;
using KavoFramWork::ScrollViewItemData;

// The vertical list of fixtures/: a 1080 x 1000 viewport; "Cell" items are 300 tall, "Banner"
// items 200.
class ScrollViewTest : public ListFixture {
protected:
    // Each test gets a freshly loaded list that has not been initialised, so that it can change
    // settings before Init.
    ScrollViewTest() { m_List = LoadList<ScrollView>("VerticalList"); }

    // Entries named after their templates; the payload names the template too.
    void Fill(const std::vector<std::string>& templates) {
        // The payload repeats the template name, so a cell can tell when it has been bound to an
        // entry of another template; the tests read that count from WrongTemplateBinds.
        for (const std::string& name : templates) {
            m_List->AddData(std::make_shared<ScrollViewItemData>(name, name));
        }
    }
    void FillCells(int count) { Fill(std::vector<std::string>(static_cast<std::size_t>(count), "Cell")); }

    // The entries whose rectangles touch the viewport, from their layout and the content position.
    std::vector<int> Touching() const {
        std::vector<int> touching;
        float y = ContentY(*m_List);
        for (int i = 0; i < m_List->DataCount(); ++i) {
            const KavoFramWork::IScrollViewItemDataHandler* entry = m_List->GetDataByIndex(i);
            float height = entry->GetTemplateName() == "Banner" ? 200.0f : 300.0f;
            float top = entry->presetPos().y + y;
            if (top >= -1000.0f && top - height <= 0.0f) {
                touching.push_back(i);
            }
        }
        return touching;
    }

    float ContentHeight() const { return m_List->GetContent()->GetRect().height; }
    // Drags the list's middle by the distance along y in the frames, then releases.
    void DragBy(float dy, int frames) { Drag({540, 1220}, {540, 1220 + dy}, frames); }

    ScrollView* m_List = nullptr;
};

TEST_F(ScrollViewTest, VerticalLayoutShowsOnlyTheEntriesTouchingTheViewport) {
    ASSERT_NE(m_List, nullptr);
    m_List->SetPadding({30, 0, 20, 20});
    m_List->SetSpace({0, 10});
    m_List->Init();
    FillCells(10);
    m_List->Refresh();

    for (int i = 0; i < 10; ++i) {
        // Each step is the 300-unit cell plus 10 of spacing, starting below the top padding of 20
        // and right of the left padding of 30.
        EXPECT_EQ(m_List->GetDataByIndex(i)->presetPos(),
                  (Vector2{30, -20.0f - 310.0f * static_cast<float>(i)}));
    }
    EXPECT_FLOAT_EQ(ContentHeight(), 3130.0f);  // |-2810 - 300| + 20
    // The fourth entry's top (-950) lies inside the 1000-unit viewport, the fifth's (-1260) not.
    EXPECT_EQ(Chain(*m_List), (std::vector<int>{0, 1, 2, 3}));
    for (KavoFramWork::ScrollViewItem* item = m_List->FirstItem(); item != nullptr; item = item->nextItem()) {
        Engine::Bounds bounds = item->GetBounds();
        EXPECT_EQ((Vector2{bounds.GetMin().x, bounds.GetMax().y}),
                  m_List->GetDataByIndex(item->dataIndex())->presetPos());
        EXPECT_EQ(item->objName(), "Cell" + std::to_string(item->dataIndex()));
        EXPECT_TRUE(item->isUsing());
    }

    // Three entries end above the viewport's bottom: the content is as tall as the viewport.
    m_List->Clear();
    FillCells(3);
    m_List->Refresh();
    // The third entry ends at -20 - 620 - 300 = -940; with the bottom padding that makes 960, less
    // than the viewport's 1000.
    EXPECT_FLOAT_EQ(ContentHeight(), 1000.0f);
}

TEST_F(ScrollViewTest, EntriesAreLaidOutOnlyByRefreshAndBadIndexesChangeNothing) {
    m_List->Init();
    FillCells(3);
    EXPECT_TRUE(Chain(*m_List).empty());
    EXPECT_FALSE(m_List->GetDataByIndex(0)->IsPresetPosValid());
    m_List->Refresh();
    ASSERT_EQ(Chain(*m_List).size(), 3u);

    // An index equal to the count appends. Unlike AddData before a Refresh, inserting into a
    // laid-out list gives the entry its position and item at once, with no Refresh or frame
    // between.
    m_List->InsertData(3, std::make_shared<ScrollViewItemData>("Banner", std::string("Banner")));
    EXPECT_EQ(m_List->DataCount(), 4);
    EXPECT_EQ(m_List->GetDataByIndex(3)->presetPos(), (Vector2{0, -900}));
    EXPECT_EQ(Chain(*m_List), (std::vector<int>{0, 1, 2, 3}));

    // With four entries, inserts accept 0 to 4 and deletions 0 to 3. These calls lie just outside
    // those ranges or pass no entry, and must leave the count at 4.
    m_List->InsertData(5, std::make_shared<ScrollViewItemData>("Cell", std::string("Cell")));
    m_List->InsertData(-1, std::make_shared<ScrollViewItemData>("Cell", std::string("Cell")));
    m_List->InsertData(0, nullptr);
    m_List->AddData(nullptr);
    m_List->DeleteData(4);
    m_List->DeleteData(-1);
    EXPECT_EQ(m_List->DataCount(), 4);
    EXPECT_EQ(m_List->GetDataByIndex(4), nullptr);

    // A deletion renumbers the entries after it and lays them out again.
    m_List->DeleteData(0);
    ASSERT_EQ(m_List->DataCount(), 3);
    EXPECT_EQ(m_List->GetDataByIndex(2)->GetTemplateName(), "Banner");
    EXPECT_EQ(m_List->GetDataByIndex(2)->index(), 2);
    EXPECT_EQ(m_List->GetDataByIndex(2)->presetPos(), (Vector2{0, -600}));
    EXPECT_EQ(TestCell::WrongTemplateBinds(), 0);
}

TEST_F(ScrollViewTest, SizesComeFromTheEntryOrItsTemplateAndAnUnknownTemplateGetsNoItem) {
    // Created before the Refresh that reports the missing template, so that the message is caught.
    TestSupport::LogCapture log;
    m_List->Init();
    Fill({"Cell", "Banner"});
    m_List->AddData(std::make_shared<ScrollViewItemData>("Cell", std::string("Cell"), Vector2{1020, 150}));
    Fill({"Nowhere", "Banner"});
    m_List->Refresh();

    // Entry 2 brings its own height of 150 in place of the template's 300, so entry 3 starts at
    // -500 - 150. The unknown template takes no height, so entry 4 starts at the same -650, and
    // the chain skips index 3.
    std::vector<Vector2> expected{{0, 0}, {0, -300}, {0, -500}, {0, -650}, {0, -650}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m_List->GetDataByIndex(i)->presetPos(), expected[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_FLOAT_EQ(m_List->FirstItem()->nextItem()->nextItem()->rectTransform()->GetRect().height, 150.0f);
    EXPECT_EQ(Chain(*m_List), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ScrollView 创建 Item 失败, 没有找到名称为Nowhere"));
}

TEST_F(ScrollViewTest, RefreshOfAnEmptyListKeepsTheContentAndRecyclesAtTheEndOfTheFrame) {
    m_List->Init();
    FillCells(10);
    m_List->Refresh();
    // These pointers stay usable after the list is emptied, because the items go to a pool and are
    // not destroyed.
    std::vector<TestCell*> cells = Cells(*m_List);
    ASSERT_EQ(cells.size(), 4u);

    m_List->ClearData();
    m_List->Refresh();
    EXPECT_FLOAT_EQ(ContentHeight(), 3000.0f);
    EXPECT_EQ(m_List->FirstItem(), nullptr);
    // Recycling has two stages. An item that leaves the chain is first marked as waiting and stays
    // under the content; the end of the frame moves it to the pool, takes the index off its name
    // and runs its recycle hook. Checks before and after Step tell the stages apart.
    for (TestCell* cell : cells) {
        EXPECT_TRUE(cell->isWaitRecycle());
        EXPECT_EQ(cell->GetSceneObject()->GetParent(), m_List->GetContent()->GetSceneObject());
        EXPECT_EQ(cell->recycles, 0);
    }
    Step();
    for (TestCell* cell : cells) {
        EXPECT_TRUE(cell->isStandby());
        EXPECT_EQ(cell->GetSceneObject()->GetParent(), m_List->itemPool()->GetSceneObject());
        EXPECT_EQ(cell->objName(), "Cell");
        EXPECT_EQ(cell->recycles, 1);
    }
}

TEST_F(ScrollViewTest, ItemsAreReusedPerTemplateAndNoneIsMadeOnceTheFirstScreenHasScrolled) {
    std::vector<std::string> templates;
    for (int i = 0; i < 90; ++i) {
        templates.push_back(i % 3 == 2 ? "Banner" : "Cell");
    }
    m_List->Init();
    Fill(templates);
    m_List->Refresh();
    Step();
    DragBy(1000, 25);  // a slow drag over the first screen
    Step(60);
    std::size_t alive = m_List->ItemCount();
    // Two cells and a banner repeat every 800 units, so at most four cells and two banners can
    // touch the 1000-unit viewport. The limit of 7 leaves room for one more item.
    EXPECT_LE(alive, 7u);

    // Flings down the whole list to its end and back up to its top.
    for (int fling = 0; fling < 40 && ContentY(*m_List) < ContentHeight() - 1000.0f - 1.0f; ++fling) {
        DragBy(700, 3);
        Step(30);
        EXPECT_EQ(Chain(*m_List), Touching()) << "at " << ContentY(*m_List);
    }
    // Lets the remaining motion die out, so that the end position can be compared within half a
    // unit.
    Step(240);
    EXPECT_NEAR(ContentY(*m_List), ContentHeight() - 1000.0f, 0.5f);
    EXPECT_EQ(Chain(*m_List).back(), 89);
    for (int fling = 0; fling < 40 && ContentY(*m_List) > 1.0f; ++fling) {
        DragBy(-700, 3);
        Step(30);
        EXPECT_EQ(Chain(*m_List), Touching()) << "at " << ContentY(*m_List);
    }
    Step(240);
    EXPECT_EQ(Chain(*m_List), Touching());
    EXPECT_EQ(Chain(*m_List).front(), 0);

    // The count taken after the first screen has not grown on the way down and back, so every
    // later entry was served by an existing item.
    EXPECT_EQ(m_List->ItemCount(), alive);
    EXPECT_EQ(TestCell::WrongTemplateBinds(), 0);
    for (TestCell* cell : Cells(*m_List)) {
        EXPECT_EQ(cell->created, 1);
        EXPECT_EQ(cell->inits, 1);
        EXPECT_GT(cell->binds.size(), 3u);  // reused many times
    }
}

TEST_F(ScrollViewTest, SmallMovesWorkAtTheEdgesAndAJumpOfAViewportRebuilds) {
    std::vector<ScrollView::Direction> reused;
    m_List->OnReuseItem = [&reused](ScrollView::Direction direction) { reused.push_back(direction); };
    m_List->SetSpace({0, 10});
    m_List->Init();
    FillCells(30);
    m_List->Refresh();
    Step();

    // Up by 400: entry 0's bottom (100) has passed the top; entry 4 (top -840) comes in.
    m_List->SetContentPosition({0, 400}, false);
    // The items follow the content when a frame runs, so a Step has to stand between a move and
    // its check.
    Step();
    EXPECT_EQ(Chain(*m_List), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(reused, (std::vector<ScrollView::Direction>{ScrollView::Direction::Up}));

    // Back down by 300: entry 0 returns at the start, entry 4 leaves at the end.
    m_List->SetContentPosition({0, 100}, false);
    Step();
    // With the content at 100, entry 4's top is at -1240 + 100 = -1140, below the viewport's
    // bottom at -1000.
    EXPECT_EQ(Chain(*m_List), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(reused.size(), 2u);
    EXPECT_EQ(reused[1], ScrollView::Direction::Down);

    // A jump of a viewport: the visible set is rebuilt, no item is reported as reused.
    m_List->SetContentPosition({0, 1100}, false);
    Step();
    // At 1100, entry 2's bottom is at 180, above the viewport, and entry 3's at -130, inside it.
    // Entry 6's top is at -760 and entry 7's at -1070, past the bottom.
    EXPECT_EQ(Chain(*m_List), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(reused.size(), 2u);
}

TEST_F(ScrollViewTest, ScrollToItemNeedsALaidOutEntryAndIgnoresDragsWhileItRuns) {
    int finished = 0;
    int touchEnds = 0;
    m_List->OnTouchScrollEnd = [&touchEnds](Vector2, Vector2, Engine::PointerEventData&) { ++touchEnds; };
    m_List->SetSpace({0, 10});
    m_List->Init();
    FillCells(20);
    m_List->Refresh();
    FillCells(1);  // entry 20 was never laid out

    // An entry without a position starts no tween, and its callback does not run even after 40
    // frames.
    m_List->ScrollToItem(20, [&finished] { ++finished; });
    EXPECT_FALSE(m_List->IsTweening());
    Step(40);
    EXPECT_EQ(finished, 0);
    m_List->SetContentPosition({0, 800}, false);
    m_List->ScrollToItemImmediately(20);  // as if its top-left corner were at (0, 0)
    EXPECT_FLOAT_EQ(ContentY(*m_List), 0.0f);

    // Entry 6 (top -1860) to the viewport's centre: 150 - 500 + 1860.
    m_List->ScrollToItem(6, [&finished] { ++finished; });
    ASSERT_TRUE(m_List->IsTweening());
    // The drag falls in the middle of the tween. It must neither stop it nor shift its target, and
    // the touch-end handler stays silent.
    DragBy(-400, 6);
    EXPECT_TRUE(m_List->IsTweening());
    Step(30);
    EXPECT_FALSE(m_List->IsTweening());
    EXPECT_FLOAT_EQ(ContentY(*m_List), 1510.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(touchEnds, 0);
    Step();
    EXPECT_EQ(Chain(*m_List), Touching());

    // Entries near the end stop at the content's end.
    m_List->ScrollToItem(19, 0.2f, nullptr);
    Step(15);
    // Twenty laid-out cells make the content 20 * 310 - 10 = 6190 tall, so its end is at 5190.
    // Centring entry 19 (top -5890) would need 5540, so the position stops at 5190.
    EXPECT_FLOAT_EQ(ContentY(*m_List), ContentHeight() - 1000.0f);
}

TEST_F(ScrollViewTest, TheEndsAreClampedOrElastic) {
    struct Case {
        Engine::MovementType movement;
        bool overshoots;
    };
    for (Case c : {Case{Engine::MovementType::Clamped, false}, Case{Engine::MovementType::Elastic, true}}) {
        SCOPED_TRACE(c.overshoots ? "elastic" : "clamped");
        ScrollView* list = LoadList<ScrollView>("VerticalList");
        list->SetMovementType(c.movement);
        list->SetSpace({0, 10});
        list->Init();
        for (int i = 0; i < 12; ++i) {
            list->AddData(std::make_shared<ScrollViewItemData>("Cell", std::string("Cell")));
        }
        list->Refresh();
        // Read after Refresh, which sets the content's height: 12 * 310 - 10 = 3710, so the end is
        // at 2710. The fling below starts 100 units before it.
        const float end = list->GetContent()->GetRect().height - 1000.0f;
        list->SetContentPosition({0, end - 100}, false);
        Step();
        float highest = 0;
        // 600 units in 3 frames is more than the 100 left, so the list is driven into its end. The
        // loop records the furthest point while the motion settles.
        DragBy(600, 3);
        for (int frame = 0; frame < 180; ++frame) {
            Step();
            highest = std::max(highest, ContentY(*list));
        }
        EXPECT_EQ(highest > end + 1.0f, c.overshoots);
        EXPECT_NEAR(ContentY(*list), end, 0.5f);
        EXPECT_EQ(list->GetVelocity(), (Vector2{0, 0}));
        EXPECT_EQ(Chain(*list).back(), 11);

        // Pulled down past the top: elastic comes back, clamped never leaves.
        list->SetContentPosition({0, 0}, false);
        Step();
        float lowest = 0;
        DragBy(-300, 10);
        for (int frame = 0; frame < 120; ++frame) {
            lowest = std::min(lowest, ContentY(*list));
            Step();
        }
        EXPECT_EQ(lowest < -1.0f, c.overshoots);
        EXPECT_NEAR(ContentY(*list), 0.0f, 0.5f);
        EXPECT_EQ(Chain(*list).front(), 0);
        // The list is removed and a frame run before the next case loads its own, so the two lists
        // do not share the screen or the drags.
        Engine::Object::Destroy(list->GetSceneObject());
        Step();
    }
}

TEST_F(ScrollViewTest, ValueHandlerRunsEveryFrameAndScrollingOnlyWhileMoving) {
    int values = 0;
    int scrolling = 0;
    m_List->OnValueChanged = [&values](Vector2, Vector2) { ++values; };
    m_List->OnScrolling = [&scrolling](bool, Vector2, Vector2) { ++scrolling; };
    m_List->Init();
    FillCells(30);
    m_List->Refresh();
    Step(5);
    EXPECT_EQ(values, 5);
    EXPECT_EQ(scrolling, 0);

    // The content is 9000 tall and can move 8000, far enough for these 10 frames to run without
    // meeting the end.
    m_List->SetVelocity({0, 2000});
    Step(10);
    EXPECT_EQ(scrolling, 10);
    m_List->StopMovement();
    Step(3);
    EXPECT_EQ(scrolling, 10);
    // 5 idle frames, 10 moving and 3 after the stop: the value handler does not depend on
    // movement.
    EXPECT_EQ(values, 18);
}

TEST_F(ScrollViewTest, AViewWithBothAxesIsLeftAsItIs) {
    // Init still reports the list as initialised but sets nothing up: the pools stay active, no
    // templates are collected and the content's anchors stay untouched. So isInit alone does not
    // mean that the list can show entries.
    m_List->SetHorizontal(true);
    m_List->Init();
    EXPECT_TRUE(m_List->isInit());
    EXPECT_TRUE(m_List->itemPool()->GetSceneObject()->GetActiveSelf());
    EXPECT_TRUE(m_List->templatePool()->GetSceneObject()->GetActiveSelf());
    EXPECT_TRUE(m_List->templateList().empty());
    EXPECT_EQ(m_List->GetContent()->GetAnchorMin(), (Vector2{0, 1}));  // as the template made it
}

TEST_F(ScrollViewTest, ItemHooksRunInTheirOrderAndAReuseWithinTheFrameSkipsRecycle) {
    m_List->Init();
    FillCells(10);
    m_List->Refresh();
    auto* first = static_cast<TestCell*>(m_List->FirstItem());
    EXPECT_EQ(first->created, 1);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(first->activations, 1);
    EXPECT_FALSE(first->isDirty());
    // Create anchored it at the content's top-left corner and kept the template's size.
    EXPECT_EQ(first->rectTransform()->GetAnchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(first->rectTransform()->GetRect().Size(), (Vector2{1020, 300}));

    m_List->Refresh();  // every item leaves the chain and is taken back in the same frame
    Step();
    EXPECT_EQ(m_List->ItemCount(), 4u);
    for (TestCell* cell : Cells(*m_List)) {
        // One activation came from the first Refresh and one from the second. The items were taken
        // back before the frame ended, so the recycle hook was skipped.
        EXPECT_EQ(cell->activations, 2);
        EXPECT_EQ(cell->recycles, 0);
        EXPECT_TRUE(cell->isUsing());
    }

    // A second Init has no effect, so the counter stays at 1.
    first->Init();
    EXPECT_EQ(first->inits, 1);
    // The name and index follow each call at once, but the refresh hook waits for RefreshItem and
    // runs once, with the data of the last call.
    first->RefreshData(3, std::string("Cell"));
    first->RefreshData(7, std::string("Cell"));
    EXPECT_EQ(first->objName(), "Cell7");
    EXPECT_EQ(first->dataIndex(), 7);
    m_List->RefreshItem();
    EXPECT_EQ(first->refreshes, 1);

    // The reference point of the rectangle lands on the position, whatever the pivot.
    first->rectTransform()->SetPivot({0.5f, 0.5f});
    first->SetSize(100, 50);
    first->SetAnchoredPositionByLeftTopPos({10, -20});
    // The pivot is at the centre of a 100 x 50 rectangle, so putting its left top corner at (10,
    // -20) moves the pivot to 10 + 50 and -20 - 25.
    EXPECT_EQ(first->rectTransform()->GetAnchoredPosition(), (Vector2{60, -45}));
    first->SetAnchoredPositionByCenterPos({10, -20});
    EXPECT_EQ(first->rectTransform()->GetAnchoredPosition(), (Vector2{10, -20}));
    // An entry made without a size reports it as invalid, and its height then comes from the
    // template.
    EXPECT_FALSE(ScrollViewItemData("Cell", {}).IsSizeValid());
}

}  // namespace
