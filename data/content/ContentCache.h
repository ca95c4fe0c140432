#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/persistence/BaseSaveData.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/JsonHelper.h"
#include "framework/core/persistence/SaveFile.h"

namespace PelkoParade::QD {

// The content caches: a record's JSON written whole and atomically, scrambled, or encrypted
// under a password and then scrambled. A cache that exists but cannot be unscrambled, decrypted
// or parsed is moved aside as ".bad" (logged) and reads as no record.
class ContentCache {
public:
    // The record of a scrambled cache; null when there is none or it is damaged.
    template <class T>
    static std::unique_ptr<T> Read(const std::string& path) {
        std::optional<std::string> json = ReadText(path);
        if (!json || json->empty()) {
            return nullptr;
        }
        std::unique_ptr<T> record = KavoFramWork::JsonHelper::ToObjectLogged<T>(*json);
        if (!record) {
            KavoFramWork::SaveFile::MoveAside(path, "its record does not parse");
        }
        return record;
    }
    // The record of an encrypted cache; null when there is none or it is damaged.
    template <class T>
    static std::unique_ptr<T> ReadEncrypted(const std::string& path, const std::string& password) {
        return KavoFramWork::SaveFile::ReadRecord<T>(path, password);
    }
    // Writes the record's JSON scrambled; false when the write failed (the old file stays).
    static bool Write(const std::string& path, const KavoFramWork::BaseSaveData& record) {
        return KavoFramWork::FileUtil::WriteAllText(path, record.ToJsonText());
    }
    // Writes the record's JSON encrypted under the password, then scrambled.
    static bool WriteEncrypted(const std::string& path, const KavoFramWork::BaseSaveData& record,
                               const std::string& password) {
        return KavoFramWork::SaveFile::WriteRecordText(path, record.ToJsonText(), password);
    }

private:
    // The unscrambled text of the file; none for a missing file or a damaged one (moved aside).
    static std::optional<std::string> ReadText(const std::string& path);
};

}  // namespace PelkoParade::QD
