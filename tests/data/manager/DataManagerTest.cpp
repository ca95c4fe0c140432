/*
 * Follows the DataManager from creating its proxies through loading to saving them. Instance()
 * alone creates the proxies; LoadData() runs as a routine that waits for the remote's ready signal
 * or a time-out, so the tests advance it frame by frame, 60 frames to the second. InitEvents
 * listens to what a load announces. The last test writes through the framework's saver and boots
 * again to see what was kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/language/LanguageProxy.h"
#include "data/md5/MD5ConfigDataProxy.h"
#include "data/md5/NetAssetDataProxy.h"
#include "data/player/DailyRewardDataProxy.h"
#include "data/player/DirtyDataProxy.h"
#include "data/player/PlayerDataProxy.h"
#include "data/player/UserPropDataProxy.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/DataSaver.h"
#include "tests/data/DataFixture.h"
#include "tests/support/LogCapture.h"

namespace DataTests {
namespace {

using KestinGame::GameResponse;

// Records the data-init events in the order they come.
class InitEvents {
public:
    // Must be constructed before Boot(), since the events are raised during the load. The handlers
    // capture this, so the object has to stay in place while it listens.
    InitEvents() {
        m_Subscriptions.push_back(GameResponse::Common::onDataInitStart.Subscribe(
            [this](const std::shared_ptr<KestinGame::DataInitStartArgs>&) { names.push_back("start"); }));
        m_Subscriptions.push_back(GameResponse::Common::onInitDataLoadProgress.Subscribe(
            [this](KestinGame::InitDataLoadProgressArgs args) {
                names.push_back("progress");
                progress.push_back(args.progress);
            }));
        m_Subscriptions.push_back(GameResponse::Common::onDataInitFinish.Subscribe(
            [this](const std::shared_ptr<KestinGame::DataInitFinishArgs>&) { names.push_back("finish"); }));
    }

    std::vector<std::string> names;
    std::vector<float> progress;

private:
    // Declared after the two vectors, so it is destroyed before them and the handlers lose their
    // subscriptions before the data they write to is gone.
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

class DataManagerTest : public DataFixture {};

// One start, thirteen progress steps and one finish make the 15 events. Each of the 12 proxies
// adds 0.075, which brings the bar to 0.9, and the thirteenth step jumps to exactly 1. Adding a
// proxy changes these numbers.
TEST_F(DataManagerTest, BootRaisesStartThirteenProgressStepsEndingAtOneThenFinish) {
    InitEvents events;
    DataManager* manager = Boot();

    ASSERT_EQ(manager->GetDataArray().size(), 12u);
    ASSERT_EQ(events.names.size(), 15u);
    EXPECT_EQ(events.names.front(), "start");
    EXPECT_EQ(events.names.back(), "finish");
    ASSERT_EQ(events.progress.size(), 13u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_NEAR(events.progress[i], 0.075f * static_cast<float>(i + 1), 1e-5f) << i;
        if (i > 0) {
            EXPECT_GT(events.progress[i], events.progress[i - 1]);
        }
    }
    EXPECT_EQ(events.progress.back(), 1.0f);
    EXPECT_TRUE(manager->DataFinished());
    EXPECT_TRUE(GlobalData::dataInitFinished);
}

TEST_F(DataManagerTest, ProxiesAreMadeInTheFixedOrderAndFoundByTheirExactClass) {
    // No load is run here: the proxies exist as soon as the manager does, which lets other code
    // look them up before their data is ready.
    DataManager* manager = DataManager::Instance();
    const auto& proxies = manager->GetDataArray();
    ASSERT_EQ(proxies.size(), 12u);
    EXPECT_NE(dynamic_cast<LanguageProxy*>(proxies[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<PlayerDataProxy*>(proxies[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<UserPropDataProxy*>(proxies[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<MD5ConfigDataProxy*>(proxies[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<DailyRewardDataProxy*>(proxies[4].get()), nullptr);
    EXPECT_NE(dynamic_cast<NetAssetDataProxy*>(proxies[5].get()), nullptr);
    EXPECT_NE(dynamic_cast<FakeNetBackupPictureDataProxy*>(proxies[6].get()), nullptr);
    EXPECT_NE(dynamic_cast<FakeNetPictureDataProxy*>(proxies[7].get()), nullptr);
    EXPECT_NE(dynamic_cast<FakeNetBannerDataProxy*>(proxies[8].get()), nullptr);
    EXPECT_NE(dynamic_cast<FakeNetDailyDataProxy*>(proxies[9].get()), nullptr);
    EXPECT_NE(dynamic_cast<FakeNetFeatureDataProxy*>(proxies[10].get()), nullptr);
    EXPECT_NE(dynamic_cast<DirtyDataProxy*>(proxies[11].get()), nullptr);

    // Lookup by class and the named accessors must return the very objects in the array, not
    // copies, so addresses are compared.
    EXPECT_EQ(manager->GetData<PlayerDataProxy>(), proxies[1].get());
    EXPECT_EQ(manager->userPropData(), proxies[2].get());
    EXPECT_EQ(manager->m_MD5ConfigDataProxy(), proxies[3].get());
    // This accessor returns a different pointer type, so it is cast to the common proxy base
    // before the addresses can be compared.
    EXPECT_EQ(dynamic_cast<KavoFramWork::BaseDataProxy*>(manager->netPicureDataProxy()), proxies[7].get());
    // A base class or a class that is not registered finds nothing.
    EXPECT_EQ(manager->GetData<KavoFramWork::BaseDataProxy>(), nullptr);
    EXPECT_EQ(manager->GetData<FakeContentProxy>(), nullptr);
}

TEST_F(DataManagerTest, SaveListFollowsTheSaversOrderWithoutTheLanguagePacks) {
    DataManager* manager = DataManager::Instance();
    const auto& proxies = manager->GetDataArray();
    // The save order differs from the creation order in two places: 5 comes before 4, and 9 before
    // 8. Index 0, the language proxy, is left out, which makes 11 entries of 12. The list is
    // compared in order, so a swap fails.
    std::vector<KavoFramWork::BaseDataProxy*> expected = {
        proxies[1].get(), proxies[2].get(),  proxies[3].get(), proxies[5].get(),
        proxies[4].get(), proxies[6].get(),  proxies[7].get(), proxies[9].get(),
        proxies[8].get(), proxies[10].get(), proxies[11].get()};
    EXPECT_EQ(manager->GetSaveList(), expected);
}

TEST_F(DataManagerTest, ReadySignalBeforeTheTimeOutGoesOnAtOnce) {
    // The signal comes after 3 frames, far inside the 60 frames stepped below, so finishing there
    // cannot be the work of the time-out.
    remote->readyAfterFrames = 3;
    TestSupport::LogCapture log;
    bool finished = false;
    KavoFramWork::RoutineController::DoRoutine(DataManager::Instance()->LoadData([&] { finished = true; }));
    Step(60);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "enter success"));
    // The 7-second action later finds the signal came and does nothing.
    Step(8 * 60);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "enter timeout"));
}

TEST_F(DataManagerTest, WithoutAReadySignalTheLoadGoesOnAfterSevenSeconds) {
    // With -1 no signal arrives by itself. The steps bracket the limit: after 6 seconds the load
    // must still be waiting, after 8 it must be done.
    remote->readyAfterFrames = -1;
    TestSupport::LogCapture log;
    bool finished = false;
    KavoFramWork::RoutineController::DoRoutine(DataManager::Instance()->LoadData([&] { finished = true; }));
    Step(6 * 60);
    EXPECT_FALSE(finished);
    Step(2 * 60);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "enter timeout"));

    // A late signal changes nothing more.
    remote->SendReady();
    EXPECT_TRUE(DataManager::Instance()->DataFinished());
    // The late signal must not start a second initialisation, so the count of init calls stays at
    // 1.
    EXPECT_EQ(remote->initCalls, 1);
}

TEST_F(DataManagerTest, LoadWithoutListenersOrFinishActionStillFinishes) {
    DataManager* manager = DataManager::Instance();
    // LoadData() is called without its finish action, which has to be optional: an unchecked call
    // of an empty function would throw here.
    KavoFramWork::RoutineController::DoRoutine(manager->LoadData());
    Step(60);
    EXPECT_TRUE(manager->DataFinished());
}

TEST_F(DataManagerTest, TheFrameworksSaverWritesTheProxiesOnceTheDataIsUp) {
    DataManager::ConnectDataSaver();
    KavoFramWork::DataSaver* saver = KavoFramWork::DataSaver::Instance();
    // Connecting the saver is not enough. Saving stays refused until the boot is complete,
    // otherwise proxies that have not loaded yet could overwrite the stored data.
    EXPECT_FALSE(saver->CanSaveData());
    Boot();
    EXPECT_TRUE(saver->CanSaveData());
    DataHelper::AddPropCount(KestinGame::PropType::Hint, 3, PropChangedReason::Editor, false, false);
    int checkPoints = 0;
    // Kept in a variable so that the subscription is still held when SaveData() runs; nothing else
    // uses it.
    auto subscription = GameResponse::Data::onSaveGameDataCheckPoint.Subscribe(
        [&](const std::shared_ptr<KestinGame::SaveGameDataCheckPointArgs>&) { ++checkPoints; });
    saver->SaveData();
    EXPECT_EQ(checkPoints, 1);
    RestartRun();
    Boot();
    // The 5 hints are the 3 added above on top of 2 already there. Reading them after a restart
    // shows that SaveData() really wrote the proxies and that the second boot loaded them.
    EXPECT_EQ(DataHelper::GetPropCount(KestinGame::PropType::Hint), 5);
}

}  // namespace
}  // namespace DataTests
