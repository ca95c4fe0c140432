#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/PageView.h"
#include "framework/ui/ScrollViewItemData.h"
#include "tests/framework/ui/ListFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace ListTestSupport;
using Engine::Vector2;
using KavoFramWork::PageView;
using KavoFramWork::ScrollViewItem;
using KavoFramWork::ScrollViewItemData;

// The page list of fixtures/: a horizontal 1080 x 1000 viewport with 1080 x 1000 pages, no
// spacing and no padding; its middle is the screen point (540, 1220).
class PageViewTest : public ListFixture {
protected:
    PageViewTest() { Load(); }

    // A new page list whose page changes are recorded.
    void Load() {
        m_Pages = LoadList<PageView>("PageList");
        m_Pages->OnBeginScrollToItem.AddListener(
            [this](ScrollViewItem* item) { m_Begun.push_back(item->dataIndex()); });
        m_Pages->OnFinishScrollToItem.AddListener(
            [this](ScrollViewItem* item) { m_Finished.push_back(item->dataIndex()); });
    }

    void Open(int count, bool vertical = false) {
        if (vertical) {
            m_Pages->SetHorizontal(false);
            m_Pages->SetVertical(true);
        }
        m_Pages->Init();
        for (int i = 0; i < count; ++i) {
            m_Pages->AddData(std::make_shared<ScrollViewItemData>("Page", std::string("Page")));
        }
        m_Pages->Refresh();
        Step();
    }

    // A drag of the finger by the offset in the frames (6 frames is a swipe, 40 a slow drag).
    void DragBy(Vector2 offset, int frames) { Drag({540, 1220}, Vector2{540, 1220} + offset, frames); }

    // The content position that shows the main page exactly.
    Vector2 MainPageShown() const {
        Engine::Bounds page = m_Pages->mainItem()->GetBounds();
        return m_Pages->GetHorizontal() ? Vector2{-page.GetMin().x, 0} : Vector2{0, -page.GetMax().y};
    }
    Vector2 Content() const { return m_Pages->GetContent()->GetAnchoredPosition(); }

    PageView* m_Pages = nullptr;
    std::vector<int> m_Begun;
    std::vector<int> m_Finished;
};

TEST_F(PageViewTest, SwipesTurnOnePageAndTheCurrentPageSitsAtTheStartMiddleOrEnd) {
    struct Case {
        bool vertical;
        Vector2 forward;  // the finger's swipe towards the next page
        std::vector<Vector2> shown;
    };
    std::vector<Case> cases{
        {false, {-500, 0}, {{0, 0}, {-1080, 0}, {-1080, 0}, {-1080, 0}, {-2160, 0}}},
        {true, {0, 500}, {{0, 0}, {0, 1000}, {0, 1000}, {0, 1000}, {0, 2000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertical ? "vertical" : "horizontal");
        Load();
        Open(5, c.vertical);
        EXPECT_EQ(m_Pages->GetContent()->GetRect().Size(),
                  c.vertical ? Vector2(1080, 3000) : Vector2(3240, 1000));
        EXPECT_EQ(Content(), c.shown[0]);
        for (int page = 1; page < 5; ++page) {
            DragBy(c.forward, 6);
            Step(20);
            ASSERT_EQ(m_Pages->mainItem()->dataIndex(), page);
            EXPECT_EQ(Content(), c.shown[static_cast<std::size_t>(page)]);
            EXPECT_EQ(Content(), MainPageShown());
            EXPECT_TRUE(m_Pages->mainItem()->isMain());
            EXPECT_EQ(m_Pages->backupItem(), nullptr);
        }
        DragBy(c.forward, 6);  // past the last page: nothing to turn to
        Step(60);
        EXPECT_EQ(m_Pages->mainItem()->dataIndex(), 4);
        for (int page = 3; page >= 0; --page) {
            DragBy(-c.forward, 6);
            Step(20);
            ASSERT_EQ(m_Pages->mainItem()->dataIndex(), page);
            EXPECT_EQ(Content(), c.shown[static_cast<std::size_t>(page)]);
        }
        EXPECT_EQ(m_Finished, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 0}));
        EXPECT_EQ(m_Begun, m_Finished);
        EXPECT_LE(m_Pages->ItemCount(), 3u);
        m_Begun.clear();
        m_Finished.clear();
    }
}

