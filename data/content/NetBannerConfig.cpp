/*
 * Turns a server reply into a banner and reads the texts in it that carry meaning: the type name
 * and the action. A reply whose type name is unknown yields no banner, so callers have to check
 * for null before listing it.
 */
#include "data/content/NetBannerConfig.h"

#include <array>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "data/net/TextParts.h"
#include "engine/log/Log.h"

namespace PelkoParade::QD {

std::optional<NetBannerType> NetBannerConfig::ParseToBannerType(const std::string& text) {
    static constexpr std::array<std::pair<const char*, NetBannerType>, 8> kTypes{{
        {"show", NetBannerType::show},
        {"shop", NetBannerType::shop},
        {"daily", NetBannerType::daily},
        {"picture", NetBannerType::picture},
        {"category", NetBannerType::category},
        {"outerlink", NetBannerType::outerlink},
        {"otherlink", NetBannerType::otherlink},
        {"collection", NetBannerType::collection},
    }};
    for (const auto& [name, type] : kTypes) {
        // The whole text has to match: "shop" gives the shop type, while "Shop" or "shop " gives
        // none.
        if (text == name) {
            return type;
        }
    }
    return std::nullopt;
}

std::shared_ptr<NetBannerConfig> NetBannerConfig::CreateNetBannerConfig(const TempData_BannerConfig& reply) {
    std::optional<NetBannerType> type = ParseToBannerType(reply.bannerType);
    if (!type) {
        Engine::Log::Warning(fmt::format("bannerType parse fail {}", reply.bannerType));
        return nullptr;
    }
    auto banner = std::make_shared<NetBannerConfig>();
    banner->m_id = reply.id;
    banner->m_action = reply.action;
    banner->m_bannerType = *type;
    banner->m_titleKey = reply.titleKey;
    banner->m_descKey = reply.descKey;
    banner->m_picId = reply.picId;
    banner->m_btnColor = reply.buttonColor;
    banner->m_btnText = reply.buttonKey;
    return banner;
}

std::optional<std::string> NetBannerConfig::ParseActionStr(const std::optional<std::string>& actionStr) {
    if (!actionStr || actionStr->empty()) {
        return actionStr;
    }
    // Empty parts are dropped, so "|12|34" gives "12", and "|" leaves no part and gives none. An
    // empty action, in contrast, comes back above as an empty text.
    std::vector<std::string> parts = TextParts::Split(*actionStr, '|', true);
    return parts.empty() ? std::nullopt : std::optional<std::string>(parts.front());
}

}  // namespace PelkoParade::QD
