/*
 * Turns raw configuration texts into typed settings. Lookups pass through GetConfig or ContainKey
 * to the ServerConfig singleton at call time and nothing is cached here, so a later merge shows in
 * the next call. Numbers go through TryParseInt with a fallback, and switches compare the whole
 * text.
 */
#include "data/net/ServerConfigHelper.h"

#include "data/net/ServerConfig.h"
#include "framework/core/persistence/ParseHelper.h"

namespace PelkoParade::QD {

using KavoFramWork::ParseHelper;

std::optional<std::string> ServerConfigHelper::GetConfig(const std::string& key) {
    return ServerConfig::Instance()->GetConfig(key);
}

bool ServerConfigHelper::ContainKey(const std::string& key) {
    return ServerConfig::Instance()->ContainKey(key);
}

std::optional<std::string> ServerConfigHelper::GetPicClassConfig() {
    return GetConfig("set_func_category_list");
}

std::optional<std::string> ServerConfigHelper::GetPicClassMap() {
    return GetConfig("set_func_category_name_id");
}

int ServerConfigHelper::GetOpenInterAdPicNumber(int defaultValue) {
    // A parsed zero or negative number is returned as it is, unlike in PositiveOr.
    return ParseHelper::TryParseInt(GetConfig("set_puz_count_ad_show"), defaultValue);
}

std::optional<std::string> ServerConfigHelper::GetSet_Ad_Cd_Time() {
    return GetConfig("set_ad_cd_time");
}

bool ServerConfigHelper::GetInterAdABTest_SecondDay() {
    // Comparing the optional with a literal gives false when the key is missing, so no separate
    // check is needed. The match is case-sensitive: "b" gives false too.
    return GetConfig("test_inter_start_2nd_day") == "B";
}

int ServerConfigHelper::OpenMultiSelectLevelCount() {
    std::optional<std::string> value = GetConfig("multiple_select_unlock");
    // A missing key and an unreadable value differ here: no key gives 3, "abc" gives 0 and "5"
    // gives 5.
    return value ? ParseHelper::TryParseInt(value, 0) : 3;
}

bool ServerConfigHelper::CanShowADFailedInfo() {
    return GetConfig("set_aderror_events_trans") == "on";
}

int ServerConfigHelper::PositiveOr(const char* key, int defaultValue) {
    int value = ParseHelper::TryParseInt(GetConfig(key), defaultValue);
    // With a default of 2, "5" gives 5, while "0", "-4" and a missing key give 2.
    return value > 0 ? value : defaultValue;
}

int ServerConfigHelper::Get_set_puz_count_before_rate_show() {
    return PositiveOr("set_puz_count_before_rate_show", 2);
}

int ServerConfigHelper::Get_set_puz_count_before_notification() {
    return PositiveOr("set_puz_count_before_notification", 3);
}

std::string ServerConfigHelper::GetUpdateAppVersionConfig() {
    std::optional<std::string> value = GetConfig("func_update_dlg_lowest_version");
    return value && !value->empty() ? *value : std::string("1.0.8");
}

bool ServerConfigHelper::GetSettingUmpStatus() {
    return GetConfig("func_btn_consent_reset") == "B";
}

}  // namespace PelkoParade::QD
