/*
 * Feeds a scrolling list with rows of different heights and checks where the entries lie, which of
 * them have a row and how often rows are bound. Appending an entry fixes its length and top in the
 * list's data; Refresh then gives rows to the entries that meet the viewport, and scrolling moves
 * rows between entries through a pool. The helpers read that same data from two sides: Shown lists
 * the entries that hold a row, Visible those that should by their geometry, and the two must agree
 * after any scroll.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/VerticalScrollRect.h"
#include "tests/framework/ui/ListFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace ListTestSupport;
using KavoFramWork::VerticalScrollRect;
using KavoFramWork::VerticalScrollRectItemData;
using KavoFramWork::VerticalScrollRectTotalData;
using Mode = VerticalScrollRect::RefreshMode;

// The variable-height list of fixtures/: a viewport 200 tall whose middle is the screen point
// (540, 1620); rows "Tall" 100, "Short" 50, "Mid" 80 and the self-sizing "Auto" 60.
class VerticalScrollRectTest : public ListFixture {
protected:
    VerticalScrollRectTest() {
        m_List = LoadList<VerticalScrollRect>("VerticalRows");
        m_List->Init(1.0f);
    }

    void Append(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            m_List->AppendItem(name, name);
        }
    }
    // Tops are 0 or negative, since the list grows downwards from the content's upper edge.
    std::vector<float> Tops() const {
        std::vector<float> tops;
        for (const auto& entry : m_List->data()->m_list) {
            tops.push_back(entry->AnchorPositionY);
        }
        return tops;
    }
    // The indexes of the entries that have a row.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const auto& entry : m_List->data()->m_list) {
            if (entry->Item) {
                shown.push_back(entry->Index);
            }
        }
        return shown;
    }
    // Worked out from the content's offset and the 200 viewport height alone, without looking at
    // the rows, so it can serve as the expected value for Shown.
    std::vector<int> Visible() const {
        std::vector<int> visible;
        float c = m_List->GetContent()->GetAnchoredPosition().y;
        for (const auto& entry : m_List->data()->m_list) {
            if (entry->IsShow(c, 200)) {
                visible.push_back(entry->Index);
            }
        }
        return visible;
    }
    // The index is not checked, and the result can be used only while that entry is shown.
    TestRow* RowOf(int index) const {
        return static_cast<TestRow*>(m_List->data()->m_list[static_cast<std::size_t>(index)]->Item.Get());
    }

    VerticalScrollRect* m_List = nullptr;
};

TEST_F(VerticalScrollRectTest, RowsStackByTheirHeightsAndEveryIntersectingRowIsShown) {
    Append({"Tall", "Short", "Mid"});
    // Each top is the sum of the heights above it: 100, then 100 + 50 = 150. The last 80 makes the
    // content 230.
    EXPECT_EQ(Tops(), (std::vector<float>{0, -100, -150}));
    EXPECT_FLOAT_EQ(m_List->ContentHeight, 230.0f);
    EXPECT_FLOAT_EQ(m_List->GetContent()->GetRect().height, 230.0f);
    m_List->Refresh(Mode::Max);
    // The third row's top (-150) is not below the viewport's bottom (-200).
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(static_cast<Engine::RectTransform*>(RowOf(2)->GetTransform())->GetAnchoredPosition().y,
                    -150.0f);
    // Returned as a positive distance from the top, the opposite sign of the entry's own position.
    EXPECT_FLOAT_EQ(m_List->CalcItemAnchorPosYByIndex(2), 150.0f);
}

TEST_F(VerticalScrollRectTest, ScrollingTakesRowsFromThePoolAndGivesThemBack) {
    std::vector<std::string> names;
    // Three rows are 230 tall, so 120 of them make 9200, far more than the flings below can cross.
    for (int i = 0; i < 120; ++i) {
        names.push_back(i % 3 == 0 ? "Tall" : (i % 3 == 1 ? "Short" : "Mid"));
    }
    Append(names);
    m_List->Refresh(Mode::Max);
    Step();
    // The first scroll lets the list make the rows it needs while moving; the count taken after it
    // must not grow any more.
    Drag({540, 1620}, {540, 1700}, 10);
    Step(30);
    std::size_t made = m_List->GetContent()->GetSceneObject()->GetComponentsInChildren<TestRow>(true).size();
    // Fifteen flings towards the end, then fifteen back, so rows are taken and returned at both
    // edges.
    for (float dy : {150.0f, -150.0f}) {
        for (int fling = 0; fling < 15; ++fling) {
            Drag({540, 1620}, {540, 1620 + dy}, 2);
            Step(20);
            EXPECT_EQ(Shown(), Visible()) << m_List->GetContent()->GetAnchoredPosition().y;
        }
    }
    EXPECT_EQ(m_List->GetContent()->GetSceneObject()->GetComponentsInChildren<TestRow>(true).size(), made);
    EXPECT_LE(made, 12u);
}

TEST_F(VerticalScrollRectTest, MinModeKeepsTheShownRowsAndMaxModeBindsThemAnew) {
    Append({"Tall", "Short", "Mid", "Tall", "Tall"});
    m_List->Refresh(Mode::Max);
    ASSERT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    TestRow* first = RowOf(0);
    m_List->Refresh(Mode::Min);
    EXPECT_EQ(first->binds, 1);
    m_List->Refresh(Mode::Max);
    // Three rows bound twice each. The sum is compared because a row may come back from the pool
    // under another entry.
    EXPECT_EQ(RowOf(0)->binds + RowOf(1)->binds + RowOf(2)->binds, 6);

    // To a row: half a viewport above it plus a quarter of its height, within the content.
    int done = 0;
    m_List->ScrollToIndex(3, 0.2f, [&done] { ++done; });
    Step(15);
    // Row 3 starts at 230; less half the viewport (100), plus a quarter of its height (25), that
    // is 155, below the limit of 230.
    EXPECT_FLOAT_EQ(m_List->GetContent()->GetAnchoredPosition().y, 230.0f - 100.0f + 25.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Shown(), Visible());
    // A target above the top is held at 0.
    m_List->ScrollToValueImmediately(-1);
    EXPECT_FLOAT_EQ(m_List->GetContent()->GetAnchoredPosition().y, 0.0f);
    m_List->ScrollToBottomImmediately(0);
    // The five rows add up to 430, and the furthest offset is that less the viewport's 200.
    EXPECT_FLOAT_EQ(m_List->GetContent()->GetAnchoredPosition().y, 430.0f - 200.0f);
    EXPECT_TRUE(m_List->CheckIsBottom(1));
}

TEST_F(VerticalScrollRectTest, AListThatFitsIgnoresScrollsToARow) {
    Append({"Tall", "Short"});
    m_List->Refresh(Mode::Max);
    int done = 0;
    m_List->ScrollToIndex(1, 0.2f, [&done] { ++done; });
    Step(30);
    // The content of 150 fits in 200, so the call is dropped together with its completion: a
    // caller must not wait for it.
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(m_List->GetContent()->GetAnchoredPosition().y, 0.0f);
}

TEST_F(VerticalScrollRectTest, ASelfSizingRowGivesItsHeightToItsEntry) {
    struct Case {
        float entryLength;
        float kept;
    };
    // Declared outside the loop because the callback that counts into it stays installed when the
    // row grows after the loop.
    int recalcs = 0;
    // The row measures itself as 60. An entry that says 60.8 is close enough and is left alone;
    // one that says 90 is corrected to 60, with one recalculation.
    for (Case c : {Case{60.8f, 60.8f}, Case{90.0f, 60.0f}}) {
        SCOPED_TRACE(c.entryLength);
        m_List->ClearAll();
        // Reset after ClearAll, since the previous pass's callback is still installed during that
        // call.
        recalcs = 0;
        m_List->OnRecalcItemCall = [&recalcs] { ++recalcs; };
        m_List->AppendData(
            std::make_shared<VerticalScrollRectItemData>("Auto", c.entryLength, std::any(), true), true);
        Append({"Short"});
        m_List->Refresh(Mode::Max);
        EXPECT_FLOAT_EQ(m_List->data()->m_list[0]->Length, c.kept);
        EXPECT_FLOAT_EQ(m_List->data()->m_list[1]->AnchorPositionY, -c.kept);
        EXPECT_EQ(recalcs, c.kept == c.entryLength ? 0 : 1);
    }
    // The row grows: its entry follows and the rows below move down.
    static_cast<Engine::RectTransform*>(RowOf(0)->GetTransform())
        ->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, 120);
    // Read with no Step or Refresh in between: the entry follows as soon as the row's size
    // changes.
    EXPECT_FLOAT_EQ(m_List->data()->m_list[0]->Length, 120.0f);
    EXPECT_FLOAT_EQ(static_cast<Engine::RectTransform*>(RowOf(1)->GetTransform())->GetAnchoredPosition().y,
                    -120.0f);
    EXPECT_FLOAT_EQ(m_List->data()->m_contentHeight, 170.0f);
}

TEST_F(VerticalScrollRectTest, SetDataReplacesTheRowsAlsoWithTheListsOwnTotal) {
    auto total = std::make_shared<VerticalScrollRectTotalData>();
    // All three use the "Tall" template, so tops of -100 and -150 show that the entry's length
    // counts and not the template's height.
    for (float length : {100.0f, 50.0f, 80.0f}) {
        total->m_list.push_back(
            std::make_shared<VerticalScrollRectItemData>("Tall", length, std::any(), false));
    }
    m_List->SetData(total);
    // Setting the same total again must replace the entries; appending would give six.
    m_List->SetData(total);
    EXPECT_EQ(m_List->data()->m_list.size(), 3u);
    EXPECT_EQ(Tops(), (std::vector<float>{0, -100, -150}));
    EXPECT_FLOAT_EQ(m_List->ContentHeight, 230.0f);

    // The argument is the list's own data, so clearing it before reading the argument would leave
    // no rows.
    m_List->SetData(m_List->data());
    EXPECT_EQ(m_List->data()->m_list.size(), 3u);
    EXPECT_EQ(Tops(), (std::vector<float>{0, -100, -150}));
    // SetData binds rows by itself; no Refresh was called.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
}

TEST_F(VerticalScrollRectTest, UnknownOrEmptyTemplatesAreLoggedAndAppendNothing) {
    TestSupport::LogCapture log;
    Append({"Nowhere", "Empty"});
    // With both names refused, no data object is made, and the Refresh below must cope with null
    // by logging a warning.
    EXPECT_EQ(m_List->data(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "name<Nowhere> can not be find!"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "搞锤子！你预制都不挂的？Empty"));
    m_List->Refresh(Mode::Min);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Refresh but m_data or m_data.list is null!"));
}

}  // namespace
