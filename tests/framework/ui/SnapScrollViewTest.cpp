/*
 * Drives a horizontal snapping carousel with simulated drags and direct moves, then compares the
 * content's position with figures worked out from the item layout. The fixture loads the view,
 * hooks its two callbacks to record selections and starts, and calls Init; a test then adds items
 * and steps frames until the motion has ended. With snapping on, a release runs through inertia
 * and a glide back to rest on an item; with it off, the state stays at none while the scroll rect
 * coasts. The selected index, the last reported selection and the content position have to agree
 * at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "framework/ui/SnapScrollView.h"
#include "tests/framework/ui/ListFixture.h"

namespace {

using namespace ListTestSupport;
using Engine::Vector2;
using KestinGame::SnapScrollView;

// The carousel of fixtures/: a horizontal scroll rect with a 1080 x 600 viewport whose middle is
// the screen point (540, 1020), and the snapping component beside it; five 300 x 300 items.
class SnapScrollViewTest : public ListFixture {
protected:
    SnapScrollViewTest() {
        m_Snap = LoadList<SnapScrollView>("Carousel");
        m_Scroll = m_Snap->GetSceneObject()->GetComponent<Engine::ScrollRect>();
        // Both callbacks are set before Init and before there are items, so the first selection,
        // which comes with AddItems, is recorded too.
        m_Snap->OnSelectGridChanged = [this](int index) { m_Selected.push_back(index); };
        m_Snap->OnScrollStartDrag = [this] { ++m_Starts; };
        m_Snap->Init();
    }

    void AddItems(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::RectTransform* rect =
                MakeRect("Item" + std::to_string(i), m_Scroll->GetContent()->GetSceneObject(), {0, 0.5f},
                         {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
            rect->GetSceneObject()->AddComponent<Engine::Image>();
            m_Items.push_back(rect->GetSceneObject()->AddComponent<TestSnapCell>());
        }
        // A test cell has two bases, so a vector of cells can't stand in for a vector of interface
        // pointers; the range constructor converts them one by one.
        std::vector<KestinGame::ISnapScollViewItem*> items(m_Items.begin(), m_Items.end());
        m_Snap->SetItems(items, 0);
        Step();
    }

    float ContentX() const { return m_Scroll->GetContent()->GetAnchoredPosition().x; }
    // The content position that centres item i.
    static float Centred(int i) { return 540.0f - (540.0f + 320.0f * static_cast<float>(i)); }
    // The drag starts in the middle of the viewport. A negative dx pulls the content to the left,
    // towards the higher indexes.
    void Fling(float dx) { Drag({540, 1020}, {540 + dx, 1020}, 3); }

    SnapScrollView* m_Snap = nullptr;
    Engine::ScrollRect* m_Scroll = nullptr;
    std::vector<TestSnapCell*> m_Items;
    std::vector<int> m_Selected;
    int m_Starts = 0;
};

TEST_F(SnapScrollViewTest, TheFirstAndTheLastItemCanReachTheCentre) {
    AddItems(5);
    // 2 x (540 - 150) + 5 x 300 + 4 x 20
    EXPECT_FLOAT_EQ(m_Scroll->GetContent()->GetRect().width, 2360.0f);
    for (int i = 0; i < 5; ++i) {
        // Local positions count from the content's pivot; taking off the rect's left edge gives
        // the distance from that edge, for example 540 + 320 = 860 for item 1.
        EXPECT_FLOAT_EQ(m_Items[static_cast<std::size_t>(i)]->GetTransform()->GetLocalPosition().x -
                            m_Scroll->GetContent()->GetRect().x,
                        540.0f + 320.0f * static_cast<float>(i));
    }
    EXPECT_FLOAT_EQ(ContentX(), 0.0f);
    // Setting the items reports the first selection once, and not again in the frame that follows.
    EXPECT_EQ(m_Selected, (std::vector<int>{0}));
    EXPECT_FLOAT_EQ(m_Items[0]->interp, 1.0f);
    // The value falls off with the distance from the centre: one item away it is below 1 but still
    // above a half.
    EXPECT_GT(m_Items[1]->interp, 0.5f);
    EXPECT_LT(m_Items[1]->interp, 1.0f);
}

TEST_F(SnapScrollViewTest, AFlingCoastsFirstAndThenGlidesExactlyOntoTheNearestItem) {
    AddItems(5);
    Fling(-500);
    std::vector<SnapScrollView::SnapState> states;
    int coasting = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // Stores a state when it differs from the last one stored, so 240 frames shrink to the
        // sequence of changes. It is read before the step, so the state right after the release
        // counts.
        if (states.empty() || states.back() != m_Snap->snapState()) {
            states.push_back(m_Snap->snapState());
        }
        coasting += m_Snap->snapState() == SnapScrollView::SnapState::Inertia ? 1 : 0;
        Step();
    }
    EXPECT_GT(coasting, 5);
    // A direct jump from inertia to none would fail here, as would a second round of snapping.
    EXPECT_EQ(states, (std::vector<SnapScrollView::SnapState>{SnapScrollView::SnapState::Inertia,
                                                              SnapScrollView::SnapState::Reverse,
                                                              SnapScrollView::SnapState::None}));
    int selected = m_Snap->curSelectIndex();
    EXPECT_GT(selected, 0);
    EXPECT_FLOAT_EQ(ContentX(), Centred(selected));
    EXPECT_EQ(m_Selected.back(), selected);
    EXPECT_FLOAT_EQ(m_Items[static_cast<std::size_t>(selected)]->interp, 1.0f);
    EXPECT_EQ(m_Starts, 1);
}

TEST_F(SnapScrollViewTest, WithoutSnappingTheRowCoastsFreelyAndTheSelectionFollows) {
    m_Snap->isSnap = false;
    AddItems(5);
    Fling(-200);
    // Measured after the drag has ended, so any further travel is due to inertia and not to the
    // finger.
    float released = ContentX();
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        EXPECT_EQ(m_Snap->snapState(), SnapScrollView::SnapState::None);
    }
    EXPECT_LT(ContentX(), released - 100.0f);  // it coasted on
    // Works out the nearest item from the final position, independently of the view. On a tie the
    // strict comparison keeps the lower index.
    int nearest = 0;
    for (int i = 1; i < 5; ++i) {
        if (std::fabs(ContentX() - Centred(i)) < std::fabs(ContentX() - Centred(nearest))) {
            nearest = i;
        }
    }
    EXPECT_EQ(m_Snap->curSelectIndex(), nearest);
    EXPECT_EQ(m_Selected.back(), nearest);
}

TEST_F(SnapScrollViewTest, MovesToAnItemAreAnimatedOrImmediateAndIgnoredForTheSelectedOne) {
    AddItems(5);
    // Item 0 is already selected, so the call must not even raise the start callback.
    m_Snap->SnapMoveTo(0, true);
    EXPECT_EQ(m_Starts, 0);
    m_Snap->SnapMoveTo(3, true);
    // A move made by code raises the same start callback as a drag does.
    EXPECT_EQ(m_Starts, 1);
    Step(30);
    EXPECT_FLOAT_EQ(ContentX(), Centred(3));
    EXPECT_EQ(m_Snap->curSelectIndex(), 3);
    EXPECT_EQ(m_Selected.back(), 3);
    m_Snap->SnapMoveTo(1, false);
    Step(30);
    EXPECT_FLOAT_EQ(ContentX(), Centred(1));
    EXPECT_EQ(m_Snap->curSelectIndex(), 1);
    // With five items, 7 is out of range. This call and the move to item 1 together raise the
    // start count by one, from 1 to 2.
    m_Snap->SnapMoveTo(7, false);
    EXPECT_EQ(m_Starts, 2);
}

TEST_F(SnapScrollViewTest, WithoutItemsADragStartsNoSnap) {
    // Without items nothing widens the content, so it is made wider than the 1080 viewport to give
    // the drag room to scroll.
    m_Scroll->GetContent()->SetSizeDelta({3000, 600});
    Fling(-400);
    EXPECT_EQ(m_Snap->snapState(), SnapScrollView::SnapState::None);
    // The start is reported even though there is nothing to snap to.
    EXPECT_EQ(m_Starts, 1);
}

}  // namespace
