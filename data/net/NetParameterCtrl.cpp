/*
 * Builds the fields common to the server requests from the platform, the stored app version and
 * the player's global data. The version is set at start-up and can be replaced or cleared later;
 * the other values are read afresh on each call.
 */
#include "data/net/NetParameterCtrl.h"

#include <chrono>

#include "data/globals/GlobalData.h"
#include "engine/platform/Application.h"
#include "framework/core/persistence/LocalTime.h"

namespace PelkoParade::QD {

namespace {

constexpr std::size_t kVersionParts = 3;

}  // namespace

void NetParameterCtrl::OnInit() {
    SetAppVersion(kDefaultPlatformVersion);
}

void NetParameterCtrl::SetAppVersion(const std::string& platformVersion) {
    if (platformVersion.empty()) {
        m_appVersion.reset();
        return;
    }
    std::string version;
    std::size_t start = 0;
    for (std::size_t part = 0; part < kVersionParts; ++part) {
        std::size_t dot = platformVersion.find('.', start);
        if (dot == std::string::npos) {
            m_appVersion = platformVersion;
            return;
        }
        // Cuts from the start of the text, not from the last dot, so version grows from "1" to
        // "1.2" to "1.2.3".
        version = platformVersion.substr(0, dot);
        start = dot + 1;
    }
    m_appVersion = version;
}

std::string NetParameterCtrl::GetPlatformString() {
    switch (Engine::Application::GetPlatform()) {
        case Engine::RuntimePlatform::Android:
            return "Android";
        case Engine::RuntimePlatform::IPhonePlayer:
            return "Ios";
#if defined(_WIN32)
        case Engine::RuntimePlatform::Editor:
            return "Windows";
#elif defined(__APPLE__)
        case Engine::RuntimePlatform::Editor:
            return "Mac";
#endif
        // Platforms without a case of their own report "Linux", including the editor when built
        // for neither Windows nor Apple.
        default:
            return "Linux";
    }
}

NetParameterCtrl::ParamMap NetParameterCtrl::GetDefaultParam() const {
    GlobalData::TimePoint birth;
    // Without a stored registration time the current time stands in, so "birth" is always sent.
    if (!GlobalData::TryGetRegisterDateTime(birth)) {
        birth = std::chrono::system_clock::now();
    }
    ParamMap params;
    params.emplace_back("platform", GetPlatformString());
    // With no version set the field is left out entirely, not sent empty.
    if (m_appVersion) {
        params.emplace_back("app_version", *m_appVersion);
    }
    params.emplace_back("play_day", std::to_string(GlobalData::ActiveDayCount()));
    params.emplace_back("birth", KavoFramWork::LocalTime::Format(birth, "yyyyMMdd"));
    params.emplace_back("player_group", std::to_string(GlobalData::UserGroupId()));
    return params;
}

}  // namespace PelkoParade::QD
