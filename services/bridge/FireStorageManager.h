#pragma once

#include <string>

#include "framework/core/kernel/SceneSingleton.h"

namespace KestinGame {

// The switch and helper tests of the black-picture upload (which this system does not have).
class FireStorageManager final : public KavoFramWork::SceneSingleton<FireStorageManager> {
public:
    static constexpr const char* kBlackPictureServerRoot = "blackpictures";

    bool GetBlackPicUploadFlag() const { return mSwitch; }
    // The game clock's date as year_month_day without leading zeros ("2024_3_7").
    std::string _GetCustomDateFormate() const;
    // True when the version's first part is below the app version's; false when either is empty
    // or has fewer than three "."-separated parts.
    bool _CheckSendCondition(const std::string& version) const;
    // The same against the given app version.
    static bool CheckSendCondition(const std::string& version, const std::string& appVersion);

private:
    bool mSwitch = false;
};

}  // namespace KestinGame
