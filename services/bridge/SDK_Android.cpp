/*
 * Turns bridge operations into calls by method name on one phone object and turns the phone side's
 * texts back into results. Outgoing requests pass through Call, CallBool or CallString, which run
 * inside Guard; Guard gets the object from Handle, so failures are logged in one place and callers
 * see only a default answer. Answers that come later arrive as messages, and the two album
 * handlers here parse theirs by different rules. Operations that hand the screen to a web page,
 * mail or rating raise the window event before their call.
 */
#include "services/bridge/SDK_Android.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "services/TextParts.h"

namespace SDK {

namespace {

// Indexed by the numeric value of SDKTargetLayout, so the order here must follow that enum's
// values: value 1 gives "bottom_left".
constexpr const char* kLayoutNames[] = {"bottom", "bottom_left", "bottom_right",
                                        "top",    "top_left",    "top_right"};

}  // namespace

void SDK_Android::SetEndpoint(std::shared_ptr<IAndroidEndpoint> endpoint) {
    // A bridge that already holds its phone object keeps it; the new endpoint matters only to
    // bridges whose jo is still null.
    s_Endpoint = std::move(endpoint);
}

std::string SDK_Android::setSDKTargetLayout(SDKDefine::SDKTargetLayout pos) {
    const int index = static_cast<int>(pos);
    // The range check keeps a value cast from outside the table from reading past it: 6 or -1
    // gives an empty text.
    return index >= 0 && index < static_cast<int>(std::size(kLayoutNames)) ? kLayoutNames[index] : "";
}

IAndroidObject* SDK_Android::Handle() {
    // Once fetched, the object is kept for the bridge's life. With no endpoint, a null instance or
    // a caught exception jo stays null, so the caller gets null and the next call fetches again.
    if (!jo) {
        try {
            jo = s_Endpoint ? s_Endpoint->GetInstance(kAndroidClass) : nullptr;
            if (!jo) {
                Engine::Log::Error("get android sdkManager instance failed");
            }
        } catch (const std::exception& error) {
            Engine::Log::Error(error.what());
        }
    }
    if (!jo) {
        Engine::Log::Error("Init AndroidJavaObject Failed");
    }
    return jo.get();
}

template <class Run>
bool SDK_Android::Guard(const std::string& method, Run run) {
    // The object is fetched before the try block, so a missing one is logged by Handle and run is
    // never entered.
    IAndroidObject* handle = Handle();
    if (handle == nullptr) {
        return false;
    }
    try {
        run(*handle);
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(
            fmt::format("Call android failed, method = {0}, caused: {1}", method, error.what()));
    } catch (...) {
        // Catches what does not derive from std::exception, so that such a throw also ends as a
        // log line and false.
        Engine::Log::Error(fmt::format("Call android failed, method = {0}, caused: {1}", method, "unknown"));
    }
    return false;
}

void SDK_Android::Call(const std::string& method, const std::vector<AndroidArg>& args) {
    Guard(method, [&](IAndroidObject& handle) { handle.Call(method, args); });
}

bool SDK_Android::CallBool(const std::string& method, const std::vector<AndroidArg>& args) {
    // Keeps its initial false when Guard could not run the call, so callers cannot tell a failed
    // call from a real "no".
    bool answer = false;
    Guard(method, [&](IAndroidObject& handle) { answer = handle.CallBool(method, args); });
    return answer;
}

std::optional<std::string> SDK_Android::CallString(const std::string& method,
                                                   const std::vector<AndroidArg>& args) {
    std::optional<std::string> answer;
    Guard(method, [&](IAndroidObject& handle) { answer = handle.CallString(method, args); });
    return answer;
}

bool SDK_Android::InitSDKManager(const SDKInitInfo& info) {
    Call("InitGameSDK", {info.ToJson()});
    // Marks that the request was made, not that it succeeded: Call gives nothing back, so the flag
    // and the true answer say nothing of the phone side's outcome.
    mInitFlag = true;
    return true;
}

void SDK_Android::OpenWebView(const std::string& url, const std::string& title) {
    // The address is checked before the event is raised, so listeners are not told of a window for
    // a refused page.
    if (url.empty() || !IsWebUrl(url)) {
        return;
    }
    CallWillShowSystemWindowEvent();
    Call("OpenWebView", {url, title});
}

void SDK_Android::DeviceVibrate(SDKDefine::DeviceVibrateLevel level) {
    Call("vibrator", {static_cast<std::int32_t>(level)});
}

bool SDK_Android::CheckNotifyPermission() {
    return CallBool("IsNotifyCanUse");
}

void SDK_Android::ApplyPermission(SDKDefine::PermissionType type, std::function<void(bool)> onFinish) {
    // Stored before the call, so that an answer arriving while the call still runs finds its
    // callback. The slot is static and holds one callback: a second request replaces the first.
    OnApplyPermissionAction = std::move(onFinish);
    Call("ApplyPermission", {std::string(type == SDKDefine::PermissionType::Storage ? "Storage" : "Notify")});
}

void SDK_Android::GoToSystemSetting(SDKDefine::GoToSystemSettingType type) {
    // Other setting types are ignored without a call.
    if (type == SDKDefine::GoToSystemSettingType::ProjectSetting ||
        type == SDKDefine::GoToSystemSettingType::Storage) {
        Call("GoToSetting", {static_cast<std::int32_t>(type)});
    }
}

void SDK_Android::ForceExit() {
    Call("ForceExit");
}

void SDK_Android::DoShareVideo(const std::string& path) {
    Call("shareVideo", {path});
}

void SDK_Android::DoSharePicture(const std::string& path) {
    Call("shareImage", {path});
}

bool SDK_Android::IsInstallApp(const std::string& packageName) {
    // An empty name answers false without asking the phone.
    return !packageName.empty() && CallBool("IsInstallApp", {packageName});
}

std::string SDK_Android::GetAppVersion() {
    // Only a non-empty version is cached; after a failed call the text is still empty, so the next
    // call asks again.
    if (mAppVersion.empty()) {
        mAppVersion = CallString("GetAppVersion").value_or(std::string());
    }
    return mAppVersion;
}

void SDK_Android::SendEMail(const std::string& target, const std::string& title, const std::string& content) {
    CallWillShowSystemWindowEvent();
    Call("SendAndroidEMail", {target, title, content});
}

void SDK_Android::TurnToRate() {
    CallWillShowSystemWindowEvent();
    Call("TurnToRate");
}

void SDK_Android::onVideoComplete(const std::optional<std::string>& args) {
    SDKManager::onVideoComplete(args);
    Engine::Log::Info("reward video play complete" + args.value_or(std::string()));
}

void SDK_Android::onVideoFailed(const std::optional<std::string>& args) {
    SDKManager::onVideoFailed(args);
    Engine::Log::Info("reward video play failed");
}

void SDK_Android::SaveToPhotoAlbum(const KavoFramWork::Bytes& imageBytes) {
    Call("SavePicture", {imageBytes});
}

void SDK_Android::OnSaveToPhotoAlbumResultMessage(const std::optional<std::string>& text) {
    // When ParseInt yields no number the code becomes -1. The number is cast unchanged, so a text
    // of "1" is passed on as the enum value 1.
    const std::int32_t code = KestinGame::TextParts::ParseInt(text.value_or(std::string())).value_or(-1);
    OnSaveToPhotoAlbumResult(static_cast<SavePhotoResult>(code));
}

void SDK_Android::SaveVideoToAlbum(const std::string& videoPath) {
    if (!videoPath.empty()) {
        Call("SaveVideo", {videoPath});
    }
}

void SDK_Android::OnSaveVideoToAlbumResultMessage(const std::optional<std::string>& text) {
    // Unlike the picture message, a missing or empty text means success here, and the codes are
    // compared as text. Any other text, such as "3", raises no result.
    if (!text || text->empty()) {
        OnSaveVideoToAlbumResult(SavePhotoResult::Success);
    } else if (*text == "1") {
        OnSaveVideoToAlbumResult(SavePhotoResult::Failed_AccessRestrict);
    } else if (*text == "2") {
        OnSaveVideoToAlbumResult(SavePhotoResult::Failed);
    }
}

void SDK_Android::ShowSystemMsgWindow(const std::string& title, const std::string& content) {
    Call("ShowSystemMsgWindow", {title, content});
}

void SDK_Android::MarkGameInitFinish(const std::optional<std::string>& gameInfo) {
    Call("GameInitFinish", {gameInfo.value_or(std::string())});
}

}  // namespace SDK
