/*
 * Tests the tray, the strip of tile icons under the board, mostly by sending touches and stepping
 * frames as a finger would. An icon pulled up out of the strip puts its tile on the table;
 * bringing it back returns the tile to the tray, and letting go on the table removes the icon. The
 * checks therefore compare three things that must agree: the tray's id list, the slot centres, and
 * the board's idle or completed state for the tile. Further tests cover the initial order of the
 * ids, the strip's geometry and the edge filter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>

#include "data/globals/GlobalData.h"
#include "data/player/PlayerDataProxy.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/ui/FilterBlockBtnComp.h"
#include "game/jigsaw/view/PelkoUIUtil.h"
#include "tests/game/jigsaw/ui/GameViewFixture.h"

namespace JigsawUITests {
namespace {

using namespace KestinGame::Pelko;
using namespace KestinGame::Pelko::UI;
using Engine::Vector2;
using Status = DragListItem::ItemStatus;

class TrayTest : public GameViewFixture {
protected:
    static std::vector<int> Ids(const std::vector<DragItemData>& items) {
        std::vector<int> ids;
        for (const DragItemData& item : items) {
            ids.push_back(item.id);
        }
        return ids;
    }
    // Tile ids run from 0 to count - 1, so this is the full set in ascending order, used both as
    // input and as the expected result after sorting.
    static std::vector<int> AllIds(int count) {
        std::vector<int> ids(static_cast<std::size_t>(count));
        std::iota(ids.begin(), ids.end(), 0);
        return ids;
    }
    void AddRecords(int count) {
        auto* player = PelkoParade::QD::DataHelper::GetData<PelkoParade::QD::PlayerDataProxy>();
        for (int i = 0; i < count; ++i) {
            player->OnSaveJigsawPlayData("rec_" + std::to_string(i), false, PelkoMapSizeType::_36, 0.0f);
        }
    }
    bool IsEdge(int id) const { return Board().CheckTileIsEdge(id); }
    // Each event gets a frame of its own, so a drag made of several calls is seen as separate
    // moves rather than as one jump.
    void Touch(Engine::TouchEventKind kind, Vector2 at) {
        Engine::Input::System().OnTouch(0, kind, at);
        Step();
    }
    // Pulls the first icon up out of the strip, a frame a step, and on to the point (held there).
    void PullOut(Vector2 to) {
        Touch(Engine::TouchEventKind::Down, SlotPoint(0));
        for (float y = 290; y <= 690; y += 40) {
            Touch(Engine::TouchEventKind::Move, {120, y});
        }
        Touch(Engine::TouchEventKind::Move, to);
    }
};

TEST_F(TrayTest, InitialOrderFollowsTheFirstArrayOrTheNewPlayerRules) {
    // The layout has to come first, because IsEdge asks the board which ids lie on its border.
    LayOut(PelkoMapSizeType::_36);
    PelkoParade::QD::GlobalData::SetActiveDayCount(1);
    std::vector<int> reversed = AllIds(36);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(Ids(PelkoUIUtil::GetItemList(AllIds(36), reversed)), reversed);

    // A first array naming only some tiles puts them first; an unknown id leaves its place alone.
    std::vector<int> partial = Ids(PelkoUIUtil::GetItemList(AllIds(36), std::vector<int>{7, 99, 3}));
    // The places of known ids are kept: 7 is first and 3 is third. The 99 between them matches no
    // tile, so the second place goes to some other id.
    EXPECT_EQ(partial[0], 7);
    EXPECT_EQ(partial[2], 3);
    EXPECT_NE(partial[1], 99);

    AddRecords(1);
    std::vector<int> first = Ids(PelkoUIUtil::GetItemList(AllIds(36), std::nullopt));
    std::vector<int> edges;
    std::copy_if(first.begin(), first.end(), std::back_inserter(edges), [&](int id) { return IsEdge(id); });
    // A 6 by 6 board has 36 tiles, of which the inner 4 by 4 are not on the border: 36 - 16 = 20.
    ASSERT_EQ(edges.size(), 20U);
    // The edges were copied in the order they were found, so they equal the start of the list only
    // if no inner tile comes before the last edge.
    EXPECT_TRUE(std::equal(edges.begin(), edges.end(), first.begin())) << "edges come first";
    EXPECT_TRUE(std::is_sorted(first.begin(), first.begin() + 20));

    AddRecords(1);  // two records: edges first, in shuffled order
    std::vector<int> second = Ids(PelkoUIUtil::GetItemList(AllIds(36), std::nullopt));
    EXPECT_TRUE(std::all_of(second.begin(), second.begin() + 20, [&](int id) { return IsEdge(id); }));
}

TEST_F(TrayTest, OpeningTheGameViewFillsTheStripInSlots) {
    Open();
    // The tray's own order is not fixed by this test, so the ids are sorted before they are
    // compared with the full set.
    std::vector<int> ids = Tray().GetTileIDArray(false);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, AllIds(36));
    ASSERT_EQ(Tray().Centres().size(), 36U);
    // Slots are 180 wide with 30 between them and 30 at each end. The first centre is 30 + 90 =
    // 120, and each next one is 210 further on, so the second is 330. The whole content is 30 +
    // 6480 + 1050 + 30 = 7590 wide.
    EXPECT_FLOAT_EQ(Tray().Centres()[0].x, 120.0f);
    EXPECT_FLOAT_EQ(Tray().Centres()[1].x, 330.0f);
    EXPECT_FLOAT_EQ(Tray().GetContent()->GetRect().width, 30.0f + 36 * 180.0f + 35 * 30.0f + 30.0f);
    EXPECT_EQ(Tray().GetFirstShowItemIndex(), 0);
    EXPECT_EQ(Tray().GetInListCount(), 36);
    EXPECT_TRUE(Tray().CheckExitEdgeItem());
    // The record written while the view is up keeps the tray's order.
    EXPECT_EQ(Tray().GetUIRemainList(), Tray().GetTileIDArray(false));
}

// The icon draws the whole tile, knobs included, in a square of the tile's full size: that square
// lies inside the icon's slot, with room to spare.
TEST_F(TrayTest, EveryIconDrawsItsWholeTileInsideItsSlot) {
    Open();
    int checked = 0;
    for (const Engine::Ref<UI::DragListItem>& item : Tray().Items()) {
        ASSERT_TRUE(item);
        Engine::SceneObject* root = item->GetSceneObject()->FindChild("IconRoot");
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(LiesInside(ChildRect(root, "Icon"), ChildRect(root, "Slot")));
        ++checked;
    }
    // Without this count the test would also pass on a tray with no items, since the loop would
    // check nothing.
    EXPECT_EQ(checked, 36);
}

TEST_F(TrayTest, AnEmptyTrayIsAsWideAsItsViewport) {
    Open();
    Tray().SetItems({});
    Step();
    // With no items the content does not shrink to its margins but keeps the viewport's width.
    EXPECT_FLOAT_EQ(Tray().GetContent()->GetRect().width, Tray().GetViewRect().GetRect().width);
    EXPECT_FALSE(Tray().CheckExitEdgeItem());
    // An empty tray also answers 0, so this index alone does not prove that there is an item to
    // read.
    EXPECT_EQ(Tray().GetFirstShowItemIndex(), 0);
}

TEST_F(TrayTest, PullingAnIconUpSpawnsItsTileAndBringingItBackDiscardsIt) {
    Open();
    const int id = Tray().GetTileIDArray(false)[0];
    int outs = 0;
    int changes = 0;
    auto out = PelkoResponse::OnUserDragItemOut.Subscribe([&] { ++outs; });
    auto changed = PelkoResponse::UserDragItemStatusChanged.Subscribe([&] { ++changes; });

    Touch(Engine::TouchEventKind::Down, SlotPoint(0));
    for (float y = 290; y <= 900; y += 40) {
        Touch(Engine::TouchEventKind::Move, {120, y});
    }
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(changes, 1);
    // The finger is still down here: the tile counts as idle on the board from the moment it
    // leaves the strip, not from the release.
    EXPECT_TRUE(Board().IsIdle(Tile(id))) << "the tile is out on the table";
    StepSeconds(0.35f);
    // The pulled icon still holds index 0 while the finger carries it, so index 1 is its old
    // neighbour, which has slid from 330 to 120.
    EXPECT_FLOAT_EQ(Tray().Centres()[1].x, 120.0f) << "the gap has closed";

    // Back below half the strip, between the second and third icons left: re-inserted there, the
    // tile back to waiting.
    for (float y = 860; y >= 270; y -= 40) {
        Touch(Engine::TouchEventKind::Move, {430, y});
    }
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(Board().IsIdle(Tile(id)));
    Touch(Engine::TouchEventKind::Up, {430, 270});
    StepSeconds(0.4f);
    const std::vector<int> ids = Tray().GetTileIDArray(false);
    // With the gap closed the remaining centres are 120, 330, 540 and so on. The finger at x 430
    // lies between the second and the third, so two icons stay before the returned one and its
    // index is 2.
    EXPECT_EQ(std::find(ids.begin(), ids.end(), id) - ids.begin(), 2);
    EXPECT_EQ(Tray().Items()[2]->Status(), Status::inList);
    EXPECT_FLOAT_EQ(Tray().Items()[2]->Rect().GetAnchoredPosition().y, 0.0f);
}

TEST_F(TrayTest, ReleasingAPulledIconOnTheTablePutsItsTileDownAndRemovesTheIcon) {
    Open();
    const int id = Tray().GetTileIDArray(false)[0];
    Touch(Engine::TouchEventKind::Down, SlotPoint(0));
    for (float y = 290; y <= 1100; y += 50) {
        Touch(Engine::TouchEventKind::Move, {300, y});
    }
    Touch(Engine::TouchEventKind::Up, {300, 1100});
    StepSeconds(0.4f);
    const std::vector<int> ids = Tray().GetTileIDArray(false);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0);
    EXPECT_EQ(ids.size(), 35U);
    // The tile is whichever one the tray put first, so the drop point may happen to be at its
    // home. Both outcomes are accepted: loose on the table or completed.
    EXPECT_TRUE(Board().IsIdle(Tile(id)) || Tile(id)->IsCompleted());
    EXPECT_FALSE(Tray().IsItemDragPending());
}

TEST_F(TrayTest, ATileHeldOutOfTheTrayIsLeftToItsPutDownAndACompletionUnderTheFingerEndsTheHold) {
    Open();
    const int held = Tray().GetTileIDArray(false)[0];
    SCOPED_TRACE(held);
    // The held tile completes wherever it is let go at home: it is an edge tile, or its left
    // neighbour is completed first.
    if (!IsEdge(held)) {
        Tray().TryToRemoveItem(held - 1);
        Board().Rules().CompleteTile(Spawn(held - 1, HomeOf(held - 1)), 0.0f, nullptr, true);
    }
    // A corner dropped next to its home completes and starts the re-check of the loose tiles, which
    // then completes four border tiles lying near their homes, one every tenth of a second.
    const int corner = held == 0 ? 5 : 0;
    std::vector<int> border;
    for (int id = 1; id < 36 && border.size() < 4; ++id) {
        // The tiles already in use are left out. At least 17 of the 20 border tiles remain, so
        // four are always found and the indices 0 to 3 below are valid.
        if (IsEdge(id) && id != held && id != held - 1 && id != corner) {
            border.push_back(id);
        }
    }
    for (int id : std::vector<int>{corner, border[0], border[1], border[2], border[3]}) {
        Tray().TryToRemoveItem(id);
        // Each tile leaves the tray before it is spawned, so it is not in the tray and on the
        // table at once. The 0.3 offset puts it near its home but not on it.
        Spawn(id, HomeOf(id, {0.3f, 0, 0}));
    }
    Step(2);
    const Vector2 cornerAt = ScreenOf(Tile(corner)->GetPosition());
    Touch(Engine::TouchEventKind::Down, cornerAt);
    Touch(Engine::TouchEventKind::Up, cornerAt);
    const Vector2 home = ScreenOf(HomeOf(held));
    // The pull takes 13 frames: the touch down, 11 moves from y 290 to 690, and the move to the
    // target. It must end before the fourth border tile completes, or the held tile would not be
    // tested against a running re-check.
    PullOut(home);
    ASSERT_TRUE(Tray().IsDraggingTile(held));
    ASSERT_FALSE(Tile(border[3])->IsCompleted()) << "the re-check is still running";
    StepSeconds(0.5f);
    ASSERT_TRUE(Tile(border[3])->IsCompleted());
    EXPECT_FALSE(Tile(held)->IsCompleted()) << "the re-check leaves the tile under the finger alone";
    EXPECT_TRUE(Tray().IsDraggingTile(held));

    // Back into the strip and out again, then let go at home: the put-down completes it once.
    Touch(Engine::TouchEventKind::Move, {300, 260});
    Touch(Engine::TouchEventKind::Move, {300, 700});
    Touch(Engine::TouchEventKind::Move, home);
    Touch(Engine::TouchEventKind::Up, home);
    StepSeconds(0.4f);
    EXPECT_TRUE(Tile(held)->IsCompleted());
    int completions = 0;
    // The events are searched one by one and the counts added up, so a tile reported twice would
    // give 2 even if the board itself looked right.
    for (const std::vector<int>& ids : Events().completedIds) {
        completions += static_cast<int>(std::count(ids.begin(), ids.end(), held));
    }
    EXPECT_EQ(completions, 1);
    std::vector<int> left = Tray().GetTileIDArray(false);
    EXPECT_EQ(std::count(left.begin(), left.end(), held), 0);

    // A tile completed for free while a finger holds it out of the tray ends the hold: coming back
    // into the strip and out again takes nothing out.
    const int next = left[0];
    PullOut({120, 900});
    ASSERT_TRUE(Tray().IsDraggingTile(next));
    PelkoResponse::CallFinishTileWithId_Free.Invoke(next);
    EXPECT_FALSE(Tray().IsItemDragPending());
    // The list is taken after the free completion but with the finger still down. Finding it
    // unchanged at the end shows that the further moves neither put an icon back nor pulled
    // another one out.
    left = Tray().GetTileIDArray(false);
    Touch(Engine::TouchEventKind::Move, {300, 260});
    Touch(Engine::TouchEventKind::Move, {300, 900});
    Touch(Engine::TouchEventKind::Up, {300, 900});
    StepSeconds(0.5f);
    EXPECT_TRUE(Tile(next)->IsCompleted());
    EXPECT_EQ(Tray().GetTileIDArray(false), left);
    EXPECT_TRUE(Board().IdleTiles().empty());
}

TEST_F(TrayTest, ASidewaysSwipeScrollsTheStripAndLeavesTheIconInPlace) {
    Open();
    const int id = Tray().GetTileIDArray(false)[1];
    Drag(SlotPoint(1), SlotPoint(1) + Vector2{-500, 20}, 10);
    StepSeconds(0.3f);
    // The content moves left as the strip scrolls on, so its x goes negative. The swipe is 500
    // across and 20 up, and it must count as a scroll, not as a pull.
    EXPECT_LT(Tray().GetContent()->GetAnchoredPosition().x, -100.0f);
    EXPECT_EQ(Tray().GetTileIDArray(false)[1], id);
    EXPECT_FALSE(Board().IsIdle(Tile(id)));
    EXPECT_FLOAT_EQ(Tray().Items()[1]->Rect().GetAnchoredPosition().y, 0.0f);
}

TEST_F(TrayTest, ALooseTileDraggedOverTheStripGoesBackIntoIt) {
    Open();
    const int id = Tray().GetTileIDArray(false)[0];
    Tray().TryToRemoveItem(id);
    Spawn(id, {0, 2, 0});
    Step(2);
    ASSERT_TRUE(Board().IsIdle(Tile(id)));
    // The tile was removed above, so the first id is now another tile that still has its icon. The
    // put-down must refuse it, or the id would be in the tray twice.
    EXPECT_FALSE(Tray().TryToPutDownTileToList(SlotPoint(0), Tray().GetTileIDArray(false)[0]))
        << "an id already in the tray";
    // The screen point is turned into a world position because the tile is dragged on the board; x
    // 330 is the second slot's centre, inside the strip.
    DragTileTo(id, Board().ScreenPosToWorldPos({330, 250}), 12);
    StepSeconds(0.4f);
    const std::vector<int> ids = Tray().GetTileIDArray(false);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1);
    EXPECT_FALSE(Board().IsIdle(Tile(id)));
}

TEST_F(TrayTest, TheEdgeFilterHidesTheOthersWithoutGaps) {
    Open();
    Tray().GetContent()->SetAnchoredPosition({-800, 0});
    Tray().SetFilterBlockType(FilterBlockType::edge, false);
    Step();
    std::vector<float> shown;
    for (std::size_t i = 0; i < Tray().Items().size(); ++i) {
        if (Tray().Items()[i]->GetSceneObject()->GetActiveSelf()) {
            EXPECT_TRUE(Tray().Items()[i]->ItemData()->isEdge);
            // Items stays the full list under the filter; hidden ones are only inactive. Their
            // centres are skipped, and just those of the shown icons are compared.
            shown.push_back(Tray().Centres()[i].x);
        }
    }
    ASSERT_EQ(shown.size(), 20U);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        // The shown icons keep the normal pitch of 180 + 30 = 210, so hidden ones between them
        // take up no room.
        EXPECT_FLOAT_EQ(shown[i] - shown[i - 1], 210.0f);
    }
    EXPECT_FLOAT_EQ(Tray().GetContent()->GetAnchoredPosition().x, -800.0f) << "the scroll place stays";
    // With true, the id list holds as many tiles as the filter shows, 20 of the 36.
    EXPECT_EQ(Tray().GetTileIDArray(true).size(), 20U);
}

TEST_F(TrayTest, TheFilterButtonShowsGreyNormalOrEdge) {
    Engine::SceneObject* button = Engine::SceneObject::Create("Filter");
    // The three looks are children found by name, so they must exist before the component is added
    // and initialised.
    for (const char* look : {"Normal", "Edge", "Gray"}) {
        Engine::SceneObject::Create(look, button);
    }
    auto* filter = button->AddComponent<FilterBlockBtnComp>();
    filter->Init();
    // For the edge type the flag decides between the Edge and the Gray look. Each case checks all
    // three children, so a look left on from the case before would be caught.
    const std::tuple<FilterBlockType, bool, const char*> cases[] = {{FilterBlockType::normal, true, "Normal"},
                                                                    {FilterBlockType::edge, true, "Edge"},
                                                                    {FilterBlockType::edge, false, "Gray"}};
    for (const auto& [type, canSetEdge, shown] : cases) {
        filter->SetTypeUI(type, canSetEdge);
        for (const char* look : {"Normal", "Edge", "Gray"}) {
            EXPECT_EQ(button->FindChild(look)->GetActiveSelf(), std::string(look) == shown) << shown << look;
        }
    }
}

}  // namespace
}  // namespace JigsawUITests
