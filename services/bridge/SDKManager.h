#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/core/crypto/Bytes.h"
#include "framework/core/kernel/Action.h"
#include "services/bridge/BridgeCall.h"
#include "services/bridge/SDKDefine.h"
#include "services/bridge/SDKInitInfo.h"

namespace SDK {

// The one door between the game and the phone side: platform services asked for through virtual
// operations, and result messages that the phone side sends by object and method name. This base
// is the bridge of every platform but the phone: each operation answers its safe default and is
// recorded, the album is the desktop's pictures folder, web pages open in the system browser and
// banners may show while the ads stand-in draws them.
// Operations never throw. Main thread only.
class SDKManager : public Engine::Behaviour {
public:
    using SavePhotoResult = SDKDefine::SavePhotoResult;
    using ShareResult = SDKDefine::ShareResult;

    static constexpr const char* kObjectName = "(singleton)SDKManager";
    static constexpr int kNoBannerHeight = 200;
    // What the desktop tells the player of a shared picture, above the file's path.
    static constexpr const char* kShareWrittenKey = "Picture written to";
    static constexpr float kShareTipSeconds = 4.0f;
    // The desktop keeps the newest calls only (the ad polls ask every few seconds).
    static constexpr std::size_t kMaxRecordedCalls = 1000;
    // The tip shown, with the address, when no browser opened a page.
    static constexpr const char* kPageNotOpenedKey = "The web page could not be opened";
    static constexpr float kPageNotOpenedSeconds = 4.0f;

    // The bridge, found or made on first use (the phone variant on Android, this base elsewhere);
    // null once it was destroyed in this run.
    static SDKManager* Instance();
    // Delivers a result message of the phone side to the bridge object of that name; false when
    // there is no such object or method.
    static bool ReceiveMessage(const std::string& objectName, const std::string& method,
                               const std::optional<std::string>& text);

    // Raised before the app hands the screen to a system window (browser, web view, mail, rating).
    static inline KavoFramWork::Action<> onWillShowSystemWindow;
    static inline KavoFramWork::Action<> onDisplayAdFailed;
    // The callback of the last permission request.
    static inline std::function<void(bool)> OnApplyPermissionAction;

    KavoFramWork::Action<SavePhotoResult> onSaveToPhotoAlbumResult;
    KavoFramWork::Action<SavePhotoResult> onSaveVideoToAlbumResult;
    KavoFramWork::Action<> onApplicationReceiveMemoryWarning;
    KavoFramWork::Action<int> onApplicationReceiveTrimMemory;
    std::function<void(ShareResult)> mShareVideoCallback;
    std::function<void(ShareResult)> mSharePictureCallback;
    std::function<void()> VideoReady;
    std::function<void()> PlayVideoComplete;
    std::function<void()> mPlayFailed;

    virtual bool InitSDKManager(const SDKInitInfo& info);
    // Opens an http or https page (other addresses are refused and logged).
    virtual void OpenWebView(const std::string& url, const std::string& title);
    virtual void DeviceVibrate(SDKDefine::DeviceVibrateLevel level);
    virtual bool CheckNotifyPermission();
    virtual void ApplyPermission(SDKDefine::PermissionType type, std::function<void(bool)> onFinish);
    virtual void GoToSystemSetting(SDKDefine::GoToSystemSettingType type);
    virtual void ForceExit();
    virtual bool IsTablet();
    virtual void DoShareVideo(const std::string& path);
    virtual void DoSharePicture(const std::string& path);
    virtual bool IsInstallApp(const std::string& packageName);
    virtual void CheckIsAllowNotification(std::function<void(bool)> onResult);
    virtual void OnCheckIsAllowNotificationMessage(const std::optional<std::string>& text);
    // The app's version text; on the desktop the build's own version.
    virtual std::string GetAppVersion();
    virtual void SendEMail(const std::string& target, const std::string& title, const std::string& content);
    virtual void TurnToRate();
    virtual void StartAdLogic();
    virtual bool IsCanShowBanner();
    virtual bool IsBannerShow();
    virtual bool IsCanShowInterstitialAD(const std::string& param);
    virtual bool ShowInterstitialAD(const std::string& param, int cd, int timeCD);
    virtual bool ShowOrHideBannerAD(bool flag, SDKDefine::SDKTargetLayout pos);
    virtual void OnRewaredVideoCompleted();
    virtual bool IsCanPlayVideo(const std::string& param);
    virtual bool ShowRewardVideo(const std::string& param);
    virtual void onVideoComplete(const std::optional<std::string>& args);
    virtual void onVideoFailed(const std::optional<std::string>& args);
    // The ranked controller's banner view height in whole pixels; 200 without a view.
    virtual int GetADBannerHeight();
    virtual void TriggerDebugMsg(const std::string& msg);
    virtual void OnSaveToPhotoAlbumResult(SavePhotoResult result);
    virtual void SaveToPhotoAlbum(const KavoFramWork::Bytes& imageBytes);
    virtual void OnSaveToPhotoAlbumResultMessage(const std::optional<std::string>& text);
    virtual void OnSaveVideoToAlbumResult(SavePhotoResult result);
    virtual void SaveVideoToAlbum(const std::string& videoPath);
    virtual void OnSaveVideoToAlbumResultMessage(const std::optional<std::string>& text);
    virtual void ShowSystemMsgWindow(const std::string& title, const std::string& content);
    virtual void MarkGameInitFinish(const std::optional<std::string>& gameInfo);

    // Opens an http or https address in the system browser on every platform.
    void OpenUrl(const std::string& url);
    void CallWillShowSystemWindowEvent();
    void ShareVideo(const std::string& videoPath, std::function<void(ShareResult)> onResult);
    void SharePicture(const std::string& imagePath, std::function<void(ShareResult)> onResult);
    void VideoPlayFailed(std::function<void()> action) { mPlayFailed = std::move(action); }
    void OnApplyPermission(const std::optional<std::string>& result);
    void DisplayAdFailed(const std::optional<std::string>& args);
    void OnApplicationReceiveMemoryWarning(const std::optional<std::string>& msg);
    void OnApplicationReceiveTrimMemory();

    // The base operations asked for in this run, in order (the newest kMaxRecordedCalls).
    const std::vector<BridgeCall>& GetCalls() const { return m_Calls; }

protected:
    void Record(std::string method, std::vector<std::string> args = {});
    // Whether an address may be opened for the user: http or https with a host.
    static bool IsWebUrl(const std::string& url);
    void OnDestroy() override;

private:
    // Runs the message's handler; false for an unknown method.
    bool Dispatch(const std::string& method, const std::optional<std::string>& text);

    static inline std::mutex _lock;
    std::vector<BridgeCall> m_Calls;
};

}  // namespace SDK
