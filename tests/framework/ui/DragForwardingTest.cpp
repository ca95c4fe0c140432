#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/EmptyImage.h"
#include "framework/ui/MyScrollRect.h"
#include "framework/ui/PageView.h"
#include "framework/ui/ScrollViewItemData.h"
#include "framework/ui/UIEventListener.h"
#include "tests/framework/ui/ListFixture.h"

namespace {

using namespace ListTestSupport;
using Engine::Vector2;
using KavoFramWork::MyScrollRect;
using KavoFramWork::ScrollView;
using KavoFramWork::ScrollViewItemData;

// How often a scroll rect's drag events were raised.
struct DragCounts {
    int begins = 0;
    int drags = 0;
    int ends = 0;

    void Watch(MyScrollRect& rect) {
        rect.onDragBegin = [this](Engine::PointerEventData&) { ++begins; };
        rect.onDraging = [this](Engine::PointerEventData&) { ++drags; };
        rect.onDragEnd = [this](Engine::PointerEventData&) { ++ends; };
    }
};

// The nested rects of fixtures/: a horizontal scroll rect over a content 3240 wide whose first
// 1080 hold a vertical scroll rect (forwarding on) over a content 3000 tall.
class DragForwardingTest : public ListFixture {
protected:
    DragForwardingTest() {
        m_Outer = LoadList<MyScrollRect>("NestedRects");
        m_Inner = m_Outer->GetSceneObject()->FindChild("Viewport/Wide/Inner")->GetComponent<MyScrollRect>();
        m_OuterCounts.Watch(*m_Outer);
        m_InnerCounts.Watch(*m_Inner);
        Step();
    }

    void DragBy(Vector2 offset, int frames) { Drag({540, 1220}, Vector2{540, 1220} + offset, frames); }
    float OuterX() const { return m_Outer->GetContent()->GetAnchoredPosition().x; }
    float InnerY() const { return m_Inner->GetContent()->GetAnchoredPosition().y; }

