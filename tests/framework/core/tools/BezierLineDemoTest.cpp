/*
 * Drives the waypoint jump demo frame by frame with simulated Space presses and checks position,
 * facing and queued input. The fixture hangs the player and the waypoints under one UI root, and
 * the test assigns the demo's public fields before the first frame runs. From then on each press
 * or step moves the same jump forward, so the expected numbers depend on the exact count of frames
 * before them.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/tools/BezierLineDemo.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Engine;
using KavoFramWork::BezierLineDemo;

class BezierLineDemoTest : public TestSupport::EngineFixture {
protected:
    RectTransform* Rect(const std::string& name, Vector2 position) {
        // The object is created with a RectTransform as its transform, which is what makes the
        // static_cast valid.
        auto* rect =
            static_cast<RectTransform*>(SceneObject::CreateWith<RectTransform>(name, m_Root)->GetTransform());
        rect->SetAnchoredPosition(position);
        return rect;
    }
    // Holds the key for exactly one frame, and that frame counts towards the jump's progress.
    void Press() {
        Input::System().OnKey(KeyCode::Space, true);
        Step();
        Input::System().OnKey(KeyCode::Space, false);
    }
    SceneObject* m_Root = SceneObject::CreateWith<RectTransform>("root");
};

TEST_F(BezierLineDemoTest, JumpsAlongAnArcToTheNextWaypointAndQueuesOneMore) {
    RectTransform* player = Rect("player", {50, 50});
    BezierLineDemo* demo = m_Root->AddComponent<BezierLineDemo>();
    demo->m_transList = {Rect("a", {0, 0}), Rect("b", {100, 0}), Rect("c", {40, 60})};
    demo->m_playerTrans = player;
    demo->m_playerImage = player->GetSceneObject()->AddComponent<Image>();
    Step();
    EXPECT_EQ(player->GetAnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(player->GetLocalScale(), Vector3(2, 2, 2));

    Press();
    EXPECT_EQ(demo->m_currentStatus, BezierLineDemo::PlayerStatus::Jump);
    Step(14);  // progress 0.49: near the top of the arc, 140 above the waypoints
    // On a quadratic curve from (0, 0) to (100, 0) with its control point at (50, 140), t = 0.49
    // gives x = 49.0 and y = 2 * 0.51 * 0.49 * 140 = 69.97. The curve peaks at half the control
    // height.
    EXPECT_NEAR(player->GetAnchoredPosition().x, 49.0f, 0.5f);
    EXPECT_NEAR(player->GetAnchoredPosition().y, 70.0f, 0.5f);

    Press();  // in the air: one more jump after this one
    Step(14);
    EXPECT_EQ(demo->m_startIndex, 1);
    EXPECT_EQ(demo->m_targetIndex, 2);
    EXPECT_EQ(player->GetAnchoredPosition(), Vector2(100, 0));
    // Waypoint c at x = 40 lies left of b at x = 100, so the x scale turns negative while its size
    // stays 2.
    Step();  // the queued jump starts, towards a waypoint on the left
    EXPECT_EQ(demo->m_currentStatus, BezierLineDemo::PlayerStatus::Jump);
    EXPECT_EQ(player->GetLocalScale(), Vector3(-2, 2, 2));
}

}  // namespace
