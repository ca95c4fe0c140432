/*
 * Checks how long a recorded method name counts as cooling: 300 seconds of game time, separately
 * for each name, with the count standing still at time scale 0. Time moves only by stepping
 * frames, 60 to a second.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "framework/loading/NetRequestCoolManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace KavoFramWork;

class NetRequestCoolManagerTest : public TestSupport::EngineFixture {
protected:
    void StepSeconds(int seconds) { Step(seconds * 60); }
};

TEST_F(NetRequestCoolManagerTest, CoolsForThreeHundredSecondsOfGameTime) {
    NetRequestCoolManager* manager = NetRequestCoolManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->CheckIsCool("content"));
    manager->RecordStartCooding("content");
    EXPECT_TRUE(manager->CheckIsCool("content"));
    EXPECT_FALSE(manager->CheckIsCool("daily")) << "per method";

    StepSeconds(150);
    manager->RecordStartCooding("content");  // does not restart the count
    // 150 and 148 make 298 seconds, just short of 300; three more make 301. Had the second record
    // restarted the count, only 151 would have passed at the last check.
    StepSeconds(148);
    EXPECT_TRUE(manager->CheckIsCool("content"));
    StepSeconds(3);
    EXPECT_FALSE(manager->CheckIsCool("content"));
}

TEST_F(NetRequestCoolManagerTest, StandsStillWhileTheGameIsPaused) {
    NetRequestCoolManager* manager = NetRequestCoolManager::Instance();
    manager->RecordStartCooding("group");
    Engine::Time::SetTimeScale(0.0f);
    StepSeconds(400);
    EXPECT_TRUE(manager->CheckIsCool("group"));
    // The 400 paused seconds counted for nothing, so the full 300 are still to run.
    Engine::Time::SetTimeScale(1.0f);
    StepSeconds(301);
    EXPECT_FALSE(manager->CheckIsCool("group"));
}

}  // namespace
