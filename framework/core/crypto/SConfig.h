#pragma once

#include <cstdint>
#include <string>

namespace KavoFramWork {

// Constants of the security helpers.
class SConfig {
public:
    static constexpr const char* kPasswordSetting = "security-password";
    static constexpr const char* kDefaultPassword = "Wq7mPzXa2LnTbVe";
    // The value SInt keeps its int XORed with.
    static constexpr std::int32_t kIntConfuseValue = 0x5A3C;

    // The security-data password (setting "security-password"); never log it.
    static std::string StringEncryptionKey();
};

}  // namespace KavoFramWork
