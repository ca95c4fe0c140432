/*
 * Checks the particle simulation and the points a trail keeps, without looking at pixels.
 * MakeSystem puts settings in place before a system starts, and Burst gives settings for a single
 * burst with a fixed lifetime. The clock moves a quarter second per step, so ages and counts can
 * be worked out by hand. The step that emits a burst leaves its particles at age zero; ageing and
 * movement begin with the next one. Commands on a parent system also reach systems on child
 * objects unless the call asks otherwise.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

class ParticleSystemTest : public TestSupport::EngineFixture {
protected:
    ParticleSystemTest() { GetClock().SetStep(0.25); }

    // A system set up on an inactive object, so that it plays with these settings once shown.
    ParticleSystem* MakeSystem(const ParticleSystem::Settings& settings, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create("effect", parent);
        object->SetActive(false);
        ParticleSystem* system = object->AddComponent<ParticleSystem>();
        system->GetSettings() = settings;
        object->SetActive(true);
        return system;
    }

    static ParticleSystem::Settings Burst(int count, float lifetime) {
        ParticleSystem::Settings settings;
        settings.emissionRate = 0.0f;
        settings.bursts = {{0.0f, count, 1, 0.01f}};
        // Equal bounds leave no room for chance in the lifetime.
        settings.startLifetime = {lifetime, lifetime};
        // The duration equals one clock step, so emission has ended after the first step.
        settings.duration = 0.25f;
        settings.looping = false;
        return settings;
    }
};

TEST_F(ParticleSystemTest, BurstIsAliveForItsLifetimeAndThenNot) {
    ParticleSystem* system = MakeSystem(Burst(10, 1.0f));
    EXPECT_TRUE(system->IsPlaying());
    Step(1);
    EXPECT_EQ(system->GetParticleCount(), 10u);
    EXPECT_FALSE(system->IsEmitting());  // the duration is over; the particles live on
    // After four steps the particles are 0.75 seconds old and still alive. The fifth brings them
    // to 1.0, their full lifetime, and they are removed.
    Step(3);
    EXPECT_TRUE(system->IsAlive());
    Step(1);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_EQ(system->GetParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, EmissionRateLoopsAndRepeatsWithTheSeed) {
    ParticleSystem::Settings settings;
    settings.emissionRate = 10.0f;
    settings.duration = 0.5f;
    settings.startLifetime = {1.0f, 3.0f};
    settings.startSpeed = {1.0f, 4.0f};
    settings.randomSeed = 42;
    ParticleSystem* first = MakeSystem(settings);
    ParticleSystem* second = MakeSystem(settings);
    settings.randomSeed = 43;
    ParticleSystem* other = MakeSystem(settings);
    // Four steps make one second, so a rate of 10 gives ten particles over two rounds of 0.5
    // seconds. The shortest lifetime is a full second, so none has gone yet.
    Step(4);
    EXPECT_EQ(first->GetParticleCount(), 10u);
    EXPECT_TRUE(first->IsEmitting());
    ASSERT_EQ(second->GetParticleCount(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        // Both systems run side by side and still draw equal values, so each needs its own random
        // sequence, started from its seed.
        EXPECT_EQ(first->GetParticles()[i].velocity, second->GetParticles()[i].velocity);
        EXPECT_EQ(first->GetParticles()[i].lifetime, second->GetParticles()[i].lifetime);
        EXPECT_GE(first->GetParticles()[i].lifetime, 1.0f);
        EXPECT_LE(first->GetParticles()[i].lifetime, 3.0f);
    }
    EXPECT_NE(first->GetParticles()[0].velocity, other->GetParticles()[0].velocity);
}

// A step so small that it cannot move the round's time on (float rounding) ends the step.
TEST_F(ParticleSystemTest, AStepTooSmallToCountStillReturns) {
    ParticleSystem::Settings settings;
    settings.emissionRate = 30.0f;
    settings.duration = 1.0f;
    ParticleSystem* system = MakeSystem(settings);
    system->Simulate(0.0666667f);
    // Near 0.0667 neighbouring floats lie about 7.5e-9 apart, so adding 1.86e-9 rounds back to the
    // same time. A loop that waits for the time to advance would never end here.
    system->Simulate(1.86e-9f);
    system->Simulate(0.5f);
    EXPECT_TRUE(system->IsEmitting());
    EXPECT_NEAR(system->GetTime(), 0.5666667f, 1e-4f);
}

TEST_F(ParticleSystemTest, GravityAndSimulationSpace) {
    ParticleSystem::Settings settings = Burst(1, 10.0f);
    settings.startSpeed = {0.0f, 0.0f};
    settings.gravityModifier = 1.0f;
    ParticleSystem* local = MakeSystem(settings);
    // The first system keeps the default space, which moves with its object; this one leaves
    // particles where they were emitted.
    settings.simulationSpace = SimulationSpace::World;
    ParticleSystem* world = MakeSystem(settings);
    Step(1);
    local->GetTransform()->SetPosition({5, 0, 0});
    world->GetTransform()->SetPosition({5, 0, 0});
    Step(1);
    const Vector3 inLocal = local->GetWorldPosition(local->GetParticles()[0]);
    const Vector3 inWorld = world->GetWorldPosition(world->GetParticles()[0]);
    EXPECT_FLOAT_EQ(inLocal.x, 5.0f);  // carried by its object
    EXPECT_FLOAT_EQ(inWorld.x, 0.0f);  // left where it was emitted
    // The first step emits and the second applies gravity once. Velocity changes before position,
    // so y is the new velocity, -9.81 * 0.25, times 0.25, or about -0.613.
    EXPECT_NEAR(inWorld.y, -9.81f * 0.25f * 0.25f, 1e-4f);
    EXPECT_LT(world->GetParticles()[0].velocity.y, 0.0f);
}

TEST_F(ParticleSystemTest, PauseStopAndClearReachTheSystemsBelow) {
    ParticleSystem* parent = MakeSystem(Burst(3, 2.0f));
    ParticleSystem* child = MakeSystem(Burst(2, 2.0f), parent->GetSceneObject());
    Step(1);
    parent->Pause();
    EXPECT_TRUE(child->IsPaused());
    // The age is compared exactly afterwards, since a paused system must not advance at all.
    const float age = child->GetParticles()[0].age;
    Step(2);
    EXPECT_EQ(child->GetParticles()[0].age, age);
    parent->Play();
    EXPECT_FALSE(child->IsPaused());
    parent->Stop();
    EXPECT_TRUE(parent->IsAlive());  // stopped, its particles play out
    // The first argument includes the systems below, and the second removes living particles as
    // well as ending emission.
    parent->Stop(true, true);
    EXPECT_FALSE(parent->IsAlive());
    EXPECT_EQ(child->GetParticleCount(), 0u);
    // Playing after a stop starts from the beginning, so the burst fires again. With false the
    // child is left out and stays empty.
    parent->Play(false);
    Step(1);
    EXPECT_EQ(parent->GetParticleCount(), 3u);
    EXPECT_EQ(child->GetParticleCount(), 0u);
    EXPECT_TRUE(parent->IsAlive(false));
    parent->Clear();
    EXPECT_EQ(parent->GetParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, TrailKeepsPointsForItsTimeWithWidthAndColourByAge) {
    SceneObject* object = SceneObject::Create("comet");
    TrailRenderer* trail = object->AddComponent<TrailRenderer>();
    trail->GetSettings().time = 0.5f;
    trail->GetSettings().startWidth = 2.0f;
    trail->GetSettings().endWidth = 0.0f;
    Step(1);
    object->GetTransform()->SetPosition({1, 0, 0});
    Step(1);
    object->GetTransform()->SetPosition({1.05f, 0, 0});  // closer than the minimum distance
    Step(1);
    ASSERT_EQ(trail->GetPositionCount(), 1u);  // the first point has aged out, the last was too close
    EXPECT_EQ(trail->GetPosition(0), Vector3(1, 0, 0));
    // The remaining point is 0.25 seconds old, half of its time, so the width is halfway from 2 to
    // 0 and alpha halfway from 1 to 0.
    EXPECT_FLOAT_EQ(trail->GetWidthAt(0), 1.0f);
    EXPECT_FLOAT_EQ(trail->GetColorAt(0).a, 0.5f);
    trail->Clear();
    EXPECT_EQ(trail->GetPositionCount(), 0u);
}

}  // namespace
}  // namespace Engine
