/*
 * Checks the subscription window, its price texts, the restore messages and the status and info
 * popups against a fake store. The windows reach that store through DataLinks and speak to the
 * rest of the game through events, so tests subscribe to an event or raise it themselves and then
 * read the window or the toast. The fixture owns the store, and dropping it imitates a game
 * without one. The last suite takes pictures at phone and tablet size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/manager/DataLinks.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Text.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/Panel_ManagerSubcribeView.h"
#include "screens/flow/RestoreListener.h"
#include "screens/flow/StoreInfoWindow.h"
#include "screens/flow/SubscriptWindow.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/screens/support/ScreenSizes.h"
#include "tests/support/EngineFixture.h"

namespace {

using KestinGame::ProductName;
using PelkoParade::QD::IapMap;
using PelkoParade::QD::PackageReward;
using PelkoParade::UI::Panel_ManagerSubcribeView;
using PelkoParade::UI::PanelView_CommonTipView;
using PelkoParade::UI::RestoreListener;
using PelkoParade::UI::StoreInfoWindow;
using PelkoParade::UI::SubcriptItem;
using PelkoParade::UI::SubscriptWindow;
using Type = SubcriptItem::SubcripteType;

// A store that knows the three plans at their US prices.
class FakeStore final : public PelkoParade::QD::IStoreLink {
public:
    // No ready price text is offered, so the plan cells have to build theirs from the number and
    // the symbol below.
    std::optional<std::string> GetProductShowPrice(ProductName) const override { return std::nullopt; }
    std::optional<std::string> GetProductShowPrice(const std::string&) const override { return std::nullopt; }
    float GetProductPriceValue(ProductName product) const override {
        switch (product) {
            case ProductName::Subscript_Weekly:
                return 1.99f;
            case ProductName::SubScript_Monthly:
                return 4.99f;
            case ProductName::SubScript_Yearly:
                return 24.99f;
            // Products other than the three plans cost nothing here.
            default:
                return 0.0f;
        }
    }
    float GetProductPriceValue(const std::string&) const override { return 0.0f; }
    std::string GetProductPriceSymbol(ProductName) const override { return symbol; }
    std::string GetProductPriceSymbol(const std::string&) const override { return symbol; }
    std::optional<IapMap> GetIapMapByProductId(const std::string&) const override { return std::nullopt; }
    std::optional<IapMap> GetIapMapByProductName(ProductName product) const override {
        IapMap row;
        row.productName = product;
        // The id is derived from the product's number, so a listener can work out which id belongs
        // to the product it was sent.
        row.c_iapId = "plan_" + std::to_string(static_cast<int>(product));
        return row;
    }
    std::optional<PackageReward> GetProductReward(KestinGame::ProductType, int) const override {
        return std::nullopt;
    }
    std::string symbol = "$";
};

class StoreWindowsTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {
protected:
    // DataLinks must not keep the store alive by itself: a test that resets the fixture's pointer
    // expects the store to be gone.
    StoreWindowsTest() { PelkoParade::QD::DataLinks::SetStore(store); }
    // A restore left running in the listener would otherwise reach into the next test.
    ~StoreWindowsTest() override { KavoFramWork::SingletonTestAccess::Reset<RestoreListener>(); }
    std::string Toast() {
        auto* toast = Manager().GetWindow<PanelView_CommonTipView>(false, false);
        // A window can still exist after it was hidden, so finding it is not enough. A missing and
        // a hidden toast both give an empty text.
        if (toast == nullptr || !Manager().IsWindowShown<PanelView_CommonTipView>()) {
            return {};
        }
        return toast->GetSceneObject()->FindChild("Content/Big")->GetComponent<Engine::Text>()->GetText();
    }
    SubscriptWindow* Open() {
        auto* window = Manager().ShowWindow<SubscriptWindow>(true);
        // Waits for the opening to finish before the test clicks or takes a picture.
        StepSeconds(1.0f);
        return window;
    }
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
};

TEST(SubscriptionPrices, WeeklyPriceRoundsUpToTheCent) {
    struct Case {
        Type type;
        float price;
        long long weekCents;
    };
    for (const Case& c :
         {Case{Type::week, 1.99f, 199}, Case{Type::month, 4.99f, 125}, Case{Type::year, 24.99f, 53},
          Case{Type::month, 4.0f, 100}, Case{Type::year, 48.0f, 100}, Case{Type::year, 0.0f, 0}}) {
        // The price becomes whole cents before it is divided, so float error cannot push an exact
        // result up by a cent.
        EXPECT_EQ(SubcriptItem::WeekPriceCents(c.type, SubcriptItem::ToCents(c.price)), c.weekCents)
            << c.price;
    }
    EXPECT_EQ(SubcriptItem::PriceText("$", 125), "$1.25");
    // Cents are padded to two digits, and whole units are grouped by thousands.
    EXPECT_EQ(SubcriptItem::PriceText("$", 5), "$0.05");
    EXPECT_EQ(SubcriptItem::PriceText("", 0), "0.00");
    EXPECT_EQ(SubcriptItem::PriceText("€", 123456789), "€1,234,567.89");
}

TEST_F(StoreWindowsTest, PlanCellsShowPricesAndPerWeekTexts) {
    SubscriptWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Item(Type::week)->PriceLine(), "$1.99");
    EXPECT_EQ(window->Item(Type::month)->PriceLine(), "$4.99");
    EXPECT_EQ(window->Item(Type::year)->PriceLine(), "$24.99");
    // The weekly plan has no per-week line, as its price already is one.
    EXPECT_EQ(window->Item(Type::week)->WeekLine(), "");
    EXPECT_EQ(window->Item(Type::month)->WeekLine(), "$1.25/week");
    EXPECT_EQ(window->Item(Type::year)->WeekLine(), "$0.53/week");
}

TEST_F(StoreWindowsTest, ChoosingAPlanAndSubscribing) {
    std::vector<ProductName> requested;
    KavoFramWork::Subscription listening = KestinGame::UIBridge::onRequestPurchaseProduct.Subscribe(
        [&requested](const std::shared_ptr<KestinGame::RequestPurchaseProductArgs>& args) {
            requested.push_back(args->productName);
            // The request must carry the id the store gave for that product, not just its name.
            EXPECT_EQ(args->productId, "plan_" + std::to_string(static_cast<int>(args->productName)));
        });
    SubscriptWindow* window = Open();
    // The yearly plan is chosen before the player has tapped anything.
    EXPECT_EQ(window->curType(), Type::year);
    EXPECT_TRUE(window->Item(Type::year)->IsSelectedLook());
    window->OnSubscribeClick();
    window->OnItemClick(Type::month);
    EXPECT_TRUE(window->Item(Type::month)->IsSelectedLook());
    EXPECT_FALSE(window->Item(Type::year)->IsSelectedLook());
    // Tapping the chosen plan again leaves it chosen. It does not toggle.
    window->OnItemClick(Type::month);
    window->OnSubscribeClick();
    EXPECT_EQ(requested,
              (std::vector<ProductName>{ProductName::SubScript_Yearly, ProductName::SubScript_Monthly}));

    // The choice survives a hide; without a listener nothing is raised.
    window->HideView();
    StepSeconds(1.0f);
    // Assigning an empty subscription ends the listening, so the list must stay at two entries
    // after the next click.
    listening = {};
    window = Open();
    EXPECT_EQ(window->curType(), Type::month);
    window->OnSubscribeClick();
    EXPECT_EQ(requested.size(), 2u);
}

TEST_F(StoreWindowsTest, WithoutAStoreThePricesReadZero) {
    // Has to happen before the window opens, since the cells ask for prices then. The symbol came
    // from the store too, so the texts have none.
    store.reset();
    SubscriptWindow* window = Open();
    EXPECT_EQ(window->Item(Type::year)->PriceLine(), "0.00");
    EXPECT_EQ(window->Item(Type::month)->WeekLine(), "0.00/week");
}

TEST_F(StoreWindowsTest, RestoreToastsWaitForTheLevelSignal) {
    // Creates the listener before the event is raised. An event raised earlier would not reach it.
    RestoreListener::Instance();
    KestinGame::UIBridge::onRecoverPurchaseItem.Invoke(
        std::make_shared<KestinGame::RecoverPurchaseItemArgs>());
    StepSeconds(0.5f);
    EXPECT_TRUE(RestoreListener::Instance()->Start());
    EXPECT_EQ(Toast(), "Checking…");
    // The first toast has run out by now, yet the restore is still waiting for its answer.
    StepSeconds(4.0f);
    EXPECT_EQ(Toast(), "");
    // The signal ends the restore and brings up the result.
    KestinGame::GameResponse::Iap::onSetVipLevelEnd.Invoke();
    StepSeconds(0.5f);
    EXPECT_FALSE(RestoreListener::Instance()->Start());
    EXPECT_EQ(Toast(), "No valid subscription");
    // A level signal without a running restore shows nothing more.
    StepSeconds(4.0f);
    // The four seconds above let the last toast vanish, so an empty text here means that no new
    // one appeared.
    KestinGame::GameResponse::Iap::onSetVipLevelEnd.Invoke();
    StepSeconds(0.5f);
    EXPECT_EQ(Toast(), "");
}

TEST_F(StoreWindowsTest, StatusAndInfoPopups) {
    EXPECT_STREQ(Panel_ManagerSubcribeView::PrivilegeKey(3), "Annually privilege in effect");
    EXPECT_STREQ(Panel_ManagerSubcribeView::PrivilegeKey(2), "Monthly privilege in effect");
    EXPECT_STREQ(Panel_ManagerSubcribeView::PrivilegeKey(1), "Weekly privilege in effect");
    // A level outside the known three falls back to the weekly text.
    EXPECT_STREQ(Panel_ManagerSubcribeView::PrivilegeKey(7), "Weekly privilege in effect");
    Panel_ManagerSubcribeView::ShowView();
    StepSeconds(1.0f);
    EXPECT_FALSE(Manager().GetWindow<Panel_ManagerSubcribeView>(false, false)->SubPanelShown());

    int restores = 0;
    KavoFramWork::Subscription listening = KestinGame::UIBridge::onRecoverPurchaseItem.Subscribe(
        [&restores](const std::shared_ptr<KestinGame::RecoverPurchaseItemArgs>&) { ++restores; });
    auto* info = Manager().ShowWindow<StoreInfoWindow>(true);
    StepSeconds(1.0f);
    EXPECT_FALSE(info->RestoreRowShown());
    // One click raises the restore event once, and the test's own subscriber counts it.
    info->OnRestoreClick();
    EXPECT_EQ(restores, 1);
}

// Each store window as a player sees it, on a phone and on a tablet (one window per run).
class StoreWindowShots : public StoreWindowsTest,
                         public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(StoreWindowShots, Subscription) {
    // The size is set before the window opens, so its layout is built for that width.
    SetScreen(GetParam().first, 1920);
    Open();
    // Checks the result of the capture alone. The picture is not compared with a reference here.
    EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot(std::string("store-subscript-") + GetParam().second +
                                                         ".png"));
}

TEST_P(StoreWindowShots, Status) {
    SetScreen(GetParam().first, 1920);
    Panel_ManagerSubcribeView::ShowView();
    StepSeconds(1.0f);
    EXPECT_TRUE(
        Engine::ScreenCapture::CaptureScreenshot(std::string("store-manage-") + GetParam().second + ".png"));
}

TEST_P(StoreWindowShots, Info) {
    SetScreen(GetParam().first, 1920);
    Manager().ShowWindow<StoreInfoWindow>(true);
    StepSeconds(1.0f);
    EXPECT_TRUE(
        Engine::ScreenCapture::CaptureScreenshot(std::string("store-info-") + GetParam().second + ".png"));
}

// Runs the three picture tests once for each size, with the size's name in the test name.
INSTANTIATE_TEST_SUITE_P(Sizes, StoreWindowShots, ScreenTests::PhoneAndTablet(), ScreenTests::SizeName());

}  // namespace
