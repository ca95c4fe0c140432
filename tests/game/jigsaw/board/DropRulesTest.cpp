/*
 * Checks what happens when a tile or a linked group is let go: it completes at home, links to a
 * loose neighbour, slides back onto the table or returns to the tray. Most tests put tiles on the
 * table with Spawn, drop them through simulated touches and wait with Settle, since the moves take
 * several frames. Then they read the links, positions and event counts. Where a situation must
 * exist beforehand, the tests call CompleteTile or LinkTile directly and so bypass the drop
 * checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/jigsaw/board/PelkoTileLinks.h"
#include "game/jigsaw/view/PelkoUIUtil.h"
#include "tests/game/jigsaw/FakeTray.h"
#include "tests/game/jigsaw/JigsawFixture.h"

namespace JigsawTests {
namespace {

using namespace KestinGame::Pelko;
using Engine::Vector3;

// About 3.5 units from home, against a snap distance of 0.9. Tiles given the same offset keep
// their fit to each other, so they can link there without completing.
constexpr Vector3 kAway{2.5f, 2.5f, 0};  // far enough from home that nothing completes

class DropRulesTest : public JigsawFixture {
protected:
    // Every test starts with the 6 x 6 grid in the tray: the right neighbour of an id is id + 1
    // and the one above is id + 6.
    DropRulesTest() { LayOut(PelkoMapSizeType::_36); }

    // Calls the rules directly instead of dropping the tile, so an interior tile can be completed
    // with nothing completed beside it.
    void Complete(int id) { Board().Rules().CompleteTile(Spawn(id, HomeOf(id)), 0.0f, nullptr, true); }
    // Touches the tile's centre and lifts the finger without moving it: a drop where it lies.
    void TapDrop(int id) { DragTileTo(id, Tile(id)->GetPosition(), 1); }
    // Long enough for the short slides and snaps that follow a drop; positions and completion read
    // earlier may still be those of a tile on its way.
    void Settle() { StepSeconds(0.2f); }
};

TEST_F(DropRulesTest, ACornerCompletesStrictlyInsideTheSnapDistance) {
    EXPECT_FLOAT_EQ(PelkoHandler::MatchDistThreshold(), 0.9f);
    PZPieceObject* corner = Spawn(0, HomeOf(0, {0.89f, 0, 0}));
    TapDrop(0);
    Settle();
    EXPECT_TRUE(corner->IsCompleted());
    EXPECT_EQ(corner->GetPosition(), corner->CompletedPosition());

    // The top-right corner at 0.9: the distance must be below the snap distance, not equal.
    Vector3 at = HomeOf(35, {0.9f, 0, 0});
    while (Vector3::Distance(at, HomeOf(35)) < 0.9f) {
        // Home x plus 0.9 is rounded to a float, so the distance can come out just below 0.9.
        // Moving x up by one representable value at a time gives the smallest offset that is no
        // longer inside.
        at.x = std::nextafter(at.x, 100.0f);
    }
    PZPieceObject* other = Spawn(35, at);
    TapDrop(35);
    Settle();
    EXPECT_FALSE(other->IsCompleted());
    // Counts the corner 0 alone, which confirms that 35 raised no completion either.
    EXPECT_EQ(Events().completed, 1);
}

// Lying exactly at home is not enough for an interior tile. Tile 14 is dropped twice at the same
// place, and what differs between the drops is the completed tile 8 below it.
TEST_F(DropRulesTest, AnInteriorTileCompletesOnlyBesideACompletedSideNeighbour) {
    Complete(7);  // diagonal to 14 (x 2, y 2)
    PZPieceObject* interior = Spawn(14, HomeOf(14));
    TapDrop(14);
    Settle();
    EXPECT_FALSE(interior->IsCompleted()) << "a diagonal neighbour does not count";
    Complete(8);  // below 14
    TapDrop(14);
    Settle();
    EXPECT_TRUE(interior->IsCompleted());
}

// Tile 14 lies 0.4 from its fit beside 13 but just 0.1 from its fit beside 15. Both are near
// enough, and the order of spawning decides, so swapping the first two Spawn calls would change
// the outcome.
TEST_F(DropRulesTest, TheNeighbourThatCameOntoTheTableFirstWinsTheLink) {
    PZPieceObject* left = Spawn(13, HomeOf(13, kAway));
    PZPieceObject* right = Spawn(15, HomeOf(15, kAway + Vector3{0.5f, 0, 0}));
    PZPieceObject* tile = Spawn(14, HomeOf(14, kAway + Vector3{0.4f, 0, 0}));
    TapDrop(14);
    Settle();
    EXPECT_EQ(tile->GetLink(TileNeighbourDirection::Left), left)
        << "earlier in the loose list, though farther";
    EXPECT_EQ(left->GetLink(TileNeighbourDirection::Right), tile);
    EXPECT_EQ(tile->GetLink(TileNeighbourDirection::Right), nullptr);
    EXPECT_EQ(right->GetLink(TileNeighbourDirection::Left), nullptr);
    EXPECT_LT(Vector3::Distance(tile->GetPosition(), HomeOf(14, kAway)), 1e-4f)
        << "slid into place beside 13";
    EXPECT_EQ(Events().linked, 1);
    // The joined tile takes over the order of the one it links to, so the pair is drawn at one
    // level.
    EXPECT_EQ(tile->renderSortingOrder(), left->renderSortingOrder());
}

// Tiles 19 and 20 belong directly above 13 and 14, so two pairs could match when the groups meet,
// yet a single link is made. That link is enough to join all four, since the group is collected by
// following links: 20, 19, 13, 14.
TEST_F(DropRulesTest, AGroupDragsAsOneAndLinksToAnotherGroupByOnePair) {
    PZPieceObject* a13 = Spawn(13, HomeOf(13, kAway));
    PZPieceObject* a14 = Spawn(14, HomeOf(14, kAway + Vector3{0.3f, 0, 0}));
    TapDrop(14);
    Settle();
    ASSERT_EQ(a14->GetLink(TileNeighbourDirection::Left), a13);

    const Vector3 elsewhere{1.0f, -3.0f, 0};
    PZPieceObject* b19 = Spawn(19, HomeOf(19, elsewhere));
    PZPieceObject* b20 = Spawn(20, HomeOf(20, elsewhere + Vector3{0.3f, 0, 0}));
    TapDrop(20);
    Settle();
    ASSERT_EQ(b20->GetLink(TileNeighbourDirection::Left), b19);

    // Drag the upper pair by 19 to just above 13 and 14: both follow the finger.
    Vector3 offset = b20->GetPosition() - b19->GetPosition();
    // The touched tile ends about 0.36 from its fit above 13 (0.2 across, 0.3 down), within reach
    // of a link but visibly out of place, so the later position check proves that the group slid.
    DragTileTo(19, HomeOf(19, kAway + Vector3{0.2f, -0.3f, 0}), 8);
    EXPECT_LT(Vector3::Distance(b20->GetPosition() - b19->GetPosition(), offset), 1e-3f);
    Settle();
    EXPECT_EQ(b19->GetLink(TileNeighbourDirection::Down), a13) << "the touched tile's match wins";
    EXPECT_EQ(b20->GetLink(TileNeighbourDirection::Down), nullptr) << "only the one pair is linked";
    EXPECT_EQ(a14->GetLink(TileNeighbourDirection::Up), nullptr);
    EXPECT_EQ(PelkoTileLinks::CollectGroup(a14).size(), 4u);
    EXPECT_LT(Vector3::Distance(b20->GetPosition(), HomeOf(20, kAway)), 1e-3f)
        << "the group moved into place";
    EXPECT_LT(Vector3::Distance(a13->GetPosition(), HomeOf(13, kAway)), 1e-4f) << "the target never moves";

    // The four drag as one.
    DragTileTo(13, HomeOf(13, kAway + Vector3{-1, -1, 0}), 6);
    Settle();
    EXPECT_LT(Vector3::Distance(b20->GetPosition(), HomeOf(20, kAway + Vector3{-1, -1, 0})), 1e-3f);
}

// Two conditions are separate here. The distance is measured for the touched tile, while the right
// to complete may come from another member: 7 is interior with nothing completed beside it, but 1
// lies on the border.
TEST_F(DropRulesTest, AGroupCompletesWhenAnyMemberMayAndOnlyNearItsHome) {
    // 7 (interior) linked to 1 (bottom edge) below it.
    PZPieceObject* inner = Spawn(7, HomeOf(7, kAway));
    PZPieceObject* edge = Spawn(1, HomeOf(1, kAway));
    PelkoTileLinks::LinkTile(inner, edge, TileNeighbourDirection::Down);
    // 0.95 is just beyond the snap distance of 0.9, so the group stays loose although it has an
    // edge member. The second drop is about 0.36 from home.
    DragTileTo(7, HomeOf(7, {0.95f, 0, 0}));
    Settle();
    EXPECT_FALSE(inner->IsCompleted()) << "the touched tile is too far from home";
    DragTileTo(7, HomeOf(7, {0.3f, 0.2f, 0}));
    Settle();
    EXPECT_TRUE(inner->IsCompleted()) << "an edge member lets the whole group complete";
    EXPECT_TRUE(edge->IsCompleted());
    // The touched tile comes first in the event, then the one linked to it. Completing also
    // dissolves the links.
    EXPECT_EQ(Events().completedIds.back(), (std::vector<int>{7, 1}));
    EXPECT_FALSE(inner->HasLinks());
}

TEST_F(DropRulesTest, CompletingAGroupRunsTheFinishActionPerTileAndTheHighlightOnce) {
    Complete(0);
    // Without this wait the blink of tile 0 from its own completion could still be running and be
    // taken for the one under test.
    StepSeconds(0.6f);  // its own highlight is over
    std::vector<PZPieceObject*> group{Spawn(1, HomeOf(1)), Spawn(2, HomeOf(2)), Spawn(3, HomeOf(3))};
    int finished = 0;
    // The counter is captured by reference, so the move of 0.1 s has to end inside this test. The
    // action runs once per tile, giving 3, while the completion event is raised once for the whole
    // group.
    Board().Rules().CompleteTiles(
        group, 0.1f, [&finished] { ++finished; }, true);
    // The highlight belongs to the end of the move, not to the call: no blink yet here, but one
    // after 0.15 s.
    EXPECT_FALSE(Tile(0)->IsInBlinkTween());
    StepSeconds(0.15f);
    EXPECT_EQ(finished, 3);
    EXPECT_TRUE(Tile(0)->IsInBlinkTween()) << "the completed neighbour of the first tile blinks";
    EXPECT_EQ(Events().completed, 2);
    EXPECT_EQ(Events().completedIds.back(), (std::vector<int>{1, 2, 3}));
}

// The drop is judged twice. At 1.0 from home the tile is outside the snap distance of 0.9 and
// slides back; once the slide has brought it nearer, the check runs again and completes it.
TEST_F(DropRulesTest, ATileDroppedOutsideThePlayAreaSlidesBackAndThenCompletes) {
    PZPieceObject* corner = Spawn(0, HomeOf(0));
    corner->SetPosition(HomeOf(0, {-1.0f, 0, 0}));
    TapDrop(0);
    EXPECT_FALSE(corner->IsCompleted()) << "1.0 from home: too far to complete where it lies";
    Step(3);
    float x = corner->GetPosition().x;
    EXPECT_GT(x, HomeOf(0).x - 1.0f) << "sliding back onto the table";
    StepSeconds(0.3f);
    EXPECT_TRUE(corner->IsCompleted()) << "near home after the slide";
    EXPECT_EQ(corner->GetPosition(), corner->CompletedPosition());
}

// Wherever the finger lets go, past the window's edges or over a panel, and also in a zoomed
// view, the dropped tile or group ends wholly (knobs included) on the table the player sees.
TEST_F(DropRulesTest, ADropPastTheWindowOrAPanelEndsWhollyOnTheShownTable) {
    struct Case {
        const char* name;
        Engine::Vector2 to;  // screen pixels of the 1080 x 1920 screen
        bool group;
        bool zoomed;
    };
    const Case cases[] = {
        {"left of the window", {-300.0f, 900.0f}, false, false},
        {"right of the window", {1400.0f, 1100.0f}, false, false},
        {"above the window, over the top bar", {500.0f, 2100.0f}, false, false},
        {"below the window, a group over the tray", {500.0f, -200.0f}, true, false},
        {"beyond the edge of a zoomed view", {1060.0f, 700.0f}, false, true},
    };
    // The ids go up by 2 per case because the earlier tiles stay loose on the table, and the step
    // leaves room for the group's second tile: the fourth case uses 13 and 14, the fifth starts at
    // 15.
    int id = 7;
    for (const Case& c : cases) {
        // Undoes the zoom or shift a previous case may have left, so the cases do not depend on
        // their order.
        Camera().ResetView();
        if (c.zoomed) {
            Camera().ScaleSizeWithScreenDelta(600.0f);
            ASSERT_LT(Camera().GetCamera()->GetOrthographicSize(), Camera().GetStartSize()) << c.name;
        }
        PZPieceObject* tile = Spawn(id, Board().ScreenPosToWorldPos({540.0f, 1000.0f}));
        std::vector<PZPieceObject*> moved{tile};
        if (c.group) {
            // One inner size to the right is the exact fit of the neighbour, so the linked pair
            // starts aligned.
            PZPieceObject* other = Spawn(id + 1, tile->GetPosition() + Vector3{Board().InnerSize(), 0, 0});
            PelkoTileLinks::LinkTile(tile, other, TileNeighbourDirection::Right);
            moved.push_back(other);
        }
        Drag(ScreenOf(tile->GetPosition()), c.to);
        Settle();
        // Read after the drop has settled, because the shown table depends on the view; in the
        // zoomed case it is measured with that zoom.
        const Engine::Rect table = Camera().GetShownTableWorld();
        const float half = Board().TileSize() / 2;
        for (const PZPieceObject* member : moved) {
            ASSERT_TRUE(member->IsShown()) << c.name;
            Vector3 at = member->GetPosition();
            EXPECT_GE(at.x - half, table.XMin() - 1e-3f) << c.name;
            EXPECT_LE(at.x + half, table.XMax() + 1e-3f) << c.name;
            EXPECT_GE(at.y - half, table.YMin() - 1e-3f) << c.name;
            EXPECT_LE(at.y + half, table.YMax() + 1e-3f) << c.name;
        }
        // The tiles were compared with the table's own rectangle, so that rectangle is checked
        // against the screen as well. Screen y grows upwards: the tray is at the low end and the
        // top bar at the high end.
        const Engine::Vector2 low = ScreenOf(Vector3{table.XMin(), table.YMin(), 0});
        const Engine::Vector2 high = ScreenOf(Vector3{table.XMax(), table.YMax(), 0});
        EXPECT_GE(low.x, -0.5f) << c.name << ": the table lies in the window";
        EXPECT_LE(high.x, 1080.5f) << c.name;
        EXPECT_GE(low.y, 240.0f) << c.name << ": above the tray";
        EXPECT_LT(high.y, 1920.0f - 150.0f) << c.name << ": below the top bar";
        id += 2;
    }
}

// Tile 1 lies below 7, so its completion gives 7 the completed neighbour it lacked. After the
// put-down 7 still waits; the later drop of 2 starts the re-check, which completes 7 beside 1 and
// 8 above 2.
TEST_F(DropRulesTest, APutDownFromTheTrayStartsNoChainButADropOnTheTableDoes) {
    PZPieceObject* resting = Spawn(7, HomeOf(7));  // at home, but nothing completed beside it yet
    ITileObject* fromTray = Board().SpawnTile(1, ScreenOf(HomeOf(1)));
    ASSERT_NE(fromTray, nullptr);
    fromTray->Putdown();
    Settle();
    EXPECT_TRUE(Tile(1)->IsCompleted());
    EXPECT_FALSE(resting->IsCompleted()) << "a put-down never starts the re-check";

    Spawn(2, HomeOf(2));  // dropped on the table: its completion re-checks the loose tiles
    PZPieceObject* alsoResting = Spawn(8, HomeOf(8));
    TapDrop(2);
    Settle();
    EXPECT_TRUE(Tile(2)->IsCompleted());
    EXPECT_TRUE(resting->IsCompleted());
    EXPECT_TRUE(alsoResting->IsCompleted());
}

TEST_F(DropRulesTest, ATileUnderTheFingerIsLeftToItsDropAndCompletesOnce) {
    PZPieceObject* held = Spawn(1, HomeOf(1, {0.1f, 0.1f, 0}));
    TouchDown(ScreenOf(held->GetPosition()));
    Step();
    ASSERT_EQ(Handler().CurrentTile(), held);
    // Another completion's re-check runs while the finger still holds the tile near its home.
    Board().Rules().CompleteTiles(
        {Spawn(0, HomeOf(0))}, 0.1f, [this] { Board().Rules().CheckIdleTileCanComplete(); }, true);
    StepSeconds(0.2f);
    EXPECT_FALSE(held->IsCompleted()) << "the re-check leaves a held tile to its drop";
    TouchUp(ScreenOf(held->GetPosition()));
    Step(2);
    EXPECT_TRUE(held->IsCompleted());
    int completions = 0;
    for (const std::vector<int>& ids : Events().completedIds) {
        // Counts id 1 over all completion events, so a second completion by the drop after the
        // re-check would show up as 2.
        completions += static_cast<int>(std::count(ids.begin(), ids.end(), 1));
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Board().RunTimeData()->FinishedTiles(), (std::vector<int>{0, 1}));
}

TEST_F(DropRulesTest, ASingleTileDraggedOverTheTrayGoesBackButAGroupDoesNot) {
    Engine::SceneObject* object = Engine::SceneObject::Create("tray");
    FakeTray* tray = object->AddComponent<FakeTray>();
    // Hands the fake to the shared UI helper, so the drag meets a tray that records the ids it
    // takes back.
    UI::PelkoUIUtil::SetTray(tray);
    PZPieceObject* single = Spawn(14, HomeOf(14, kAway));
    Engine::Vector2 from = ScreenOf(single->GetPosition());
    TouchDown(from);
    Step();
    // Moves down in steps of 150 pixels without lifting, so the return to the tray can be seen
    // while the finger is still down.
    for (float y = from.y; y > 200.0f; y -= 150.0f) {
        TouchMove({from.x, y});
        Step();
    }
    EXPECT_EQ(tray->takenBack, std::vector<int>{14}) << "back in the tray before the finger lifts";
    EXPECT_FALSE(single->IsShown());
    TouchUp({from.x, 200.0f});
    Step(2);

    PZPieceObject* a = Spawn(20, HomeOf(20, kAway));
    PZPieceObject* b = Spawn(21, HomeOf(21, kAway));
    PelkoTileLinks::LinkTile(a, b, TileNeighbourDirection::Right);
    Drag(ScreenOf(a->GetPosition()), {ScreenOf(a->GetPosition()).x, 200.0f});
    // The size stays at 1 from the single tile before. Both members of the group are still loose
    // on the table although the finger ended at the same height.
    EXPECT_EQ(tray->takenBack.size(), 1u);
    EXPECT_TRUE(a->IsShown());
    EXPECT_EQ(Board().IdleTiles().size(), 2u);
}

}  // namespace
}  // namespace JigsawTests