TEST_F(PageViewTest, SlowDragsSettleOnThePageThatCoversTheCentre) {
    Open(5);
    // 300 to the left: the first page still covers the centre and comes back in 0.3 s, that is
    // 18 frames counting the frame of the release.
    DragBy({-300, 0}, 40);
    EXPECT_EQ(m_Begun, (std::vector<int>{0}));
    Step(16);
    EXPECT_TRUE(m_Finished.empty());
    Step();
    EXPECT_EQ(m_Finished, (std::vector<int>{0}));
    EXPECT_EQ(Content(), (Vector2{0, 0}));
    EXPECT_EQ(m_Pages->backupItem(), nullptr);

    // 700 to the left: the next page covers the centre and is turned to in 0.3 s.
    DragBy({-700, 0}, 40);
    Step(16);
    EXPECT_EQ(m_Finished.size(), 1u);
    Step();
    EXPECT_EQ(m_Finished, (std::vector<int>{0, 1}));
    EXPECT_EQ(Content(), (Vector2{-1080, 0}));
}

TEST_F(PageViewTest, SwipesOutOfRangeAndASinglePageTurnNothing) {
    Open(5);
    DragBy({500, 0}, 6);  // from the first page towards a previous one
    Step(60);
    EXPECT_TRUE(m_Begun.empty());
    EXPECT_EQ(m_Pages->mainItem()->dataIndex(), 0);
    EXPECT_NEAR(Content().x, 0.0f, 0.5f);

    PageView* single = LoadList<PageView>("PageList");
    single->SetSpace({20, 0});
    single->SetPadding({10, 30, 0, 0});
    single->Init();
    single->AddData(std::make_shared<ScrollViewItemData>("Page", std::string("Page")));
    single->Refresh();
    EXPECT_FLOAT_EQ(single->GetContent()->GetRect().width, 1080.0f + 2 * 20 + 10 + 30);
    int changes = 0;
    single->OnBeginScrollToItem.AddListener([&changes](ScrollViewItem*) { ++changes; });
    for (Vector2 offset : {Vector2{-400, 0}, Vector2{400, 0}}) {
        for (int frames : {6, 40}) {
            DragBy(offset, frames);
            Step(90);
            EXPECT_EQ(single->mainItem()->dataIndex(), 0);
            EXPECT_EQ(single->backupItem(), nullptr);
            float x = single->GetContent()->GetAnchoredPosition().x;
            EXPECT_TRUE(x <= 0.5f && x >= -80.5f) << x;
        }
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(PageViewTest, ADragBegunDuringAPageChangeIsIgnoredAlsoWhenItEndsAfterIt) {
    Open(5);
    m_Pages->ScrollToItem(1, nullptr);
    DragBy({-100, 0}, 30);  // begins at once, ends after the 0.3 s change
    Step(60);
    EXPECT_EQ(m_Pages->mainItem()->dataIndex(), 1);
    EXPECT_EQ(m_Finished, (std::vector<int>{1}));
    EXPECT_EQ(Content(), (Vector2{-1080, 0}));
}

TEST_F(PageViewTest, AChangeOverSeveralPagesAnimatesOnePageWidth) {
    Open(7);
    int finished = 0;
    m_Pages->ScrollToItem(5, [&finished] { ++finished; });
    float lowest = 0;
    for (int frame = 0; frame < 25; ++frame) {
        Step();
        lowest = std::min(lowest, Content().x);
    }
    EXPECT_GE(lowest, -1080.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(m_Pages->mainItem()->dataIndex(), 5);
    EXPECT_EQ(Content(), (Vector2{-1080, 0}));
    EXPECT_EQ(m_Pages->mainItem()->objName(), "Page5");

    m_Pages->ScrollToItemImmediately(6);
    EXPECT_EQ(m_Pages->mainItem()->dataIndex(), 6);
    EXPECT_EQ(Content(), (Vector2{-2160, 0}));
    EXPECT_EQ(m_Finished, (std::vector<int>{5}));
}

TEST_F(PageViewTest, ARefreshAfterTheListShrankShowsTheLastEntry) {
    TestSupport::LogCapture log;
    Open(5);
    m_Pages->ScrollToItemImmediately(3);
    m_Pages->InsertData(0, std::make_shared<ScrollViewItemData>("Page", std::string("Page")));
    m_Pages->DeleteData(0);
    EXPECT_EQ(m_Pages->DataCount(), 5);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PageView 不支持InsertData"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PageView 不支持DeleteData"));
    EXPECT_EQ(m_Pages->mainItem()->dataIndex(), 3);

    m_Pages->ClearData();
    for (int i = 0; i < 2; ++i) {
        m_Pages->AddData(std::make_shared<ScrollViewItemData>("Page", std::string("Page")));
    }
    m_Pages->Refresh();
    EXPECT_EQ(m_Pages->mainItem()->dataIndex(), 1);
    EXPECT_EQ(m_Pages->GetContent()->GetRect().width, 2160.0f);
    EXPECT_EQ(Content(), (Vector2{-1080, 0}));
}

}  // namespace
