/*
 * Drives the store from catalogue to payout: prices and rewards from IapMapConfigData, payment
 * results into PayManager, and the purchase record in QelDataProxy. The StoreTest fixture collects
 * the finish and VIP events in vectors, so a test feeds in a result made by Success and then
 * compares props, record and events. The first Manager() call creates the manager, and several
 * tests depend on whether that comes before or after Boot(). Results delivered before Boot() wait
 * and are handled in later frames. Tests of persistence commit the save before they read it back
 * through a new object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "services/seams/ServiceTips.h"
#include "services/store/IapMapConfigData.h"
#include "services/store/PayManager.h"
#include "services/store/QelDataProxy.h"
#include "tests/data/DataFixture.h"
#include "tests/services/ServicesFakes.h"

namespace {

using namespace KestinGame;
using namespace KestinGame::QD;
using PelkoParade::QD::DataHelper;
using ResultType = SDK::SDKDefine::PayResultType;

// Builds a result as a paid order would deliver it. The order id matters most to the tests:
// repeating one makes a replay, and a new one makes a new purchase.
PayManager::PayResultInfo Success(const std::string& productId, const std::string& orderId,
                                  ResultType type = ResultType::SubPay) {
    PayManager::PayResultInfo result;
    result.success = true;
    result.data = productId;
    result.orderId = orderId;
    result.type = type;
    return result;
}

// Members are destroyed in reverse order, so the subscriptions go before the vectors and the
// counter that their handlers write to.
class StoreTest : public DataTests::DataFixture {
protected:
    StoreTest() {
        // A price cache left on disk by an earlier test would be read by the next Init and replace
        // the default prices the tests expect.
        std::filesystem::remove(IapMapConfigData::CachePath());
        ServiceTips::SetPresenter(m_tips);
        m_finish = GameResponse::Common::OnPayFinish.Subscribe(
            [this](const std::shared_ptr<PayFinishArgs>& args) { finishes.push_back(*args); });
        m_vip = GameResponse::Iap::onVipLevelChanged.Subscribe(
            [this](const std::shared_ptr<VipLevelChangedArgs>& args) { vipEvents.push_back(*args); });
        m_vipEnd = GameResponse::Iap::onSetVipLevelEnd.Subscribe([this] { ++vipEnds; });
    }
    ~StoreTest() override {
        // The presenter is set process-wide, so it is taken back here before the next test
        // installs its own.
        ServiceTips::SetPresenter({});
        // InstanceNotAutoCreate keeps the teardown from creating a manager in tests that never
        // used one. Destroying an existing one makes the next test start with a new manager and an
        // empty queue of results.
        if (PayManager* manager = PayManager::InstanceNotAutoCreate()) {
            Engine::Object::DestroyImmediate(manager->GetSceneObject());
        }
    }
    // Creates the manager on first use, so a bare call is enough to bring it up.
    PayManager& Manager() { return *PayManager::Instance(); }
    ServicesTestSupport::FakeTips& Tips() { return *m_tips; }

    std::vector<PayFinishArgs> finishes;
    std::vector<VipLevelChangedArgs> vipEvents;
    int vipEnds = 0;

private:
    std::shared_ptr<ServicesTestSupport::FakeTips> m_tips = std::make_shared<ServicesTestSupport::FakeTips>();
    KavoFramWork::Subscription m_finish;
    KavoFramWork::Subscription m_vip;
    KavoFramWork::Subscription m_vipEnd;
};

TEST_F(StoreTest, CatalogueRewardsByTypeAndPlanLevel) {
    IapMapConfigData catalogue;
    catalogue.Init();
    struct Case {
        ProductType type;
        int level;
        bool found;
    };
    // Levels 1 to 3 are the subscription plans; 0 and 4 probe just outside that range, and the
    // other types have no reward even at a valid level.
    for (const Case& c : {Case{ProductType::Subscription, 1, true}, Case{ProductType::Subscription, 2, true},
                          Case{ProductType::Subscription, 3, true}, Case{ProductType::Subscription, 0, false},
                          Case{ProductType::Subscription, 4, false},
                          Case{ProductType::NormalPackage, 1, false}, Case{ProductType::Unknown, 1, false}}) {
        const PackageReward* reward = catalogue.GetPackageRewardConfig(c.type, c.level);
        // The message names the type and level, since all cases share this one line.
        ASSERT_EQ(reward != nullptr, c.found) << static_cast<int>(c.type) << " level " << c.level;
        if (reward) {
            EXPECT_EQ(reward->gemCount, 100);
            EXPECT_EQ(reward->hintCount, 10);
        }
    }
}

TEST_F(StoreTest, CatalogueRowsByIdAndNameWithDefaultPrices) {
    IapMapConfigData catalogue;
    catalogue.Init();
    const IapMap* yearly = catalogue.GetIapProductInfo("sorvin_yearly_subscription");
    ASSERT_NE(yearly, nullptr);
    EXPECT_EQ(yearly->c_id, 3);
    EXPECT_EQ(yearly->c_typeValue, 3);
    // The explicit std::string picks the lookup by product id, as the function also takes a
    // ProductName.
    EXPECT_EQ(catalogue.GetIapProductInfo(std::string()), nullptr);
    EXPECT_EQ(catalogue.GetIapProductInfo("unknown"), nullptr);
    EXPECT_EQ(catalogue.GetIapProductInfo(ProductName::SubScript_Monthly)->GetDefaultPrice(), "$4.99");
    EXPECT_EQ(catalogue.GetIapProductInfo(ProductName::Subscript_Weekly)->GetDefaultPrice(), "$1.99");
    const SDK::SDKDefine::PayProductInfo* record = catalogue.GetPayProductInfo("sorvin_yearly_subscription");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->price, "24.99");
    EXPECT_EQ(record->consumable, "2");
    EXPECT_EQ(catalogue.GetPayProductInfo(""), nullptr);
    EXPECT_FALSE(catalogue.IsDiscountIap("sorvin_yearly_subscription"));
}

TEST(ProductOffer, RatioAndShowPrices) {
    // An original price of 0 must not be divided by: the ratio is then 1, meaning no discount.
    // With 4 and 1 it is 1 / 4 = 0.25.
    ProductOfferInfo offer{"$", 0.0f, 1.0f};
    EXPECT_EQ(offer.Get_Offer_Ratio(), 1.0f);
    offer = {"$", 4.0f, 1.0f};
    EXPECT_FLOAT_EQ(offer.Get_Offer_Ratio(), 0.25f);
    EXPECT_EQ(offer.GetOrginalShowPrice(), "$4.00");
    EXPECT_EQ(offer.GetOfferShowPrice(), "$1.00");
}

TEST_F(StoreTest, CatalogueCacheIsReadBackByTheNextInit) {
    IapMapConfigData written;
    written.Init();
    // Without a cache file there is no list at all, which callers see as null and not as an empty
    // list.
    EXPECT_EQ(written.GetProductInfoList(), nullptr);
    ProductInfo info;
    info.productID = "sorvin_weekly_subscription";
    info.price = "2,49 €";
    info.priceValue = 2.49f;
    info.offerInfo_android.push_back({"€", 2.49f, 0.99f});
    written.UpdateProductInfo({{info.productID, info}});
    // An empty update must not wipe what the line before stored; the list read below still has its
    // one product.
    written.UpdateProductInfo({});

    // A second object shares no memory with the first, so what it returns must have come from the
    // cache file.
    IapMapConfigData read;
    read.Init();
    const std::vector<ProductInfo>* list = read.GetProductInfoList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].price, "2,49 €");
    EXPECT_FLOAT_EQ((*list)[0].priceValue, 2.49f);
    ASSERT_EQ((*list)[0].offerInfo_android.size(), 1u);
    EXPECT_FLOAT_EQ((*list)[0].offerInfo_android[0].offer_price, 0.99f);
    // Only Android offers were written, so the iOS offer has to come back as absent and not as a
    // default-filled one.
    EXPECT_FALSE((*list)[0].offerInfo_ios.has_value());
}

TEST_F(StoreTest, FacadeAnswersThroughTheManagerOnly) {
    Boot();
    // The facade does not create the manager: although the data is booted, it answers with nothing
    // until the manager exists.
    EXPECT_FALSE(DataHelper::GetProductShowPrice(ProductName::SubScript_Yearly).has_value());
    EXPECT_FALSE(DataHelper::GetIapMapByProductName(ProductName::Subscript_Weekly).has_value());
    // From here on the same questions get answers, which shows that the manager was the missing
    // piece.
    Manager();
    EXPECT_EQ(DataHelper::GetProductShowPrice(ProductName::SubScript_Yearly), "$24.99");
    EXPECT_FLOAT_EQ(DataHelper::GetProductPriceValue("sorvin_monthly_subscription"), 4.99f);
    EXPECT_EQ(DataHelper::GetProductPriceSymbol("not_in_catalogue"), "");
    EXPECT_EQ(DataHelper::GetProductReward(ProductType::Subscription, 2)->gemCount, 100);
    EXPECT_EQ(DataHelper::GetIapMapByProductId("sorvin_weekly_subscription")->c_typeValue, 1);
}

TEST_F(StoreTest, StorePriceWinsOverTheCatalogueDefault) {
    IapMapConfigData cache;
    cache.Init();
    ProductInfo info;
    info.productID = "sorvin_yearly_subscription";
    info.price = "US$ 24,99";
    info.priceSymbol = "US$";
    // Written before the manager exists, because the manager picks up the cached prices when it
    // loads its own catalogue.
    cache.UpdateProductInfo({{info.productID, info}});
    Boot();
    EXPECT_EQ(Manager().GetProductShowPrice(ProductName::SubScript_Yearly), "US$ 24,99");
    EXPECT_EQ(Manager().GetProductPriceSymbol(ProductName::SubScript_Yearly), "US$");
    // The cache holds only the yearly plan, so the monthly one falls back to its default from the
    // catalogue.
    EXPECT_EQ(Manager().GetProductShowPrice(ProductName::SubScript_Monthly), "$4.99");
}

TEST_F(StoreTest, WeeklyPurchaseGrantsPropsVipAndCountOnce) {
    Boot();
    int gems = DataHelper::GetPropCount(PropType::Gem);
    int hints = DataHelper::GetPropCount(PropType::Hint);
    // The manager must be up before the request is sent below, since an event reaches only those
    // already listening.
    Manager();
    bool handled = false;
    auto request = std::make_shared<RequestPurchaseProductArgs>();
    request->productName = ProductName::Subscript_Weekly;
    // Runs after a successful payment for the requested product, and here only sets a flag for the
    // check below.
    request->onPaySuccessHandler = [&handled] { handled = true; };
    UIBridge::onRequestPurchaseProduct.Invoke(request);

    Manager().OnPayCallBack(Success("sorvin_weekly_subscription", "order-1"));
    // The gains equal the catalogue's subscription reward, 100 gems and 10 hints. They are
    // compared with the counts taken after Boot(), so the starting stock does not matter.
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), gems + 100);
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Hint), hints + 10);
    EXPECT_TRUE(handled);
    QelDataProxy& record = Manager().PurchaseRecord();
    EXPECT_EQ(record.VipLevel(), 1);
    EXPECT_TRUE(record.IsExistIapInfo(ProductName::Subscript_Weekly));
    EXPECT_EQ(record.GetBoughtIapCount(PayType::Sub), 1);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].result, PayFinishArgs::PayResult::Success);
    EXPECT_EQ(finishes[0].payType, PayType::Sub);
    EXPECT_EQ(finishes[0].orderId, "order-1");
    EXPECT_TRUE(Manager().IsReceiveSubQueryData());

    // The same order delivered again grants nothing more but still ends the purchase.
    Manager().OnPayCallBack(Success("sorvin_weekly_subscription", "order-1"));
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), gems + 100);
    EXPECT_EQ(record.GetBoughtIapCount(PayType::Sub), 1);
    EXPECT_EQ(finishes.size(), 2u);
}

TEST_F(StoreTest, ReplayedOrderGrantsNothingAfterARestart) {
    Boot();
    Manager().OnPayCallBack(Success("sorvin_monthly_subscription", "order-7"));
    int gems = DataHelper::GetPropCount(PropType::Gem);
    KavoFramWork::SaveCommitter::Instance()->CommitNow();  // within the second, as the game does
    // Drops the manager together with its memory of handled orders. The one created after the
    // restart can know order-7 only from the save.
    Engine::Object::DestroyImmediate(Manager().GetSceneObject());
    SavePoint();
    RestartRun();
    Boot();
    Manager().OnPayCallBack(Success("sorvin_monthly_subscription", "order-7"));
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), gems);
    EXPECT_EQ(Manager().PurchaseRecord().GetBoughtIapCount(PayType::Sub), 1);
    // The level comes from the loaded save, as the replay itself grants nothing. The monthly plan
    // stands for level 2.
    EXPECT_EQ(Manager().PurchaseRecord().VipLevel(), 2);
}

// A success without an order id could not be told from its replay: it is refused each time, as a
// failure the player is told of, also when it waited for the data.
TEST_F(StoreTest, AResultWithoutAnOrderIdIsRefusedEveryTime) {
    // Arrives before the data is up, so it is held back; the frames stepped after Boot() let it be
    // refused like the two that follow.
    Manager().OnPayCallBack(Success("sorvin_weekly_subscription", ""));
    Boot();
    int gems = DataHelper::GetPropCount(PropType::Gem);
    Step(3);
    Manager().OnPayCallBack(Success("sorvin_weekly_subscription", ""));
    Manager().OnPayCallBack(Success("sorvin_weekly_subscription", ""));
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), gems);
    EXPECT_EQ(Manager().PurchaseRecord().VipLevel(), 0);
    EXPECT_EQ(Manager().PurchaseRecord().GetBoughtIapCount(PayType::Sub), 0);
    // One finish for the result that waited and one for each of the two delivered directly, with
    // none merged or dropped.
    ASSERT_EQ(finishes.size(), 3u);
    for (const PayFinishArgs& finish : finishes) {
        EXPECT_EQ(finish.result, PayFinishArgs::PayResult::Failed);
        EXPECT_EQ(finish.productId, "");
    }
    EXPECT_EQ(Tips().shown.size(), 3u);
}

TEST_F(StoreTest, RestoreGivesBackTheLevelNotTheProps) {
    Boot();
    int gems = DataHelper::GetPropCount(PropType::Gem);
    for (Engine::RuntimePlatform platform :
         {Engine::RuntimePlatform::Android, Engine::RuntimePlatform::IPhonePlayer}) {
        Manager().SetPlatform(platform);
        // The platform's number makes each order id different; with a shared id the second restore
        // would count as a replay and be ignored.
        Manager().OnPayCallBack(Success("sorvin_yearly_subscription",
                                        "restore-" + std::to_string(static_cast<int>(platform)),
                                        ResultType::RestorePay));
        EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), gems);
        EXPECT_EQ(Manager().PurchaseRecord().VipLevel(), 3);
    }
    // Both restores are recorded as purchases although neither handed out props.
    EXPECT_EQ(Manager().PurchaseRecord().GetBoughtIapCount(PayType::Sub), 2);
}

TEST_F(StoreTest, ResultsBeforeTheDataAreGrantedOnceItIsUpAndStillFinish) {
    Manager().OnPayCallBack(Success("sorvin_weekly_subscription", "early"));
    PayManager::PayResultInfo failed;
    failed.data = "developer text: card declined";
    failed.pInfo = "E42";
    Manager().OnPayCallBack(failed);
    // A frame without the data must neither grant nor finish anything; the results stay queued.
    Step();
    EXPECT_TRUE(finishes.empty());
    Boot();
    // Read after Boot() and before the frames below, so the 100 gems are seen to arrive while
    // stepping and not during the boot.
    int gems = DataHelper::GetPropCount(PropType::Gem);
    Step(3);
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), gems + 100);
    ASSERT_EQ(finishes.size(), 2u);
    // The queue is worked off in order of arrival, so the success finishes before the failure.
    // Only the failure shows a tip.
    EXPECT_EQ(finishes[0].result, PayFinishArgs::PayResult::Success);
    EXPECT_EQ(finishes[1].result, PayFinishArgs::PayResult::Failed);
    ASSERT_EQ(Tips().shown.size(), 1u);
    EXPECT_EQ(Tips().shown[0].first, "Purchase failed, please try again later.")
        << "the player sees the failure's key, never the store's text";
}

TEST_F(StoreTest, CancelAndUnknownProductRequests) {
    Boot();
    Manager().OnPayCanceled();
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].result, PayFinishArgs::PayResult::Cancel);
    EXPECT_EQ(finishes[0].payType, PayType::Unknown);
    EXPECT_TRUE(Manager().IsPayFlagTimerRunning());
    // One second is enough to run the timer out, after which the flag is gone.
    Manager().UpdateRemovePayFlagTimer(1.0f);
    EXPECT_FALSE(Manager().IsPayFlagTimerRunning());

    bool handled = false;
    auto request = std::make_shared<RequestPurchaseProductArgs>();
    request->productName = ProductName::Unknown;
    request->onPaySuccessHandler = [&handled] { handled = true; };
    UIBridge::onRequestPurchaseProduct.Invoke(request);
    // The payment itself succeeds, but the request for an unknown product was not kept, so its
    // handler has nothing to run it. The order id differs from the one below, which would
    // otherwise be a replay.
    Manager().OnPayCallBack(Success("sorvin_weekly_subscription", "o"));
    EXPECT_FALSE(handled);
    // A known product's request is kept and its handler runs on success.
    request->productName = ProductName::Subscript_Weekly;
    UIBridge::onRequestPurchaseProduct.Invoke(request);
    Manager().OnPayCallBack(Success("sorvin_weekly_subscription", "o2"));
    EXPECT_TRUE(handled);
}

TEST_F(StoreTest, VipEventsOfPurchaseAndQuery) {
    Boot();
    QelDataProxy& record = Manager().PurchaseRecord();
    ASSERT_TRUE(record.BuyVipLevel(3));
    // Buying the level already held still raises a change event, with 3 as both the old and the
    // new level, and a second end event.
    ASSERT_TRUE(record.BuyVipLevel(3));
    ASSERT_EQ(vipEvents.size(), 2u);
    EXPECT_EQ(vipEvents[1].lastVipLevel, 3);
    EXPECT_EQ(vipEvents[1].vipLevel, 3);
    EXPECT_EQ(vipEvents[1].reason, VipLevelChangedArgs::ChangeReason::Purchase);
    EXPECT_EQ(vipEnds, 2);

    // A query that confirms the current level raises only the end event: the changes stay at 2
    // while the ends go from 2 to 3.
    ASSERT_TRUE(record.SetVipLevel(3));
    EXPECT_EQ(vipEvents.size(), 2u);
    EXPECT_EQ(vipEnds, 3);
    // A query may also lower the level, and then the change event carries Query as its reason.
    ASSERT_TRUE(record.SetVipLevel(0));
    ASSERT_EQ(vipEvents.size(), 3u);
    EXPECT_EQ(vipEvents[2].reason, VipLevelChangedArgs::ChangeReason::Query);
}

TEST_F(StoreTest, PurchaseCountsAreRebuiltOnLoadFromCatalogueRows) {
    Boot();
    QelDataProxy& record = Manager().PurchaseRecord();
    IapMap weekly = *DataHelper::GetIapMapByProductId("sorvin_weekly_subscription");
    record.RecordIapInfo(weekly);
    // The record does not filter duplicates: the same row recorded twice counts as two purchases.
    // Replays are told apart by their order id in the manager.
    record.RecordIapInfo(weekly);
    EXPECT_EQ(record.GetBoughtIapCount(PayType::Sub), 2);
    KavoFramWork::SaveCommitter::Instance()->CommitNow();

    // The counts are worked out again from the saved entries, using the catalogue of the manager
    // that is still alive.
    QelDataProxy reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.GetBoughtIapCount(PayType::Sub), 2);
    EXPECT_TRUE(reloaded.IsExistIapInfo("sorvin_weekly_subscription"));

    // Without a catalogue, entries have no row: nothing is counted and names find nothing.
    Engine::Object::DestroyImmediate(Manager().GetSceneObject());
    QelDataProxy alone;
    alone.Load();
    EXPECT_EQ(alone.GetBoughtIapCount(PayType::Sub), 0);
    EXPECT_FALSE(alone.IsExistIapInfo(ProductName::Subscript_Weekly));
}

}  // namespace
