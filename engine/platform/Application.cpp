#include "engine/platform/Application.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/BrowserLauncher.h"
#include "engine/platform/IPlatform.h"

#ifndef PELKO_VERSION
#define PELKO_VERSION "0.0.0"
#endif

namespace Engine {

namespace {

struct ApplicationState {
    std::string identifier = Application::kDefaultIdentifier;
    bool runInBackground = false;
    int vSyncCount = 1;
};

ApplicationState& State() {
    return Runtime::Current().GetService<ApplicationState>();
}

std::filesystem::path HomeFolder(const char* variable, const char* fallback) {
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
        return value;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / fallback;
}

// The folder made if missing, as an absolute path: a relative one would not survive being made
// into a file URL or a change of the working folder.
std::string Ensure(const std::filesystem::path& given) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(given, error);
    if (error) {
        folder = given;
    }
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Application: cannot create the folder " + folder.string() + ": " + error.message());
    }
    return folder.string();
}

std::optional<std::filesystem::path> DataDirSetting() {
    std::optional<std::string> value = Runtime::Current().GetSettings().Get("data-dir");
    if (!value || value->empty()) {
        return std::nullopt;
    }
    return std::filesystem::path(*value);
}

}  // namespace

RuntimePlatform Application::GetPlatform() {
    return RuntimePlatform::LinuxPlayer;
}

void Application::SetIdentifier(std::string identifier) {
    State().identifier = std::move(identifier);
}

const std::string& Application::GetIdentifier() {
    return State().identifier;
}

bool Application::IsMobilePlatform() {
    RuntimePlatform platform = GetPlatform();
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

const std::string& Application::GetVersion() {
    static const std::string version = PELKO_VERSION;
    return version;
}

bool Application::IsHeadless() {
    return Runtime::Current().GetPlatform().IsHeadless();
}

std::string Application::GetPersistentDataPath() {
    if (auto dataDir = DataDirSetting()) {
        return Ensure(*dataDir);
    }
    return Ensure(HomeFolder("XDG_DATA_HOME", ".local/share") / GetIdentifier());
}

std::string Application::GetConfigPath() {
    const Settings& settings = Runtime::Current().GetSettings();
    if (auto configDir = settings.Get("config-dir"); configDir && !configDir->empty()) {
        return Ensure(*configDir);
    }
    if (auto dataDir = DataDirSetting()) {
        return Ensure(*dataDir / "config");
    }
    return Ensure(HomeFolder("XDG_CONFIG_HOME", ".config") / GetIdentifier());
}

std::string Application::GetTemporaryCachePath() {
    const Settings& settings = Runtime::Current().GetSettings();
    if (auto tempDir = settings.Get("temp-dir"); tempDir && !tempDir->empty()) {
        return Ensure(*tempDir);
    }
    if (auto dataDir = DataDirSetting()) {
        return Ensure(*dataDir / "tmp");
    }
    return Ensure(std::filesystem::temp_directory_path() / GetIdentifier());
}

void Application::OpenURL(const std::string& url, std::function<void(bool opened)> done) {
    auto report = [url, done = std::move(done)](bool opened) {
        if (!opened) {
            Log::Warning("Application: OpenURL() failed! url = " + url);
        }
        if (done) {
            done(opened);
        }
    };
    Runtime& runtime = Runtime::Current();
    if (runtime.GetPlatform().IsHeadless()) {
        report(runtime.GetPlatform().OpenURL(url));
        return;
    }
    runtime.GetService<BrowserLauncher>().Open(url, std::move(report));
}

void Application::Quit() {
    Runtime::Current().RequestQuit();
}

bool Application::IsPaused() {
    return Runtime::Current().IsPaused();
}

bool Application::GetRunInBackground() {
    return State().runInBackground;
}

void Application::SetRunInBackground(bool run) {
    State().runInBackground = run;
}

void Application::SetVSyncCount(int count) {
    State().vSyncCount = count;
    Runtime::Current().GetPlatform().SetVSyncCount(count);
}

int Application::GetVSyncCount() {
    return State().vSyncCount;
}

void Application::SetWindowSize(int width, int height) {
    Runtime::Current().GetPlatform().SetWindowSize(width, height);
}

bool Application::IsMainThread() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime != nullptr && runtime->GetMainThreadId() == std::this_thread::get_id();
}

}  // namespace Engine

namespace Engine {

namespace {

bool HasNetworkInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return false;
    }
    bool found = false;
    for (ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
        unsigned flags = entry->ifa_flags;
        found = entry->ifa_addr != nullptr && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 &&
                (flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

NetworkReachability Application::GetInternetReachability() {
    std::optional<std::string> setting = Runtime::Current().GetSettings().Get("network");
    if (setting == "none") {
        return NetworkReachability::NotReachable;
    }
    if (setting == "carrier") {
        return NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    if (setting == "lan" || HasNetworkInterfaceUp()) {
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

}  // namespace Engine
