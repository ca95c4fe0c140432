/*
 * Checks what SDK_Android sends to the phone and how it turns the phone's answers into return
 * values, events and callbacks. A fake endpoint stands in for the Java side and records the calls
 * made on its object, which the tests read through Calls(). Table-driven cases run an operation
 * and compare the whole record with an expected list. The other tests send text back through
 * SDKManager::ReceiveMessage, or make the endpoint missing or one method fail, then look at
 * results and log. The endpoint has to be in place before the bridge component is created.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "services/bridge/SDK_Android.h"
#include "tests/services/FakeAndroid.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using SDK::SDK_Android;
using SDK::SDKDefine;
using ServicesTestSupport::AndroidCall;
using SavePhotoResult = SDKDefine::SavePhotoResult;

class SDKAndroidTest : public ServicesTestSupport::ServicesFixture {
protected:
    // m_Endpoint is built by its member initialiser, so it already exists here. It is handed over
    // through a static setter before the component is added, so the bridge never lives without the
    // fake behind it.
    SDKAndroidTest() {
        SDK_Android::SetEndpoint(m_Endpoint);
        // The object carries kObjectName because ReceiveMessage finds its receiver by that name;
        // the tests below pass the same constant.
        m_Bridge = Engine::SceneObject::Create(SDK::SDKManager::kObjectName)->AddComponent<SDK_Android>();
    }
    // A reference to the live record, not a copy: calls made later show up through it.
    std::vector<AndroidCall>& Calls() { return m_Endpoint->object->calls; }

    std::shared_ptr<ServicesTestSupport::FakeAndroidEndpoint> m_Endpoint =
        std::make_shared<ServicesTestSupport::FakeAndroidEndpoint>();
    // Plain pointer to the component AddComponent returned; the fixture does not delete it.
    SDK_Android* m_Bridge = nullptr;
};

// One row of the table. The operation may hold expectations of its own for return values, while
// expected is the complete record in order; an empty list states that nothing reached the phone.
struct WireCase {
    const char* name;
    std::function<void(SDK_Android&)> operation;
    std::vector<AndroidCall> expected;
};

class SDKAndroidWireTest : public SDKAndroidTest, public ::testing::WithParamInterface<WireCase> {};

// The vectors are compared whole, so an additional, missing or reordered call fails the case as
// much as a wrong argument does.
TEST_P(SDKAndroidWireTest, EachOperationCallsThePhoneSideMethodWithItsArguments) {
    GetParam().operation(*m_Bridge);
    EXPECT_EQ(Calls(), GetParam().expected);
}

using Wire = std::vector<AndroidCall>;
// The last argument turns each case's name into the test's suffix. GoogleTest accepts only
// letters, digits and underscores there and needs the names to be unique, so a new row must keep
// to that.
INSTANTIATE_TEST_SUITE_P(
    Cases, SDKAndroidWireTest,
    ::testing::Values(
        WireCase{"InitGameSDK",
                 [](SDK_Android& b) {
                     // The two fields travel as one JSON string, not as two arguments: 57 becomes
                     // GroupId and 1 becomes IsInitAD.
                     b.InitSDKManager(SDK::SDKInitInfo{57, 1});
                 },
                 Wire{{"InitGameSDK", {"{\"GroupId\":57,\"IsInitAD\":1}"}}}},
        WireCase{"OpenWebView",
                 [](SDK_Android& b) { b.OpenWebView("https://pelko.example/terms", "Terms of Service"); },
                 Wire{{"OpenWebView", {"https://pelko.example/terms", "Terms of Service"}}}},
        WireCase{"OpenWebViewRefusesOtherSchemes", [](SDK_Android& b) { b.OpenWebView("intent://x", "t"); },
                 Wire{}},
        WireCase{"Vibrator", [](SDK_Android& b) { b.DeviceVibrate(SDKDefine::DeviceVibrateLevel::level3); },
                 Wire{{"vibrator", {"int 3"}}}},
        WireCase{"IsNotifyCanUse", [](SDK_Android& b) { b.CheckNotifyPermission(); },
                 Wire{{"IsNotifyCanUse", {}}}},
        WireCase{"ApplyPermission",
                 [](SDK_Android& b) {
                     // The permission is sent as its name in text. A null callback is accepted,
                     // and a second request goes out although the first was not answered.
                     b.ApplyPermission(SDKDefine::PermissionType::Storage, nullptr);
                     b.ApplyPermission(SDKDefine::PermissionType::Notify, nullptr);
                 },
                 Wire{{"ApplyPermission", {"Storage"}}, {"ApplyPermission", {"Notify"}}}},
        WireCase{"GoToSettingOnlyForProjectAndStorage",
                 [](SDK_Android& b) {
                     // Four types are asked for but two calls are expected: ProjectSetting arrives
                     // as 2 and Storage as 3, while IDFA and Notification are dropped.
                     for (auto type : {SDKDefine::GoToSystemSettingType::IDFA,
                                       SDKDefine::GoToSystemSettingType::Notification,
                                       SDKDefine::GoToSystemSettingType::ProjectSetting,
                                       SDKDefine::GoToSystemSettingType::Storage}) {
                         b.GoToSystemSetting(type);
                     }
                 },
                 Wire{{"GoToSetting", {"int 2"}}, {"GoToSetting", {"int 3"}}}},
        WireCase{"ForceExit", [](SDK_Android& b) { b.ForceExit(); }, Wire{{"ForceExit", {}}}},
        WireCase{"Share",
                 [](SDK_Android& b) {
                     // The path goes through unchanged and no callback is required.
                     b.SharePicture("/data/_TempCacheData/pic_1.jpg", nullptr);
                     b.ShareVideo("/data/_VideoCache/pic_1.mp4", nullptr);
                 },
                 Wire{{"shareImage", {"/data/_TempCacheData/pic_1.jpg"}},
                      {"shareVideo", {"/data/_VideoCache/pic_1.mp4"}}}},
        WireCase{"IsInstallApp",
                 [](SDK_Android& b) {
                     // An empty id answers false before the phone is reached, which is why the
                     // record holds one call for two questions.
                     EXPECT_FALSE(b.IsInstallApp(""));
                     EXPECT_TRUE(b.IsInstallApp("kavo.games.other"));
                 },
                 Wire{{"IsInstallApp", {"kavo.games.other"}}}},
        WireCase{"GetAppVersionIsAskedOnce",
                 [](SDK_Android& b) {
                     // The first non-empty answer is kept, so the second read adds no call.
                     EXPECT_EQ(b.GetAppVersion(), "2.4.1.317");
                     EXPECT_EQ(b.GetAppVersion(), "2.4.1.317");
                 },
                 Wire{{"GetAppVersion", {}}}},
        WireCase{"MailAndRate",
                 [](SDK_Android& b) {
                     b.SendEMail("help@pelko.example", "Feedback", "Hello");
                     b.TurnToRate();
                 },
                 Wire{{"SendAndroidEMail", {"help@pelko.example", "Feedback", "Hello"}}, {"TurnToRate", {}}}},
        WireCase{"SavePicture", [](SDK_Android& b) { b.SaveToPhotoAlbum(KavoFramWork::Bytes(5, 1)); },
                 Wire{{"SavePicture", {"5 bytes"}}}},
        WireCase{"SaveVideo",
                 [](SDK_Android& b) {
                     // An empty path is dropped; only the second request is recorded.
                     b.SaveVideoToAlbum("");
                     b.SaveVideoToAlbum("/data/_VideoCache/pic_1.mp4");
                 },
                 Wire{{"SaveVideo", {"/data/_VideoCache/pic_1.mp4"}}}},
        WireCase{"ShowSystemMsgWindow", [](SDK_Android& b) { b.ShowSystemMsgWindow("", "Oops!"); },
                 Wire{{"ShowSystemMsgWindow", {"", "Oops!"}}}},
        WireCase{"GameInitFinish",
                 [](SDK_Android& b) {
                     // No value is still one argument, an empty string, so the phone method gets
                     // the same number of arguments either way.
                     b.MarkGameInitFinish(std::nullopt);
                     b.MarkGameInitFinish(std::string("{\"IsNew\":\"0\"}"));
                 },
                 Wire{{"GameInitFinish", {""}}, {"GameInitFinish", {"{\"IsNew\":\"0\"}"}}}},
        WireCase{"AdAnswersAreConstants",
                 [](SDK_Android& b) {
                     // The answers come from the bridge itself, hence the empty record. The "can"
                     // queries say true while the calls that would show an ad return false.
                     EXPECT_TRUE(b.IsCanShowBanner());
                     EXPECT_TRUE(b.IsBannerShow());
                     EXPECT_TRUE(b.IsCanShowInterstitialAD("null"));
                     EXPECT_FALSE(b.ShowInterstitialAD("null", 0, 0));
                     EXPECT_FALSE(b.ShowOrHideBannerAD(true, SDKDefine::SDKTargetLayout::ADPOS_TOP));
                     EXPECT_TRUE(b.IsCanPlayVideo("null"));
                     EXPECT_FALSE(b.ShowRewardVideo("null"));
                     EXPECT_FALSE(b.IsTablet());
                 },
                 Wire{}}),
    [](const ::testing::TestParamInfo<WireCase>& info) { return std::string(info.param.name); });

// The listener notes how many calls were recorded when the event fired. The counts 0, 1, 2 mean
// each event came before its own call; firing afterwards would give 1, 2, 3. The empty address
// raises no event, otherwise a further 0 would lead the list.
TEST_F(SDKAndroidTest, SystemWindowsAreAnnouncedBeforeThePhoneIsCalled) {
    std::vector<std::size_t> callsAtEvent;
    // Declared after the vector its lambda refers to, so it is destroyed first.
    KavoFramWork::Subscription listening = SDK::SDKManager::onWillShowSystemWindow.Subscribe(
        [this, &callsAtEvent] { callsAtEvent.push_back(Calls().size()); });
    m_Bridge->OpenWebView("", "empty");
    m_Bridge->OpenWebView("https://pelko.example/privacy", "Privacy Policy");
    m_Bridge->SendEMail("a@pelko.example", "t", "c");
    m_Bridge->TurnToRate();
    EXPECT_EQ(callsAtEvent, (std::vector<std::size_t>{0, 1, 2}));
}

// The text as the phone sends it, with nullopt for a null message, and the SavePhotoResult
// expected for it as a number.
struct PhotoCase {
    std::optional<std::string> text;
    int expected;
};

// The two albums share a result type but not a code table: "1" gives 1 for a photo and 2 for a
// video.
TEST_F(SDKAndroidTest, TheAlbumResultsAreParsedByTheirOwnCodes) {
    std::vector<int> photo;
    std::vector<int> video;
    KavoFramWork::Subscription photoListening = m_Bridge->onSaveToPhotoAlbumResult.Subscribe(
        [&photo](const SavePhotoResult& result) { photo.push_back(static_cast<int>(result)); });
    KavoFramWork::Subscription videoListening = m_Bridge->onSaveVideoToAlbumResult.Subscribe(
        [&video](const SavePhotoResult& result) { video.push_back(static_cast<int>(result)); });
    // Text that is not wholly a number gives -1: "7x" does not count as 7, and null is treated
    // like "no number".
    for (const PhotoCase& c : std::vector<PhotoCase>{
             {"0", 0}, {"2", 2}, {"1", 1}, {"no number", -1}, {std::nullopt, -1}, {"7x", -1}}) {
        SDK::SDKManager::ReceiveMessage(SDK::SDKManager::kObjectName, "OnSaveToPhotoAlbumResultMessage",
                                        c.text);
        // Keeps back() from being called on an empty vector if no event came.
        ASSERT_FALSE(photo.empty());
        EXPECT_EQ(photo.back(), c.expected) << c.text.value_or("null");
    }
    // Traced in order: empty and null give 0, "1" gives 2, "2" gives 1, and "3" and "0" raise no
    // event. That leaves four results for six messages.
    for (const std::optional<std::string>& text :
         std::vector<std::optional<std::string>>{"", std::nullopt, "1", "2", "3", "0"}) {
        SDK::SDKManager::ReceiveMessage(SDK::SDKManager::kObjectName, "OnSaveVideoToAlbumResultMessage",
                                        text);
    }
    EXPECT_EQ(video, (std::vector<int>{0, 0, 2, 1}))
        << "empty is success, 1 restricted, 2 failed, others nothing";
}

TEST_F(SDKAndroidTest, APermissionAnswerIsTrueOnlyForSuccessAndEmptyAnswersAreIgnored) {
    std::vector<bool> answers;
    // One request, yet the callback hears three answers: it is not dropped after the first.
    m_Bridge->ApplyPermission(SDKDefine::PermissionType::Notify,
                              [&answers](bool granted) { answers.push_back(granted); });
    // The comparison is case-sensitive, so "success" counts as a refusal. Empty and null text do
    // not reach the callback at all.
    for (const std::optional<std::string>& text :
         std::vector<std::optional<std::string>>{"", std::nullopt, "Success", "Denied", "success"}) {
        SDK::SDKManager::ReceiveMessage(SDK::SDKManager::kObjectName, "OnApplyPermission", text);
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
}

TEST_F(SDKAndroidTest, AMissingPhoneSideAnswersDefaultsAndIsFetchedAgainOnTheNextCall) {
    m_Endpoint->missing = true;
    TestSupport::LogCapture log;
    // Without the phone object each call falls back to the default of its return type, here false
    // and then an empty string.
    EXPECT_FALSE(m_Bridge->CheckNotifyPermission());
    EXPECT_EQ(m_Bridge->GetAppVersion(), "");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "get android sdkManager instance failed"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Init AndroidJavaObject Failed"));
    m_Endpoint->missing = false;
    EXPECT_EQ(m_Bridge->GetAppVersion(), "2.4.1.317") << "an empty version is asked for again";
    // One entry per attempt: two while the endpoint was missing and one when it was back. A failed
    // fetch is therefore not remembered.
    EXPECT_EQ(m_Endpoint->asked, (std::vector<std::string>{"kavo.games.SDKManager", "kavo.games.SDKManager",
                                                           "kavo.games.SDKManager"}));
    m_Bridge->ForceExit();
    EXPECT_EQ(m_Endpoint->asked.size(), 3u) << "a fetched object is kept";
}

TEST_F(SDKAndroidTest, AFailingCallIsLoggedAndAnswersFalse) {
    // Names the one method that throws; the exception ends in the log and does not reach the
    // caller.
    m_Endpoint->object->failing = "IsNotifyCanUse";
    TestSupport::LogCapture log;
    EXPECT_FALSE(m_Bridge->CheckNotifyPermission());
    EXPECT_TRUE(log.Contains(
        Engine::LogLevel::Error,
        "Call android failed, method = IsNotifyCanUse, caused: java.lang.IllegalStateException"));
    // Replaces the earlier name, so now the version call fails and its default is the empty
    // string.
    m_Endpoint->object->failing = "GetAppVersion";
    EXPECT_EQ(m_Bridge->GetAppVersion(), "");
}

// ADPOS_BOTTOM_LEFT becomes "bottom_left": only the leading ADPOS_ goes, and the inner underscore
// stays.
TEST_F(SDKAndroidTest, TheBannerLayoutNamesDropTheirPrefixInLowerCase) {
    EXPECT_EQ(SDK_Android::setSDKTargetLayout(SDKDefine::SDKTargetLayout::ADPOS_BOTTOM), "bottom");
    EXPECT_EQ(SDK_Android::setSDKTargetLayout(SDKDefine::SDKTargetLayout::ADPOS_BOTTOM_LEFT), "bottom_left");
    EXPECT_EQ(SDK_Android::setSDKTargetLayout(SDKDefine::SDKTargetLayout::ADPOS_TOP_RIGHT), "top_right");
}

}  // namespace
