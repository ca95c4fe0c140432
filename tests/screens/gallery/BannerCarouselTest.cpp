/*
 * Drives the banner carousel, its page dots and the banner tap handling without the real gallery
 * window. The carousel tests build cells, then step frames or feed pointer events and compare the
 * chosen index and cell positions, where x = 0 is the centred cell. The dot tests build the small
 * node tree that the dots look up by name. The tap tests put recording callbacks into static
 * hooks, so a click shows up as an entry in a vector or a raised counter.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/GameHelper.h"
#include "screens/gallery/BannerBaseItem.h"
#include "screens/gallery/GalleryWindowBannersSr.h"
#include "screens/gallery/TopBannerLight.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/screens/support/UINodes.h"
#include "tests/support/EngineFixture.h"

namespace {

using PelkoParade::QD::NetBannerType;
using PelkoParade::UI::BannerBaseItem;
using PelkoParade::UI::BannerItem_Normal;
using PelkoParade::UI::GalleryWindowBannersSr;
using PelkoParade::UI::TopBannerLight;
using ScreenTests::UINodes;

constexpr float kPitch = 1000.0f;

// A carousel over a 1080-wide view with cells 1000 apart, and the index each change reported.
class BannerCarouselTest : public TestSupport::EngineFixture {
protected:
    BannerCarouselTest() {
        Engine::SceneObject* view = UINodes::Node("Banners", nullptr, {0, 0}, {1080, 400});
        carousel = view->AddComponent<GalleryWindowBannersSr>();
        carousel->Init({1080, 400}, {kPitch, 400});
        // Captures this, so the fixture must outlive any index change the carousel reports.
        carousel->onChoosingIndexChanged = [this](int index) { reported.push_back(index); };
    }
    // May be called again within a test: SetMoveTars takes the new cells in place of the old, and
    // the fling cases count on the choice being back at index 0 afterwards.
    void Build(int count) {
        std::vector<Engine::Ref<BannerBaseItem>> cells;
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject* node =
                UINodes::Node("Cell" + std::to_string(i), carousel->GetSceneObject(), {0, 0}, {960, 400});
            cells.emplace_back(node->AddComponent<BannerItem_Normal>());
        }
        carousel->SetMoveTars(cells);
    }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (int i = 0; i < carousel->Count(); ++i) {
            xs.push_back(carousel->XOf(i));
        }
        return xs;
    }
    // A drag from the centre: one step of dx after the seconds, then the end.
    void Drag(float dx, float seconds) {
        Engine::PointerEventData event;
        event.position = {540, 200};
        carousel->OnBeginDrag(event);
        // The time passes before the single move, at 60 frames a second, so the drag speed is dx
        // over seconds: -300 in 0.5 s is 30 frames and 600 units/s. Zero seconds steps no frame at
        // all.
        Step(static_cast<int>(seconds * 60.0f));
        event.delta = {dx, 0};
        event.position = {540 + dx, 200};
        carousel->OnDrag(event);
        carousel->OnEndDrag(event);
    }
    void Settle() {
        // Stops after 120 frames, 2 s, so a carousel that never comes to rest fails the position
        // check that follows instead of hanging the test.
        for (int frame = 0; frame < 120 && carousel->isMovingToNext(); ++frame) {
            Step();
        }
    }

    GalleryWindowBannersSr* carousel = nullptr;
    std::vector<int> reported;
};

TEST_F(BannerCarouselTest, ThreeCellsWrapTheLastLeftOfTheFirstTwoDoNot) {
    Build(3);
    // In a plain row the third cell would stand at 2000. It is moved back by three pitches to
    // -1000, so a drag to the right from the first cell has the last one to show.
    EXPECT_EQ(Xs(), (std::vector<float>{0, kPitch, -kPitch}));
    EXPECT_EQ(carousel->choosingIndex(), 0);
    GalleryWindowBannersSr* two =
        UINodes::Node("Two", nullptr, {0, 0}, {1080, 400})->AddComponent<GalleryWindowBannersSr>();
    two->Init({1080, 400}, {kPitch, 400});
    std::vector<Engine::Ref<BannerBaseItem>> cells;
    for (int i = 0; i < 2; ++i) {
        cells.emplace_back(
            UINodes::Node("C", two->GetSceneObject(), {0, 0}, {960, 400})->AddComponent<BannerItem_Normal>());
    }
    two->SetMoveTars(cells);
    EXPECT_EQ(two->XOf(0), 0.0f);
    // With two cells the last stays on the right at 1000; it is not moved to -1000 as the last of
    // three is.
    EXPECT_EQ(two->XOf(1), kPitch);
}

TEST_F(BannerCarouselTest, FlingsChooseTheNeighbourSlowDragsTheNearest) {
    struct Case {
        float dx;
        float seconds;
        int chosen;
    };
    // Left at 600 units/s: the next; right fast from the first: the last; slow past half a pitch:
    // the cell now nearest; slow and short: the same cell.
    for (const Case& c :
         {Case{-300, 0.5f, 1}, Case{300, 0.25f, 2}, Case{-600, 2.0f, 1}, Case{-300, 2.0f, 0}}) {
        Build(3);
        // The speeds are 600, 1200, 300 and 150 units/s; the first two count as flings. At -600
        // the second cell stands at 400 and the first at -600, so the second is nearer. At -300
        // they stand at 700 and -300, so the first is kept.
        Drag(c.dx, c.seconds);
        EXPECT_EQ(carousel->choosingIndex(), c.chosen) << c.dx << " in " << c.seconds;
        Settle();
        // The choice is made when the drag ends, but the cell reaches the centre over later
        // frames, hence the wait before this check.
        EXPECT_NEAR(carousel->XOf(c.chosen), 0.0f, 0.1f) << c.dx << " in " << c.seconds;
    }
}

TEST_F(BannerCarouselTest, AdvancesEveryFiveSecondsAndDragsRestartTheWait) {
    Build(3);
    // 294 frames are 4.9 s, just short of the wait; the 12 after them make 5.1 s. The margin on
    // both sides keeps the test clear of frame rounding.
    Step(294);
    EXPECT_EQ(carousel->choosingIndex(), 0);
    Step(12);
    EXPECT_EQ(carousel->choosingIndex(), 1);
    Settle();
    EXPECT_NEAR(carousel->XOf(1), 0.0f, 0.1f);

    Step(240);  // 4 s into the next wait, a drag without movement restarts it.
    Drag(0, 0);
    // 270 frames are 4.5 s since the drag. Without the restart the wait would have run for at
    // least 510 frames, 8.5 s, and the carousel would have moved on. The 36 frames below bring it
    // to 5.1 s.
    Step(270);
    EXPECT_EQ(carousel->choosingIndex(), 1);
    Step(36);
    EXPECT_EQ(carousel->choosingIndex(), 2);
}

TEST_F(BannerCarouselTest, AdvancingWrapsRoundKeepingThePitch) {
    Build(3);
    // Three moves choose 1, 2 and then 0 again, so every cell has been centred once and the row
    // has wrapped.
    for (int round = 0; round < 3; ++round) {
        carousel->MoveToNext();
        Settle();
    }
    EXPECT_EQ(carousel->choosingIndex(), 0);
    std::vector<float> xs = Xs();
    // Sorted, the positions must still be one pitch apart whichever cell stands on which side.
    // Lost or doubled wraps, or drift that adds up over the moves, would show here.
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_NEAR(xs[0], -kPitch, 0.1f);
    EXPECT_NEAR(xs[1], 0.0f, 0.1f);
    EXPECT_NEAR(xs[2], kPitch, 0.1f);
    EXPECT_NEAR(carousel->XOf(0), 0.0f, 0.1f);
}

TEST_F(BannerCarouselTest, HidingTheChosenLastCellChoosesTheOneBefore) {
    Build(3);
    carousel->MoveToNext();
    carousel->MoveToNext();
    Settle();
    // The removal below matters only if the last cell is the one showing, so the test stops here
    // if it is not.
    ASSERT_EQ(carousel->curShowingIndex(), 2);
    carousel->RemoveTar(carousel->GetItemByIndex(2));
    // With index 2 gone the highest left is 1. The positions are checked with no frame stepped in
    // between, so the reset has to place the cells at once, not slide them.
    carousel->ResetState();
    EXPECT_EQ(carousel->choosingIndex(), 1);
    EXPECT_NEAR(carousel->XOf(1), 0.0f, 0.1f);
    EXPECT_NEAR(carousel->XOf(0), -kPitch, 0.1f);
}

TEST_F(BannerCarouselTest, ASingleCellNeitherMovesNorAdvances) {
    Build(1);
    carousel->MoveTars(-500);
    // 400 frames are about 6.7 s, longer than the 5 s wait, so an automatic advance would have
    // happened by now.
    Step(400);
    EXPECT_EQ(Xs(), std::vector<float>{0});
    EXPECT_EQ(carousel->choosingIndex(), 0);
}

// Dots under "Root" copied from "Root/Dot", each with a wide selected and a narrow plain look.
class BannerDotsTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {
protected:
    BannerDotsTest() {
        Engine::SceneObject* lightsNode = UINodes::Node("Lights", nullptr, {0, 0}, {600, 40});
        Engine::SceneObject* root = UINodes::Node("Root", lightsNode, {0, 0}, {600, 40});
        root->AddComponent<Engine::HorizontalLayoutGroup>();
        Engine::SceneObject* dot = UINodes::Node("Dot", root, {0, 0}, {40, 20});
        dot->AddComponent<Engine::LayoutElement>();
        // The two looks differ in width, so the dot's preferred width tells which one is in use:
        // 48 selected, 20 plain. The nodes must exist before Init is called.
        UINodes::Node("Select", dot, {0, 0}, {48, 20});
        UINodes::Node("UnSelect", dot, {0, 0}, {20, 20});
        lights = lightsNode->AddComponent<TopBannerLight>();
        lights->Init();
    }
    TopBannerLight* lights = nullptr;
};

TEST_F(BannerDotsTest, OneDotPerBannerHiddenBelowTwo) {
    lights->SetLightCount(3);
    lights->SetLightSelect(1);
    EXPECT_TRUE(lights->GetSceneObject()->GetActiveSelf());
    EXPECT_EQ(lights->ShownCount(), 3);
    ASSERT_EQ(lights->Lights().size(), 3u);
    EXPECT_FALSE(lights->Lights()[0]->IsSelected());
    EXPECT_TRUE(lights->Lights()[1]->IsSelected());
    EXPECT_EQ(
        lights->Lights()[1]->GetSceneObject()->GetComponent<Engine::LayoutElement>()->GetPreferredWidth(),
        48.0f);
    EXPECT_EQ(
        lights->Lights()[0]->GetSceneObject()->GetComponent<Engine::LayoutElement>()->GetPreferredWidth(),
        20.0f);

    lights->SetLightCount(2);
    EXPECT_EQ(lights->ShownCount(), 2);
    // Going from three banners to two keeps the third dot object and hides it. Lights() therefore
    // counts the dots made, ShownCount() those in use.
    EXPECT_EQ(lights->Lights().size(), 3u);
    lights->SetLightCount(1);
    // A single banner needs no dots, so the whole node is switched off, though the shown count
    // still reports 1.
    EXPECT_FALSE(lights->GetSceneObject()->GetActiveSelf());
    EXPECT_EQ(lights->ShownCount(), 1);
}

TEST(BannerAction, ParseActionStr) {
    struct Case {
        std::optional<std::string> action;
        std::optional<std::string> argument;
    };
    // The result is the first non-empty part between bars, so "|pic_12" gives "pic_12". Bars alone
    // hold no part and give no value, while an empty text comes back as an empty text; callers can
    // tell the two apart.
    const std::vector<Case> cases = {
        {"pic_12|extra", "pic_12"},   {"|pic_12", "pic_12"}, {"|||", std::nullopt}, {"", ""},
        {std::nullopt, std::nullopt}, {"42", "42"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BannerBaseItem::ParseActionStr(c.action), c.argument) << c.action.value_or("(none)");
    }
}

class BannerTapTest : public TestSupport::EngineFixture {
protected:
    BannerTapTest() {
        KavoFramWork::GameHelper::SetPlatformLinks(
            {nullptr, [this](const std::string& link) { opened.push_back(link); }, nullptr});
        BannerBaseItem::SetOpeners({[this](const PelkoParade::QD::PictureClass&) { ++categories; },
                                    [this](const std::string& id) { themes.push_back(id); }});
    }
    // The hooks are static and their callbacks capture this fixture. Left in place, a banner click
    // in a later test would call into a destroyed object.
    ~BannerTapTest() override {
        KavoFramWork::GameHelper::SetPlatformLinks({});
        BannerBaseItem::SetOpeners({});
    }
    std::vector<std::string> opened;
    std::vector<std::string> themes;
    int categories = 0;
};

TEST_F(BannerTapTest, EachTypeDoesItsOneThing) {
    BannerBaseItem::BannerClick(NetBannerType::otherlink, "https://example.org/a|x");
    BannerBaseItem::BannerClick(NetBannerType::otherlink, "javascript:alert(1)");
    BannerBaseItem::BannerClick(NetBannerType::otherlink, "file:///etc/passwd");
    BannerBaseItem::BannerClick(NetBannerType::otherlink, "|");
    BannerBaseItem::BannerClick(NetBannerType::outerlink, "https://example.org/b");
    // Of the five clicks one opens something: its text is cut at the bar. The javascript and file
    // schemes are refused, a lone bar holds no link, and outerlink opens nothing even with a web
    // address.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/a"});

    BannerBaseItem::BannerClick(NetBannerType::collection, "|theme_7");
    BannerBaseItem::BannerClick(NetBannerType::collection, "");
    // The leading bar is skipped to find the id, and the empty text opens no theme.
    EXPECT_EQ(themes, std::vector<std::string>{"theme_7"});

    // Without the picture data no category is found; a text that is no whole number is never looked up.
    BannerBaseItem::BannerClick(NetBannerType::category, "abc");
    BannerBaseItem::BannerClick(NetBannerType::category, "12");
    BannerBaseItem::BannerClick(NetBannerType::show, "https://example.org/c");
    // A value outside the named types, as a server might send, must do nothing.
    BannerBaseItem::BannerClick(static_cast<NetBannerType>(99), "https://example.org/d");
    EXPECT_EQ(categories, 0);
    // The one entry is the link from the first click, so neither show nor the unknown type added
    // another.
    EXPECT_EQ(opened.size(), 1u);
}

TEST(BannerAction, TagKeys) {
    EXPECT_EQ(BannerBaseItem::GetTagTxtByType(NetBannerType::shop), "Premium");
    EXPECT_EQ(BannerBaseItem::GetTagTxtByType(NetBannerType::picture), "Selected Puzzle");
    EXPECT_EQ(BannerBaseItem::GetTagTxtByType(NetBannerType::collection), "Collection");
    // A type without a tag gives an empty text.
    EXPECT_EQ(BannerBaseItem::GetTagTxtByType(NetBannerType::show), "");
}

}  // namespace
