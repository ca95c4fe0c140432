/*
 * Offers the game one bridge object per run for the platform's services. Outgoing calls are noted
 * by Record and mostly get a fixed or locally made answer in this base class; on Android the
 * object is an SDK_Android instead. Messages coming back enter through ReceiveMessage, and
 * Dispatch hands them by name to the handlers, which run stored callbacks or raise events.
 * Instance finds or creates the object, and once that object is destroyed it returns null for the
 * rest of the run.
 */
#include "services/bridge/SDKManager.h"

#include <cstdlib>
#include <map>

#include "engine/core/FindObjects.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/core/kernel/TypeName.h"
#include "framework/ui/GameHelper.h"
#include "services/ads/RankedAdControl.h"
#include "services/ads/sdk/AdsBackend.h"
#include "services/bridge/DesktopAlbum.h"
#include "services/bridge/SDK_Android.h"
#include "services/seams/ServiceTips.h"

namespace SDK {

namespace {

// The bridge of one run: its object and whether it was destroyed (the app quits).
struct SDKManagerRunState {
    Engine::Ref<SDKManager> instance;
    // Nothing in this code sets it back to false, so it holds as long as this state does.
    bool gameIsQuitting = false;
};

// The state belongs to the engine's runtime and not to a static, which ties it to the current run.
// Null when no runtime exists; Instance and OnDestroy both test for that.
SDKManagerRunState* RunState() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    return runtime != nullptr ? &runtime->GetService<SDKManagerRunState>() : nullptr;
}

// On the iPhone no object is made, so Instance returns null there unless the scene already holds a
// bridge. Callers have to test the pointer.
SDKManager* CreateBridge() {
    Engine::RuntimePlatform platform = Engine::Application::GetPlatform();
    if (platform == Engine::RuntimePlatform::IPhonePlayer) {
        return nullptr;
    }
    // ReceiveMessage compares this name with the one a message is addressed to, so changing it
    // cuts off senders that use the old one.
    Engine::SceneObject* object = Engine::SceneObject::Create(SDKManager::kObjectName);
    SDKManager* made = platform == Engine::RuntimePlatform::Android
                           ? static_cast<SDKManager*>(object->AddComponent<SDK_Android>())
                           : object->AddComponent<SDKManager>();
    // A bridge destroyed along with its scene would run OnDestroy, which marks the whole run as
    // quitting.
    Engine::Runtime::Current().GetSceneManager().KeepAcrossScenes(object);
    Engine::Log::Info(KavoFramWork::TypeName::Short(typeid(*made)) + " is instance");
    return made;
}

// Runs a copy of the callback, which may replace the stored one while it runs.
void RunCallback(const std::function<void()>& callback) {
    if (std::function<void()> copy = callback) {
        copy();
    }
}

std::string Text(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

// A path as the player reads it: the home folder as "~", and the file with its own folder on a
// line of their own, so that no line breaks inside a name.
std::string ForPlayer(const std::string& path) {
    // With HOME as /home/u, "/home/u/Pictures/Album/a.png" becomes "~/Pictures/Album/a.png" and
    // then "~/Pictures/", a line break and "Album/a.png".
    const char* home = std::getenv("HOME");
    const std::string prefix = home != nullptr ? home : "";
    std::string shown = path;
    // The slash after the prefix must be there, or /home/u would also shorten /home/u2/a.png. A
    // missing home folder, or one that is just "/", leaves the path unchanged.
    if (prefix.size() > 1 && path.starts_with(prefix) && path.size() > prefix.size() &&
        path[prefix.size()] == '/') {
        shown = "~" + path.substr(prefix.size());
    }
    // The cut falls at the second slash from the end. "a.png", "/a.png" and "~/a.png" have no such
    // slash and stay on one line. For a slash at position 0, last - 1 would wrap round and find
    // that same slash again, hence the separate test.
    const std::size_t last = shown.rfind('/');
    const std::size_t cut =
        last == std::string::npos || last == 0 ? std::string::npos : shown.rfind('/', last - 1);
    return cut == std::string::npos ? shown : shown.substr(0, cut + 1) + "\n" + shown.substr(cut + 1);
}

}  // namespace

SDKManager* SDKManager::Instance() {
    SDKManagerRunState* state = RunState();
    if (state == nullptr) {
        return nullptr;
    }
    // Tested before anything is looked up, so code that runs during shutdown cannot bring a new
    // bridge to life.
    if (state->gameIsQuitting) {
        Engine::Log::Warning("SDK.SDKManager singleton already destroyed! returning null.");
        return nullptr;
    }
    // The lookup and the creation happen under one lock, so two callers cannot each make a bridge.
    std::lock_guard lock(_lock);
    if (!state->instance) {
        // A bridge already in the scene is taken over before a new one is made.
        SDKManager* found = Engine::FindObjectOfType<SDKManager>(false);
        state->instance = found != nullptr ? found : CreateBridge();
    }
    return state->instance.Get();
}

// Entry point for messages from the platform side. Since it goes through Instance, a message may
// itself create the bridge. The result tells whether a handler was found, not what the handler
// did; a null bridge and a wrong object name are logged alike.
bool SDKManager::ReceiveMessage(const std::string& objectName, const std::string& method,
                                const std::optional<std::string>& text) {
    SDKManager* bridge = Instance();
    if (bridge == nullptr || bridge->GetSceneObject()->GetName() != objectName) {
        Engine::Log::Warning("SDKManager: no bridge object " + objectName + " for " + method);
        return false;
    }
    return bridge->Dispatch(method, text);
}

bool SDKManager::Dispatch(const std::string& method, const std::optional<std::string>& text) {
    using Handler = void (*)(SDKManager&, const std::optional<std::string>&);
    // The keys are the exact, case-sensitive names that senders use, odd spellings included, so a
    // handler may be renamed but its key must stay. The table is built once, on the first message,
    // and its lambdas capture nothing because they are stored as plain function pointers.
    static const std::map<std::string, Handler> kHandlers = {
        {"OnApplyPermission", [](SDKManager& b, const auto& t) { b.OnApplyPermission(t); }},
        {"OnCheckIsAllowNotificationMessage",
         [](SDKManager& b, const auto& t) { b.OnCheckIsAllowNotificationMessage(t); }},
        {"OnSaveToPhotoAlbumResultMessage",
         [](SDKManager& b, const auto& t) { b.OnSaveToPhotoAlbumResultMessage(t); }},
        {"OnSaveVideoToAlbumResultMessage",
         [](SDKManager& b, const auto& t) { b.OnSaveVideoToAlbumResultMessage(t); }},
        {"OnApplicationReceiveMemoryWarning",
         [](SDKManager& b, const auto& t) { b.OnApplicationReceiveMemoryWarning(t); }},
        {"OnApplicationReceiveTrimMemory",
         [](SDKManager& b, const auto&) { b.OnApplicationReceiveTrimMemory(); }},
        {"onVideoComplete", [](SDKManager& b, const auto& t) { b.onVideoComplete(t); }},
        {"onVideoFailed", [](SDKManager& b, const auto& t) { b.onVideoFailed(t); }},
        {"DisplayAdFailed", [](SDKManager& b, const auto& t) { b.DisplayAdFailed(t); }},
        {"OnRewaredVideoCompleted", [](SDKManager& b, const auto&) { b.OnRewaredVideoCompleted(); }},
    };
    auto found = kHandlers.find(method);
    if (found == kHandlers.end()) {
        Engine::Log::Warning("SDKManager: unknown message " + method);
        return false;
    }
    found->second(*this, text);
    return true;
}

void SDKManager::OnDestroy() {
    // Only the registered bridge ends the run's access. Destroying a second SDKManager object
    // leaves Instance working.
    if (SDKManagerRunState* state = RunState(); state != nullptr && state->instance.Get() == this) {
        state->gameIsQuitting = true;
    }
}

void SDKManager::Record(std::string method, std::vector<std::string> args) {
    // At the limit the oldest call makes room for the new one, so the list holds the latest
    // kMaxRecordedCalls calls in order.
    if (m_Calls.size() >= kMaxRecordedCalls) {
        m_Calls.erase(m_Calls.begin());
    }
    m_Calls.push_back(BridgeCall{std::move(method), std::move(args)});
}

bool SDKManager::IsWebUrl(const std::string& url) {
    return KavoFramWork::GameHelper::IsWebUrl(url);
}

bool SDKManager::InitSDKManager(const SDKInitInfo& info) {
    Record("InitSDKManager", {info.ToJson()});
    return true;
}

void SDKManager::OpenWebView(const std::string& url, const std::string& title) {
    // The call is recorded even if OpenUrl then rejects the address.
    Record("OpenWebView", {url, title});
    OpenUrl(url);
}

void SDKManager::DeviceVibrate(SDKDefine::DeviceVibrateLevel level) {
    Record("DeviceVibrate", {std::to_string(static_cast<int>(level))});
}

bool SDKManager::CheckNotifyPermission() {
    Record("CheckNotifyPermission");
    return false;
}

void SDKManager::ApplyPermission(SDKDefine::PermissionType type, std::function<void(bool)>) {
    Record("ApplyPermission", {std::to_string(static_cast<int>(type))});
}

void SDKManager::GoToSystemSetting(SDKDefine::GoToSystemSettingType type) {
    Record("GoToSystemSetting", {std::to_string(static_cast<int>(type))});
}

void SDKManager::ForceExit() {
    Record("ForceExit");
}

bool SDKManager::IsTablet() {
    Record("IsTablet");
    return false;
}

void SDKManager::DoShareVideo(const std::string& path) {
    Record("DoShareVideo", {path});
}

void SDKManager::DoSharePicture(const std::string& path) {
    Record("DoSharePicture", {path});
    Engine::Log::Info("SDKManager: shared picture " + path);
    // No app takes the picture here: the share answers in a later frame, as a phone's share sheet
    // would, and then the player learns where the picture was written.
    Engine::Ref<SDKManager> self(this);
    // The callback and the shortened path are copied now, so another SharePicture before the next
    // frame does not change this answer. If the bridge is gone by then, neither the answer nor the
    // tip appears.
    KavoFramWork::RoutineController::DelayDoActionNextFrame(
        [self, answer = mSharePictureCallback, shown = ForPlayer(path)] {
            if (!self) {
                return;
            }
            if (answer) {
                answer(ShareResult::Success);
            }
            KestinGame::ServiceTips::ShowTip(kShareWrittenKey, shown, kShareTipSeconds);
        });
}

bool SDKManager::IsInstallApp(const std::string& packageName) {
    Record("IsInstallApp", {packageName});
    return false;
}

// Here the answer comes before the call returns, unlike a phone's. A caller must have its own
// state ready beforehand: PushManager, for one, leaves WaitResult while still inside
// CheckNotification.
void SDKManager::CheckIsAllowNotification(std::function<void(bool)> onResult) {
    Record("CheckIsAllowNotification");
    if (onResult) {
        onResult(true);
    }
}

void SDKManager::OnCheckIsAllowNotificationMessage(const std::optional<std::string>&) {}

std::string SDKManager::GetAppVersion() {
    Record("GetAppVersion");
    return Engine::Application::GetVersion();
}

void SDKManager::SendEMail(const std::string& target, const std::string& title, const std::string& content) {
    Record("SendEMail", {target, title, content});
}

void SDKManager::TurnToRate() {
    Record("TurnToRate");
}

void SDKManager::StartAdLogic() {
    Record("StartAdLogic");
}

bool SDKManager::IsCanShowBanner() {
    Record("IsCanShowBanner");
    // The desktop's stand-in of the ads SDK draws banners, as a phone's SDK does.
    return AdsSdk::AdsBackend::Get().IsDesktopMode();
}

bool SDKManager::IsBannerShow() {
    Record("IsBannerShow");
    return false;
}

bool SDKManager::IsCanShowInterstitialAD(const std::string& param) {
    Record("IsCanShowInterstitialAD", {param});
    return false;
}

bool SDKManager::ShowInterstitialAD(const std::string& param, int cd, int timeCD) {
    Record("ShowInterstitialAD", {param, std::to_string(cd), std::to_string(timeCD)});
    return false;
}

bool SDKManager::ShowOrHideBannerAD(bool flag, SDKDefine::SDKTargetLayout pos) {
    Record("ShowOrHideBannerAD", {flag ? "true" : "false", std::to_string(static_cast<int>(pos))});
    return false;
}

// The advert messages each run one stored callback: this one VideoReady, the two below
// PlayVideoComplete and mPlayFailed. An unset callback is skipped, and the message text is
// ignored.
void SDKManager::OnRewaredVideoCompleted() {
    RunCallback(VideoReady);
}

bool SDKManager::IsCanPlayVideo(const std::string& param) {
    Record("IsCanPlayVideo", {param});
    return Engine::Application::GetPlatform() == Engine::RuntimePlatform::Android;
}

bool SDKManager::ShowRewardVideo(const std::string& param) {
    Record("ShowRewardVideo", {param});
    return false;
}

void SDKManager::onVideoComplete(const std::optional<std::string>&) {
    RunCallback(PlayVideoComplete);
}

void SDKManager::onVideoFailed(const std::optional<std::string>&) {
    RunCallback(mPlayFailed);
}

int SDKManager::GetADBannerHeight() {
    Record("GetADBannerHeight");
    // Asking for the height must not create the ad control, so a missing one gives
    // kNoBannerHeight. The cast drops fractions: 50.7 becomes 50.
    RankedAdControl* control = RankedAdControl::InstanceNotAutoCreate();
    return control != nullptr ? static_cast<int>(control->GetBannerHeight()) : kNoBannerHeight;
}

void SDKManager::TriggerDebugMsg(const std::string& msg) {
    Record("TriggerDebugMsg", {msg});
}

void SDKManager::OnSaveToPhotoAlbumResult(SavePhotoResult result) {
    onSaveToPhotoAlbumResult.Invoke(result);
}

void SDKManager::SaveToPhotoAlbum(const KavoFramWork::Bytes& imageBytes) {
    Record("SaveToPhotoAlbum", {std::to_string(imageBytes.size()) + " bytes"});
    // The picture is written right away and only the result waits for the next frame, so a caller
    // that subscribes to the result event just after this call still hears it.
    const bool saved = DesktopAlbum::Save(imageBytes).has_value();
    // The album answers later, as the phone's does.
    Engine::Ref<SDKManager> self(this);
    KavoFramWork::RoutineController::DelayDoActionNextFrame([self, saved] {
        if (self) {
            self->OnSaveToPhotoAlbumResult(saved ? SavePhotoResult::Success : SavePhotoResult::Failed);
        }
    });
}

void SDKManager::OnSaveToPhotoAlbumResultMessage(const std::optional<std::string>&) {}

void SDKManager::OnSaveVideoToAlbumResult(SavePhotoResult result) {
    onSaveVideoToAlbumResult.Invoke(result);
}

void SDKManager::SaveVideoToAlbum(const std::string& videoPath) {
    Record("SaveVideoToAlbum", {videoPath});
}

void SDKManager::OnSaveVideoToAlbumResultMessage(const std::optional<std::string>&) {}

void SDKManager::ShowSystemMsgWindow(const std::string& title, const std::string& content) {
    Record("ShowSystemMsgWindow", {title, content});
    Engine::Log::Warning("SDKManager: message box: " + title + " " + content);
    KestinGame::ServiceTips::ShowMessage(title, content);
}

void SDKManager::MarkGameInitFinish(const std::optional<std::string>& gameInfo) {
    Record("MarkGameInitFinish", {Text(gameInfo)});
}

void SDKManager::OpenUrl(const std::string& url) {
    // An empty text or one that is not a web address is dropped silently: no event, no tip.
    if (url.empty() || !IsWebUrl(url)) {
        return;
    }
    // Listeners are told before the page opens, while the game is still in front.
    CallWillShowSystemWindowEvent();
    // The address is captured by value because the answer may come after the caller's string is
    // gone.
    Engine::Application::OpenURL(url, [url](bool opened) {
        if (!opened) {
            KestinGame::ServiceTips::ShowTip(kPageNotOpenedKey, url, kPageNotOpenedSeconds);
        }
    });
}

void SDKManager::CallWillShowSystemWindowEvent() {
    if (onWillShowSystemWindow.HasSubscribers()) {
        onWillShowSystemWindow.Invoke();
    }
}

void SDKManager::ShareVideo(const std::string& videoPath, std::function<void(ShareResult)> onResult) {
    mShareVideoCallback = std::move(onResult);
    DoShareVideo(videoPath);
}

void SDKManager::SharePicture(const std::string& imagePath, std::function<void(ShareResult)> onResult) {
    // Stored before the call below, since DoSharePicture copies the callback straight away and
    // would otherwise answer the previous caller. A new share replaces the stored callback.
    mSharePictureCallback = std::move(onResult);
    DoSharePicture(imagePath);
}

// A missing or empty result is ignored and the action is not run. Otherwise only the exact text
// "Success" counts as granted; "success" gives false. The action runs from a copy, so it may
// replace the stored one.
void SDKManager::OnApplyPermission(const std::optional<std::string>& result) {
    if (!result || result->empty()) {
        return;
    }
    if (std::function<void(bool)> action = OnApplyPermissionAction) {
        action(*result == "Success");
    }
}

void SDKManager::DisplayAdFailed(const std::optional<std::string>&) {
    // Listeners learn only that an advert failed to show; the message text is not passed on.
    if (onDisplayAdFailed.HasSubscribers()) {
        onDisplayAdFailed.Invoke();
    }
}

void SDKManager::OnApplicationReceiveMemoryWarning(const std::optional<std::string>&) {
    onApplicationReceiveMemoryWarning.Invoke();
}

void SDKManager::OnApplicationReceiveTrimMemory() {
    // Dispatch drops the text of this message, so listeners get 0 whatever was sent.
    onApplicationReceiveTrimMemory.Invoke(0);
}

}  // namespace SDK
