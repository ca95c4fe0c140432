#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/bridge/IAndroidEndpoint.h"
#include "services/bridge/SDKManager.h"

namespace SDK {

// The bridge on the phone: it forwards the operations to the phone side's kavo.games.SDKManager
// (reached through its static getInstance) and parses the result messages. A missing or failing
// phone side is logged and answers false, an empty text or nothing.
class SDK_Android final : public SDKManager {
public:
    static constexpr const char* kAndroidClass = "kavo.games.SDKManager";

    // The interop the phone build provides; held for every bridge made later.
    static void SetEndpoint(std::shared_ptr<IAndroidEndpoint> endpoint);
    // The layout's name without "ADPOS_", in lower case ("bottom_left").
    static std::string setSDKTargetLayout(SDKDefine::SDKTargetLayout pos);

    bool InitSDKManager(const SDKInitInfo& info) override;
    void OpenWebView(const std::string& url, const std::string& title) override;
    void DeviceVibrate(SDKDefine::DeviceVibrateLevel level) override;
    bool CheckNotifyPermission() override;
    void ApplyPermission(SDKDefine::PermissionType type, std::function<void(bool)> onFinish) override;
    void GoToSystemSetting(SDKDefine::GoToSystemSettingType type) override;
    void ForceExit() override;
    bool IsTablet() override { return false; }
    void DoShareVideo(const std::string& path) override;
    void DoSharePicture(const std::string& path) override;
    bool IsInstallApp(const std::string& packageName) override;
    std::string GetAppVersion() override;
    void SendEMail(const std::string& target, const std::string& title, const std::string& content) override;
    void TurnToRate() override;
    void StartAdLogic() override {}
    bool IsCanShowBanner() override { return true; }
    bool IsBannerShow() override { return true; }
    bool IsCanShowInterstitialAD(const std::string&) override { return true; }
    bool ShowInterstitialAD(const std::string&, int, int) override { return false; }
    bool ShowOrHideBannerAD(bool, SDKDefine::SDKTargetLayout) override { return false; }
    bool IsCanPlayVideo(const std::string&) override { return true; }
    bool ShowRewardVideo(const std::string&) override { return false; }
    void onVideoComplete(const std::optional<std::string>& args) override;
    void onVideoFailed(const std::optional<std::string>& args) override;
    void TriggerDebugMsg(const std::string&) override {}
    void SaveToPhotoAlbum(const KavoFramWork::Bytes& imageBytes) override;
    void OnSaveToPhotoAlbumResultMessage(const std::optional<std::string>& text) override;
    void SaveVideoToAlbum(const std::string& videoPath) override;
    void OnSaveVideoToAlbumResultMessage(const std::optional<std::string>& text) override;
    void ShowSystemMsgWindow(const std::string& title, const std::string& content) override;
    void MarkGameInitFinish(const std::optional<std::string>& gameInfo) override;

    bool IsInitSent() const { return mInitFlag; }

private:
    // The phone object, fetched on first use; a failed fetch is tried again on the next call.
    IAndroidObject* Handle();
    void Call(const std::string& method, const std::vector<AndroidArg>& args = {});
    bool CallBool(const std::string& method, const std::vector<AndroidArg>& args = {});
    std::optional<std::string> CallString(const std::string& method,
                                          const std::vector<AndroidArg>& args = {});
    // Runs the call, logging a failure; false when it did not run.
    template <class Run>
    bool Guard(const std::string& method, Run run);

    static inline std::shared_ptr<IAndroidEndpoint> s_Endpoint;
    std::shared_ptr<IAndroidObject> jo;
    bool mInitFlag = false;
    std::string mAppVersion;
};

}  // namespace SDK
