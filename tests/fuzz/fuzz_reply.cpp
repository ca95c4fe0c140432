// Feeds arbitrary texts to the content-reply decryption, raw and as Base64 (which reaches AES).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log/Log.h"
#include "framework/core/crypto/Base64.h"
#include "framework/loading/AESCenter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    KavoFramWork::AESCenter::Decrypt(text);
    KavoFramWork::AESCenter::Decrypt(KavoFramWork::Base64::Encode(text));
    return 0;
}
