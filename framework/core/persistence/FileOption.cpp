/*
 * Each method is a tool of its own that hands stored or fixed parameters to the static file
 * helpers and returns their success.
 */
#include "framework/core/persistence/FileOption.h"

#include <optional>

#include "framework/core/crypto/Base64.h"
#include "framework/core/crypto/CompressionHelper.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/persistence/FileAssistant.h"
#include "framework/core/persistence/FileUtil.h"

namespace KavoFramWork {

bool FileOption::ChangeName() {
    return FileAssistant::ReplacePartNameFromFileName(m_ChangeInfo.folderPath, m_ChangeInfo.part,
                                                      m_ChangeInfo.replacement);
}

bool FileOption::Encrypt() {
    return FileAssistant::XorTargetPath(m_EncryptInfo.folderPath, m_EncryptInfo.key, true);
}

bool FileOption::ZipAndEncrypt() {
    std::optional<Bytes> bytes = FileUtil::ReadAllBytes(m_ZipAndEncryptInfo.filePath);
    if (!bytes) {
        return false;
    }
    // A reader has to undo these steps from the outside in: drop the three mark bytes, unscramble,
    // decode the Base64, then decompress.
    std::string text =
        "\xEF\xBB\xBF" + StringHelper::Encrypt(Base64::Encode(CompressionHelper::Compress(*bytes)));
    // The skip is off, so the file is written even when its content equals the last write.
    return FileUtil::WriteAllBytes(m_ZipAndEncryptInfo.filePath, ToBytes(text), false);
}

bool FileOption::UnZipAndDecrypt() {
    return FileUtil::ReadAllBytes(kUnZipAndDecryptSource).has_value();
}

}  // namespace KavoFramWork
