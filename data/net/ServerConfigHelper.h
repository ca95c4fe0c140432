#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/net/NetHelper.h"

namespace PelkoParade::QD {

// Typed settings of the server group configuration, each with its built-in default.
class ServerConfigHelper {
public:
    // "set_func_category_list": the category ids in display order.
    static std::optional<std::string> GetPicClassConfig();
    // "set_func_category_name_id": "name,id,image|..." of the categories.
    static std::optional<std::string> GetPicClassMap();
    // "set_puz_count_ad_show"; the default when missing or not a whole number.
    static int GetOpenInterAdPicNumber(int defaultValue);
    // "set_ad_cd_time".
    static std::optional<std::string> GetSet_Ad_Cd_Time();
    // "test_inter_start_2nd_day" is exactly "B".
    static bool GetInterAdABTest_SecondDay();
    // "multiple_select_unlock": 3 when missing, 0 when not a whole number.
    static int OpenMultiSelectLevelCount();
    // "set_aderror_events_trans" is exactly "on".
    static bool CanShowADFailedInfo();
    // "set_puz_count_before_rate_show": 2 unless a whole number above 0.
    static int Get_set_puz_count_before_rate_show();
    // "set_puz_count_before_notification": 3 unless a whole number above 0.
    static int Get_set_puz_count_before_notification();
    // "func_update_dlg_lowest_version": "1.0.8" when missing or empty.
    static std::string GetUpdateAppVersionConfig();
    // "func_btn_consent_reset" is exactly "B".
    static bool GetSettingUmpStatus();
    // No configuration gives the difficulties: always none.
    static std::optional<std::vector<std::pair<int, int>>> Get_LevelSelect_Difficulty() {
        return std::nullopt;
    }
    static std::optional<std::string> GetConfig(const std::string& key);
    static bool ContainKey(const std::string& key);
    // Sends the "group" request.
    static void RequestGroupId(NetHelper::GroupIdCallback callback) {
        NetHelper::RequestGroupId(std::move(callback));
    }

private:
    static int PositiveOr(const char* key, int defaultValue);
};

}  // namespace PelkoParade::QD
