#pragma once

#include <optional>
#include <string>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// Batch tools for preparing data files by hand: rename, XOR or AES-encrypt every file directly
// in a folder, in place. A file that fails stops the tool there (logged, false); files handled
// before it stay changed.
class FileAssistant {
public:
    // Moves every file to the path with each occurrence of part replaced; true when nothing failed.
    static bool ReplacePartNameFromFileName(const std::string& folder, const std::string& part,
                                            const std::string& replacement);
    // Encrypts or decrypts every file with AesEncryption of the password.
    static bool AseTargetPath(const std::string& folder, const std::string& password, bool isEncrypt);
    // XORs every file with XORHelper; key and direction are not used (the XOR is its own inverse).
    static bool XorTargetPath(const std::string& folder, const std::string& key = {}, bool isEncrypt = true);
    // Encrypts or decrypts one file in place.
    static bool AseTargetFile(const std::string& path, const std::string& password, bool isEncrypt);
    // The encrypted or decrypted bytes; none for an empty password or bytes that do not decrypt.
    static std::optional<Bytes> AseTargetBytes(const Bytes& bytes, const std::string& password,
                                               bool isEncrypt);
};

}  // namespace KavoFramWork
