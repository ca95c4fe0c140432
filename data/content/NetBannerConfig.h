#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/content/NetBannerType.h"
#include "data/net/TempData_BannerConfig.h"
#include "framework/core/persistence/JsonRecordField.h"

namespace PelkoParade::QD {

// One gallery top banner. Stored under "id", "action", "bannerType" (its number), "titleKey",
// "descKey", "picId", "btnColor" and "btnText".
class NetBannerConfig {
public:
    // A banner of the reply record; null (logged) when its type is none of the banner types.
    static std::shared_ptr<NetBannerConfig> CreateNetBannerConfig(const TempData_BannerConfig& reply);
    // The type of exactly one of the type names (case matters); none for any other text.
    static std::optional<NetBannerType> ParseToBannerType(const std::string& text);
    // The argument of an action: the first non-empty "|"-separated part; none when no part is
    // left. A missing or empty action is answered as it is.
    static std::optional<std::string> ParseActionStr(const std::optional<std::string>& actionStr);

    int id() const { return m_id; }
    // For a picture banner, the picture id comes first ("id|...").
    const std::string& action() const { return m_action; }
    NetBannerType bannerType() const { return m_bannerType; }
    const std::string& titleKey() const { return m_titleKey; }
    const std::string& descKey() const { return m_descKey; }
    // The banner image's name.
    const std::string& picId() const { return m_picId; }
    const std::string& btnColor() const { return m_btnColor; }
    const std::string& btnText() const { return m_btnText; }

    template <class Json>
    friend void to_json(Json& json, const NetBannerConfig& banner) {
        json = Json{{"id", banner.m_id},
                    {"action", banner.m_action},
                    {"bannerType", banner.m_bannerType},
                    {"titleKey", banner.m_titleKey},
                    {"descKey", banner.m_descKey},
                    {"picId", banner.m_picId},
                    {"btnColor", banner.m_btnColor},
                    {"btnText", banner.m_btnText}};
    }
    template <class Json>
    friend void from_json(const Json& json, NetBannerConfig& banner) {
        using KavoFramWork::JsonRecordField;
        if (!json.is_object()) {
            throw std::invalid_argument("a banner must be a JSON object");
        }
        JsonRecordField::Read(json, "id", banner.m_id);
        JsonRecordField::Read(json, "action", banner.m_action);
        JsonRecordField::Read(json, "bannerType", banner.m_bannerType);
        JsonRecordField::Read(json, "titleKey", banner.m_titleKey);
        JsonRecordField::Read(json, "descKey", banner.m_descKey);
        JsonRecordField::Read(json, "picId", banner.m_picId);
        JsonRecordField::Read(json, "btnColor", banner.m_btnColor);
        JsonRecordField::Read(json, "btnText", banner.m_btnText);
    }

private:
    int m_id = 0;
    std::string m_action;
    NetBannerType m_bannerType = NetBannerType::show;
    std::string m_titleKey;
    std::string m_descKey;
    std::string m_picId;
    std::string m_btnColor;
    std::string m_btnText;
};

}  // namespace PelkoParade::QD