    MyScrollRect* m_Outer = nullptr;
    MyScrollRect* m_Inner = nullptr;
    DragCounts m_OuterCounts;
    DragCounts m_InnerCounts;
};

TEST_F(DragForwardingTest, ASidewaysDragOnTheInnerRectMovesTheOuterOneAndAnUpwardOneOnlyTheInner) {
    ASSERT_NE(m_Inner, nullptr);
    DragBy({-400, 30}, 8);
    EXPECT_LT(OuterX(), -300.0f);
    EXPECT_FLOAT_EQ(InnerY(), 0.0f);
    EXPECT_TRUE(m_Inner->Ignore());
    EXPECT_EQ(m_InnerCounts.begins, 0);
    EXPECT_EQ(m_InnerCounts.ends, 1);  // raised in every case
    EXPECT_EQ(m_OuterCounts.begins, 1);
    EXPECT_EQ(m_OuterCounts.ends, 1);
    EXPECT_EQ(m_Inner->sendList().size(), 1u);

    m_Outer->GetContent()->SetAnchoredPosition({0, 0});
    m_Outer->StopMovement();
    DragBy({30, 400}, 8);
    EXPECT_GT(InnerY(), 300.0f);
    EXPECT_FLOAT_EQ(OuterX(), 0.0f);
    EXPECT_TRUE(m_Outer->Ignore());
    EXPECT_EQ(m_InnerCounts.begins, 1);
    EXPECT_EQ(m_OuterCounts.begins, 1);
}

TEST_F(DragForwardingTest, TheDistanceLimitHoldsTheScrollBackUntilItIsPassed) {
    m_Inner->OpenMinDisLimit = true;
    m_Inner->SetInertia(false);  // the content stays where the finger leaves it
    DragBy({0, 40}, 4);
    EXPECT_FLOAT_EQ(InnerY(), 0.0f);
    EXPECT_EQ(m_InnerCounts.begins, 0);
    EXPECT_EQ(m_InnerCounts.drags, 0);
    EXPECT_EQ(m_InnerCounts.ends, 1);

    // Steps of 20: the limit is passed at 60, from where the content follows the finger.
    DragBy({0, 200}, 10);
    EXPECT_NEAR(InnerY(), 140.0f, 0.5f);
    EXPECT_EQ(m_InnerCounts.begins, 0);  // a begin released by the limit raises none
    EXPECT_EQ(m_InnerCounts.drags, 8);
    EXPECT_FALSE(m_Inner->MaskOnBeginDrag);

    // A held-back drag followed by one that starts past the limit at once.
    m_Inner->GetContent()->SetAnchoredPosition({0, 0});
    m_Inner->StopMovement();
    DragBy({0, 30}, 3);
    EXPECT_TRUE(m_Inner->MaskOnBeginDrag);
    DragBy({0, 300}, 2);
    EXPECT_NEAR(InnerY(), 150.0f, 0.5f);
    EXPECT_EQ(m_InnerCounts.begins, 1);
}

TEST_F(DragForwardingTest, WithoutPlayerTouchNothingIsRaisedOrForwarded) {
    m_Inner->SetAllowPlayerTouch(false);
    DragBy({-400, 30}, 8);
    DragBy({30, 400}, 8);
    EXPECT_FLOAT_EQ(OuterX(), 0.0f);
    EXPECT_FLOAT_EQ(InnerY(), 0.0f);
    EXPECT_EQ(m_InnerCounts.begins + m_InnerCounts.drags + m_InnerCounts.ends, 0);
    EXPECT_EQ(m_OuterCounts.begins + m_OuterCounts.drags + m_OuterCounts.ends, 0);
    EXPECT_FLOAT_EQ(m_Inner->totalDragTime(), 0.0f);
}

TEST_F(DragForwardingTest, ASwipeOnAnInnerListTurnsThePageOfTheOuterPageView) {
    auto* pages = LoadList<KavoFramWork::PageView>("PageList");
    pages->Init();
    for (int i = 0; i < 3; ++i) {
        pages->AddData(std::make_shared<ScrollViewItemData>("ListPage", std::string("ListPage")));
    }
    pages->Refresh();
    auto* inner = pages->mainItem()->GetSceneObject()->GetComponentInChildren<ScrollView>();
    ASSERT_NE(inner, nullptr);
    inner->Init();
    for (int i = 0; i < 12; ++i) {
        inner->AddData(std::make_shared<ScrollViewItemData>("Row", std::string("Row")));
    }
    inner->Refresh();
    m_Outer->GetSceneObject()->SetActive(false);  // out of the way of the touches
    Step();

    // Upward on the inner list: the list scrolls, the page stays.
    DragBy({20, 300}, 5);
    Step(30);
    EXPECT_GT(inner->GetContent()->GetAnchoredPosition().y, 250.0f);
    EXPECT_EQ(pages->mainItem()->dataIndex(), 0);
    EXPECT_FLOAT_EQ(ContentX(*pages), 0.0f);

    // A sideways swipe on it: the inner list ignores it, the page view turns the page.
    float innerY = inner->GetContent()->GetAnchoredPosition().y;
    DragBy({-400, 20}, 5);
    Step(20);
    EXPECT_EQ(pages->mainItem()->dataIndex(), 1);
    EXPECT_FLOAT_EQ(ContentX(*pages), -1080.0f);
    EXPECT_FLOAT_EQ(inner->GetContent()->GetAnchoredPosition().y, innerY);
}

TEST_F(DragForwardingTest, AnEmptyImageDrawsNothingYetTakesTheTouch) {
    m_Outer->GetSceneObject()->SetActive(false);
    Engine::Image* below =
        MakeImage("below", m_Canvas->GetSceneObject(), {0, 0}, {800, 800}, Engine::Color::Blue());
    int clicks = 0;
    KavoFramWork::UIEventListener::Get(below->GetSceneObject())->onClick =
        [&clicks](Engine::SceneObject*, Engine::PointerEventData&) { ++clicks; };
    Engine::RectTransform* cover = MakeRect("cover", m_Canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                            {0.5f, 0.5f}, {0, 0}, {400, 400});
    cover->GetSceneObject()->AddComponent<KavoFramWork::EmptyImage>()->SetColor(Engine::Color::Red());
    Step();

    Engine::Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(540, 960), UITestSupport::kBlue);
    Press({540, 960});
    Release({540, 960});
    EXPECT_EQ(clicks, 0);
    Press({540 + 300, 960});
    Release({540 + 300, 960});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
