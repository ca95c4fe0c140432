/*
 * Reads the password through KeySettings on each call and caches nothing here.
 */
#include "framework/core/crypto/SConfig.h"

#include "framework/core/crypto/KeySettings.h"

namespace KavoFramWork {

std::string SConfig::StringEncryptionKey() {
    return KeySettings::GetText(kPasswordSetting, kDefaultPassword);
}

}  // namespace KavoFramWork
