/*
 * Exercises the platform bridge as it runs on the desktop, where operations return fixed defaults
 * and are recorded with their arguments as text. Calls go in through the singleton, and the tests
 * read back the record, the URLs the fake platform opened, the tips shown and the captured log.
 * Events are observed through subscriptions, and messages from the platform side arrive by object
 * and method name. Since one bridge object keeps the record, its contents depend on the exact
 * order of the calls made in a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "services/bridge/SDKManager.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using SDK::BridgeCall;
using SDK::SDKDefine;
using SDK::SDKManager;

class DesktopBridgeTest : public ServicesTestSupport::ServicesFixture {
protected:
    static SDKManager& Bridge() { return *SDKManager::Instance(); }
};

TEST_F(DesktopBridgeTest, TheBridgeIsOneKeptObjectWithTheBaseOnTheDesktop) {
    SDKManager* bridge = SDKManager::Instance();
    ASSERT_NE(bridge, nullptr);
    // typeid of the dereferenced pointer gives the object's dynamic type, so a platform-specific
    // subclass would fail here.
    EXPECT_EQ(typeid(*bridge), typeid(SDKManager));
    EXPECT_EQ(bridge->GetSceneObject()->GetName(), "(singleton)SDKManager");
    EXPECT_EQ(SDKManager::Instance(), bridge);
    // Destroying the scene object also ends the singleton: asking for it again logs a warning and
    // gives null instead of building a new one.
    Engine::Object::DestroyImmediate(bridge->GetSceneObject());
    TestSupport::LogCapture log;
    EXPECT_EQ(SDKManager::Instance(), nullptr) << "destroyed at quit: none for the rest of the run";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "SDK.SDKManager singleton already destroyed! returning null."));
}

// Every operation answers the base's safe default, and the desktop records the call.
TEST_F(DesktopBridgeTest, EveryOperationAnswersItsDefaultAndIsRecorded) {
    // The calls below must stay in the same order as the expected record further down, and a call
    // added here needs an entry there.
    SDKManager& bridge = Bridge();
    EXPECT_TRUE(bridge.InitSDKManager(SDK::SDKInitInfo{57, 1}));
    EXPECT_EQ(bridge.GetAppVersion(), Engine::Application::GetVersion()) << "the build's own version";
    EXPECT_FALSE(bridge.IsTablet());
    EXPECT_FALSE(bridge.CheckNotifyPermission());
    EXPECT_FALSE(bridge.IsInstallApp("kavo.games.other"));
    EXPECT_FALSE(bridge.IsCanShowBanner()) << "no banner without the ads stand-in's desktop mode";
    EXPECT_FALSE(bridge.IsBannerShow());
    EXPECT_FALSE(bridge.IsCanShowInterstitialAD("null"));
    EXPECT_FALSE(bridge.ShowInterstitialAD("null", 0, 0));
    EXPECT_FALSE(bridge.ShowOrHideBannerAD(true, SDKDefine::SDKTargetLayout::ADPOS_BOTTOM));
    EXPECT_FALSE(bridge.IsCanPlayVideo("null"));
    EXPECT_FALSE(bridge.ShowRewardVideo("null"));
    EXPECT_EQ(bridge.GetADBannerHeight(), 200);
    // The answer is checked without a step in between, so the base has to call back before
    // CheckIsAllowNotification returns.
    bool allowed = false;
    bridge.CheckIsAllowNotification([&allowed](bool answer) { allowed = answer; });
    EXPECT_TRUE(allowed);
    bool permission = false;
    bridge.ApplyPermission(SDKDefine::PermissionType::Notify, [&permission](bool) { permission = true; });
    // Called once without data and once with it; a missing text is recorded as an empty argument,
    // not as an empty argument list.
    bridge.MarkGameInitFinish(std::nullopt);
    bridge.MarkGameInitFinish(std::string("{\"IsNew\":\"1\"}"));
    // Five frames give a delayed permission answer the chance to arrive, so the check doesn't pass
    // just because it was made too early.
    Step(5);
    EXPECT_FALSE(permission) << "the base never answers a permission request";

    // Arguments are kept as strings: the init info as JSON, booleans as words, enum values as
    // numbers. Callbacks leave no trace, so CheckIsAllowNotification has an empty list and
    // ApplyPermission holds only the permission type.
    const std::vector<BridgeCall> expected{{"InitSDKManager", {"{\"GroupId\":57,\"IsInitAD\":1}"}},
                                           {"GetAppVersion", {}},
                                           {"IsTablet", {}},
                                           {"CheckNotifyPermission", {}},
                                           {"IsInstallApp", {"kavo.games.other"}},
                                           {"IsCanShowBanner", {}},
                                           {"IsBannerShow", {}},
                                           {"IsCanShowInterstitialAD", {"null"}},
                                           {"ShowInterstitialAD", {"null", "0", "0"}},
                                           {"ShowOrHideBannerAD", {"true", "0"}},
                                           {"IsCanPlayVideo", {"null"}},
                                           {"ShowRewardVideo", {"null"}},
                                           {"GetADBannerHeight", {}},
                                           {"CheckIsAllowNotification", {}},
                                           {"ApplyPermission", {"1"}},
                                           {"MarkGameInitFinish", {""}},
                                           {"MarkGameInitFinish", {"{\"IsNew\":\"1\"}"}}};
    EXPECT_EQ(bridge.GetCalls(), expected);
}

// Pages open in the system browser after the will-show event, and only http or https ones.
TEST_F(DesktopBridgeTest, OnlyWebAddressesOpenAndTheWillShowEventComesFirst) {
    std::vector<std::string> events;
    // Each event notes how many pages had been opened at that moment. "will show after 0" for the
    // first page proves that the event came before the opening, and the second page gives 1 in the
    // same way.
    KavoFramWork::Subscription listening = SDKManager::onWillShowSystemWindow.Subscribe([this, &events] {
        events.push_back("will show after " + std::to_string(GetPlatform().GetOpenedUrls().size()));
    });
    TestSupport::LogCapture log;
    for (const char* refused :
         {"", "ftp://pelko.example/file", "javascript:alert(1)", "file:///etc/passwd", "https://"}) {
        Bridge().OpenUrl(refused);
        Bridge().OpenWebView(refused, "Privacy Policy");
    }
    // A refused address must not raise the will-show event, as no system window follows it.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(GetPlatform().GetOpenedUrls().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "refused: javascript:alert(1)"));

    Bridge().OpenWebView(SDKDefine::PrivacyPolicy_Url, "Privacy Policy");
    Bridge().OpenUrl("http://pelko.example/store");
    EXPECT_EQ(events, (std::vector<std::string>{"will show after 0", "will show after 1"}));
    EXPECT_EQ(GetPlatform().GetOpenedUrls(),
              (std::vector<std::string>{SDKDefine::PrivacyPolicy_Url, "http://pelko.example/store"}));
}

// A page that no browser opened is named to the player in a tip; one that opened shows none.
TEST_F(DesktopBridgeTest, APageThatDoesNotOpenShowsATipWithItsAddress) {
    Bridge().OpenUrl("https://pelko.example/terms");
    EXPECT_TRUE(Tips().shown.empty());

    // The platform now reports that no browser opened the page, although the address itself is
    // acceptable; that is what separates this case from a refused address.
    GetPlatform().SetOpenUrlSucceeds(false);
    TestSupport::LogCapture log;
    Bridge().OpenWebView(SDKDefine::PrivacyPolicy_Url, "Privacy Policy");
    // ASSERT rather than EXPECT, since the lines below index the first tip and would read past the
    // end of an empty list.
    ASSERT_EQ(Tips().shown.size(), 1u);
    EXPECT_EQ(Tips().shown[0].first, SDKManager::kPageNotOpenedKey);
    EXPECT_EQ(Tips().details[0], SDKDefine::PrivacyPolicy_Url);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             std::string("OpenURL() failed! url = ") + SDKDefine::PrivacyPolicy_Url));
}

TEST_F(DesktopBridgeTest, MessagesReachTheBridgeObjectByNameAndMethod) {
    // Starts at -1 so that a delivered level of 0, which a message without text produces, differs
    // from no delivery.
    int trims = -1;
    int warnings = 0;
    KavoFramWork::Subscription trim =
        Bridge().onApplicationReceiveTrimMemory.Subscribe([&trims](const int& level) { trims = level; });
    KavoFramWork::Subscription memory =
        Bridge().onApplicationReceiveMemoryWarning.Subscribe([&warnings] { ++warnings; });
    int photoResults = 0;
    KavoFramWork::Subscription photo = Bridge().onSaveToPhotoAlbumResult.Subscribe(
        [&photoResults](const SDKDefine::SavePhotoResult&) { ++photoResults; });
    EXPECT_TRUE(
        SDKManager::ReceiveMessage(SDKManager::kObjectName, "OnApplicationReceiveTrimMemory", std::nullopt));
    EXPECT_TRUE(
        SDKManager::ReceiveMessage(SDKManager::kObjectName, "OnApplicationReceiveMemoryWarning", "low"));
    // Delivery and effect are separate: the method exists, so the result is true, yet the base
    // raises no album event.
    EXPECT_TRUE(SDKManager::ReceiveMessage(SDKManager::kObjectName, "OnSaveToPhotoAlbumResultMessage", "0"));
    EXPECT_EQ(trims, 0);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(photoResults, 0) << "the base ignores the phone's album result";
    // False means that nothing received the message, here because of an unknown method and below
    // because of a wrong object name, even with a valid method.
    EXPECT_FALSE(SDKManager::ReceiveMessage(SDKManager::kObjectName, "NoSuchMethod", "x"));
    EXPECT_FALSE(
        SDKManager::ReceiveMessage("(singleton)Other", "OnApplicationReceiveTrimMemory", std::nullopt));
}

}  // namespace

namespace {

// The ad polls ask the bridge every few seconds for as long as the game runs.
TEST_F(DesktopBridgeTest, TheRecordKeepsOnlyTheNewestCalls) {
    // Each call carries its index, so the record shows which ones were dropped. With 100 calls
    // beyond the limit, indexes 0 to 99 are gone, the oldest kept is 100 and the newest is the
    // limit plus 99.
    for (std::size_t i = 0; i < SDKManager::kMaxRecordedCalls + 100; ++i) {
        Bridge().IsCanPlayVideo(std::to_string(i));
    }
    ASSERT_EQ(Bridge().GetCalls().size(), SDKManager::kMaxRecordedCalls);
    EXPECT_EQ(Bridge().GetCalls().front().args, std::vector<std::string>{"100"});
    EXPECT_EQ(Bridge().GetCalls().back().args,
              std::vector<std::string>{std::to_string(SDKManager::kMaxRecordedCalls + 99)});
}

}  // namespace
