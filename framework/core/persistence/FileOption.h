#pragma once

#include <string>

#include "engine/core/Component.h"

namespace KavoFramWork {

// A component holding the parameters of the data-file tools and running them by hand.
class FileOption final : public Engine::Component {
public:
    struct ChangeInfo {
        std::string folderPath;   // the folder whose files are renamed
        std::string part;         // the part of the names to replace
        std::string replacement;  // its replacement
    };
    struct EncryptInfo {
        std::string folderPath;  // the folder whose files are XORed
        std::string key;         // not used: the XOR is its own inverse
    };
    struct ZipAndEncryptInfo {
        std::string filePath;  // the file that is packed in place
        std::string key;       // not used
    };

    struct UnZipAndDecryptInfo {
        std::string filePath;  // not used
        std::string key;       // not used
    };
    // The one fixed file UnZipAndDecrypt reads.
    static constexpr const char* kUnZipAndDecryptSource = "data/unzip-and-decrypt.bin";

    ChangeInfo m_ChangeInfo;
    EncryptInfo m_EncryptInfo;
    ZipAndEncryptInfo m_ZipAndEncryptInfo;
    UnZipAndDecryptInfo m_UnZipAndDecryptInfo;

    // Renames the files of the renaming folder.
    bool ChangeName();
    // XORs the files of the encryption folder.
    bool Encrypt();
    // Replaces the file by the scrambled Base64 text of its gzip, as UTF-8 with a byte-order mark.
    bool ZipAndEncrypt();
    // Reads the bytes of one fixed file and discards them; changes nothing. True when it was read.
    bool UnZipAndDecrypt();
};

}  // namespace KavoFramWork
