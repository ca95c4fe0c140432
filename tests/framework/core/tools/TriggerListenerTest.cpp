/*
 * Moves one box through a trigger zone and checks how a listener on each object relays the contact
 * to its callbacks. The callbacks append to one shared log, so the comparisons cover the order of
 * the two sides as well as the number of reports. Contacts are looked for while the fixture steps,
 * so a move has to be followed by Step before the log is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/tools/CTriggerListener.h"
#include "tests/support/EngineFixture.h"

namespace {

using KavoFramWork::CTriggerListener;

class TriggerListenerTest : public TestSupport::EngineFixture {
protected:
    static Engine::BoxCollider* MakeBox(const std::string& name, Engine::Vector3 position, bool trigger) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(trigger);
        return box;
    }
};

// A trigger zone and a box moved through it: one enter, one exit on each side; a depth apart in z
// still counts, as contacts are in the plane.
TEST_F(TriggerListenerTest, EnterAndExitAreRelayedOnceOnBothSides) {
    Engine::BoxCollider* zone = MakeBox("Zone", {0, 0, 0}, true);
    Engine::BoxCollider* mover = MakeBox("Mover", {5, 0, 3}, false);
    std::vector<std::string> log;
    auto* zoneListener = zone->GetSceneObject()->AddComponent<CTriggerListener>();
    zoneListener->act_EnterTrigger = [&](Engine::BoxCollider& other) {
        log.push_back("zone+" + other.GetSceneObject()->GetName());
    };
    zoneListener->act_ExitTrigger = [&](Engine::BoxCollider& other) {
        log.push_back("zone-" + other.GetSceneObject()->GetName());
    };
    // No exit callback is set on this side, so leaving the zone adds a single entry, the zone's.
    auto* moverListener = mover->GetSceneObject()->AddComponent<CTriggerListener>();
    moverListener->act_EnterTrigger = [&](Engine::BoxCollider& other) {
        log.push_back("mover+" + other.GetSceneObject()->GetName());
    };

    Step();
    EXPECT_TRUE(log.empty());
    mover->GetTransform()->SetPosition({0.5f, 0, 3});
    // Three steps inside the zone must still log the enter once, not once per step.
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"zone+Mover", "mover+Zone"}));
    mover->GetTransform()->SetPosition({5, 0, 3});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"zone+Mover", "mover+Zone", "zone-Mover"}));

    MakeBox("Plain", {0, 0, 0}, false);  // two plain boxes never report
    mover->SetIsTrigger(false);
    mover->GetTransform()->SetPosition({0, 0, 0});
    // The flag goes before the next Step, so the move to the origin is not seen as an entry into a
    // trigger.
    zone->SetIsTrigger(false);
    Step();
    EXPECT_EQ(log.size(), 3u);
}

}  // namespace
