#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/kernel/Singleton.h"

namespace PelkoParade::QD {

// Holds the app version and builds the form fields every content request carries.
class NetParameterCtrl final : public KavoFramWork::Singleton<NetParameterCtrl> {
public:
    // Form fields in sending order.
    using ParamMap = std::vector<std::pair<std::string, std::string>>;

    // The platform's version text on platforms without a bridge of their own.
    static constexpr const char* kDefaultPlatformVersion = "1.0.0.editor_ver";

    // A new list of the common fields: "platform", "app_version" (left out when there is no
    // version), "play_day", "birth" (yyyyMMdd) and "player_group".
    ParamMap GetDefaultParam() const;
    // "Android", "Ios", "Windows" or "Mac" in the editor, else "Linux".
    static std::string GetPlatformString();
    // The version as sent, none when the platform gave none.
    const std::optional<std::string>& AppVersion() const { return m_appVersion; }
    // Keeps the first three "."-separated parts of the platform's version text; none for "".
    void SetAppVersion(const std::string& platformVersion);

protected:
    void OnInit() override;

private:
    std::optional<std::string> m_appVersion;
};

}  // namespace PelkoParade::QD
