/*
 * Defines the plain values that pass between the game and the platform bridge. SDKManager turns
 * several of these enumerators into their numbers when it records a call, so the explicit values
 * are part of what the record shows.
 */
#pragma once

#include <string>

namespace SDK {

// The platform bridge's enumerations and records, with the addresses of the policy pages.
struct SDKDefine {
    static constexpr const char* PrivacyPolicy_Url = "https://pelko-jigsaw.example/privacy-policy";
    static constexpr const char* TermsService_Url = "https://pelko-jigsaw.example/terms-of-service";

    // Counting starts at 1 here, unlike the other enumerations: level1 is recorded as "1".
    enum class DeviceVibrateLevel : int { level1 = 1, level2 = 2, level3 = 3, level4 = 4 };
    enum class GoToSystemSettingType : int { IDFA = 0, Notification = 1, ProjectSetting = 2, Storage = 3 };
    // The desktop album answers with Success or Failed only. Failed_Unknow is negative, so a test
    // for failure must compare with Success and not look for values above 0.
    enum class SavePhotoResult : int {
        Success = 0,
        Failed = 1,
        Failed_AccessRestrict = 2,
        Failed_Unknow = -1
    };
    enum class SetWallPaperResult : int { Success = 0, Failed = 1 };
    enum class ShareResult : int { Success = 0, Failed = 1, Cancel = 2 };
    enum class PermissionType : int { Storage = 0, Notify = 1 };
    enum class PayResultType : int { Unknown = 0, NormalPay = 1, SubPay = 2, RestorePay = 3 };
    // ShowOrHideBannerAD records the number, so ADPOS_TOP appears as "3".
    enum class SDKTargetLayout : int {
        ADPOS_BOTTOM = 0,
        ADPOS_BOTTOM_LEFT = 1,
        ADPOS_BOTTOM_RIGHT = 2,
        ADPOS_TOP = 3,
        ADPOS_TOP_LEFT = 4,
        ADPOS_TOP_RIGHT = 5,
    };

    // A store product as the store reports it.
    struct PayProductInfo {
        std::string price;
        std::string offPrice;
        bool isPriceOff = false;
        float offRate = 0.0f;
        float priceValue = 0.0f;
        std::string symbol;
        std::string productId;
        std::string productName;
        std::string priceWithoutCurrency;
        std::string currencyCode;
        std::string consumable;
    };

    // The outcome of a purchase.
    struct PayResultInfo {
        std::string data;
        std::string shopItemId;
        // A record nobody has filled in reads as an unsuccessful purchase of Unknown type.
        bool success = false;
        PayResultType type = PayResultType::Unknown;
        std::string customUserData;
        std::string pInfo;
        std::string orderId;
    };
};

}  // namespace SDK
