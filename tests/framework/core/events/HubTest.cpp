#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"

namespace {

using KestinGame::FinishLoadDailyPictureListArgs;
using KestinGame::GameResponse;

// The pattern every content load follows: onX for the data layer, the requester's callback, then
// onAfterX for the screens, all with one record.
void RaiseDailyPageLoaded(
    const std::function<void(std::shared_ptr<FinishLoadDailyPictureListArgs>)>& callback) {
    auto record = std::make_shared<FinishLoadDailyPictureListArgs>();
    record->isEnd = true;
    if (GameResponse::NetLoad::onFinishLoadDailyPictureList.HasSubscribers()) {
        GameResponse::NetLoad::onFinishLoadDailyPictureList.Invoke(record);
    }
    callback(record);
    if (GameResponse::NetLoad::onAfterFinishLoadDailyPictureList.HasSubscribers()) {
        GameResponse::NetLoad::onAfterFinishLoadDailyPictureList.Invoke(record);
    }
}

TEST(HubTest, DataLayerAndRequesterHearALoadBeforeTheScreensWithTheSameRecord) {
    std::vector<std::string> order;
    std::vector<std::shared_ptr<FinishLoadDailyPictureListArgs>> records;
    auto hear = [&](const std::string& who) {
        return [&, who](std::shared_ptr<FinishLoadDailyPictureListArgs> record) {
            order.push_back(who);
            records.push_back(record);
        };
    };
    KavoFramWork::Subscription screen =
        GameResponse::NetLoad::onAfterFinishLoadDailyPictureList.Subscribe(hear("screen"));
    KavoFramWork::Subscription data =
        GameResponse::NetLoad::onFinishLoadDailyPictureList.Subscribe(hear("data"));
    RaiseDailyPageLoaded(hear("requester"));
    EXPECT_EQ(order, (std::vector<std::string>{"data", "requester", "screen"}));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], records[1]);
    EXPECT_EQ(records[1], records[2]);
    EXPECT_TRUE(records[0]->isEnd);
}

TEST(HubTest, RaisingWithoutSubscribersDoesNothingAndATwiceSubscribedListenerRunsTwice) {
    EXPECT_FALSE(KestinGame::UIBridge::OnUserClickChangeBgBtn.HasSubscribers());
    KestinGame::UIBridge::OnUserClickChangeBgBtn.Invoke(3);

    std::vector<int> heard;
    struct Listener {
        std::vector<int>* heard;
        void OnBg(int index) { heard->push_back(index); }
    } listener{&heard};
    KestinGame::UIBridge::OnUserClickChangeBgBtn.Add(&listener, &Listener::OnBg);
    KestinGame::UIBridge::OnUserClickChangeBgBtn.Add(&listener, &Listener::OnBg);
    KestinGame::UIBridge::OnUserClickChangeBgBtn.Invoke(2);
    EXPECT_EQ(heard, (std::vector<int>{2, 2}));
    KestinGame::UIBridge::OnUserClickChangeBgBtn.Remove(&listener, &Listener::OnBg);
    KestinGame::UIBridge::OnUserClickChangeBgBtn.Remove(&listener, &Listener::OnBg);
    EXPECT_FALSE(KestinGame::UIBridge::OnUserClickChangeBgBtn.HasSubscribers());
}

TEST(HubTest, RecordsStartWithTheirConstructionDefaults) {
    EXPECT_EQ(KestinGame::PayStartArgs{}.offerIndex, -1);
    EXPECT_EQ(KestinGame::RequestPurchaseProductArgs{}.offerIndex, -1);
    EXPECT_TRUE(KestinGame::RequestOpenRewardWindowArgs{}.usePopManager);
    EXPECT_EQ(KestinGame::VipLevelChangedArgs{}.reason,
              KestinGame::VipLevelChangedArgs::ChangeReason::Purchase);
    KestinGame::PropCountChangedArgs changed(PelkoParade::QD::PropChangedReason::FinishLevel);
    EXPECT_EQ(changed.reason, PelkoParade::QD::PropChangedReason::FinishLevel);
    EXPECT_TRUE(changed.changeList.empty());
    KestinGame::PropCountChangedInfo info(KestinGame::PropType::Gem, 3, 8);
    EXPECT_EQ(info.count_old, 3);
    EXPECT_EQ(info.count_new, 8);
    EXPECT_EQ(info.type, KestinGame::PropType::Gem);
}

}  // namespace
