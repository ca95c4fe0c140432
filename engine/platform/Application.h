#pragma once

#include <functional>
#include <string>

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, Editor };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The application as the platform sees it: where it runs, its folders, its version, quit.
// Folders come from settings: "data-dir" (else $XDG_DATA_HOME or ~/.local/share), "config-dir"
// (else data-dir/config, or $XDG_CONFIG_HOME or ~/.config) and "temp-dir" (else data-dir/tmp or
// the system's temporary folder), each of the system's folders with a sub-folder named by the
// application's identifier.
class Application {
public:
    // The identifier of a run whose program set none.
    static constexpr const char* kDefaultIdentifier = "pelko-engine";

    // The program names its folders at start, before any folder is asked for.
    static void SetIdentifier(std::string identifier);
    static const std::string& GetIdentifier();

    static RuntimePlatform GetPlatform();
    static bool IsMobilePlatform();
    static const std::string& GetVersion();
    static bool IsHeadless();

    // The folder for files that persist; made when missing.
    static std::string GetPersistentDataPath();
    static std::string GetConfigPath();
    static std::string GetTemporaryCachePath();

    // Opens the address in the system's browser; done (when given) tells, on the main thread and
    // possibly before this returns, whether it did. A failure is logged.
    static void OpenURL(const std::string& url, std::function<void(bool opened)> done = {});
    // Ends the run after the current frame.
    static void Quit();
    static bool IsPaused();
    static bool GetRunInBackground();
    static void SetRunInBackground(bool run);
    static void SetVSyncCount(int count);
    static int GetVSyncCount();
    static void SetWindowSize(int width, int height);
    // The settings of the window's size in pixels; headless, the screen's (1080 x 1920 when not
    // given).
    static constexpr const char* kWindowWidthSetting = "window-width";
    static constexpr const char* kWindowHeightSetting = "window-height";
    static bool IsMainThread();
    // How the internet can be reached: through a local network while a network interface other
    // than loopback is up; the setting "network" = "none" (or "lan", "carrier") overrides it.
    static NetworkReachability GetInternetReachability();
};

}  // namespace Engine
