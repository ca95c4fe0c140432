/*
 * Asks KeySettings for the string key on each call, caching nothing here.
 */
#include "framework/core/SConfig.h"

#include "framework/core/KeySettings.h"

namespace KavoFramWork {

std::string SConfig::StringEncryptionKey() {
    return KeySettings::GetText(kPasswordSetting, kDefaultPassword);
}

}  // namespace KavoFramWork
