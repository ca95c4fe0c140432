#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/persistence/JsonHelper.h"

namespace KavoFramWork {

class BaseSaveData;

// The save-file pipeline of records (".pr" files and the encrypted caches): JSON, AES text
// cipher (StringEncrypt) as Base64, scrambled (StringHelper) and written whole and atomically
// (FileUtil). A file that exists but cannot be read, unscrambled, decrypted or parsed is moved
// aside as ".bad" and logged, and reads as no record, so the next save writes a good file.
class SaveFile {
public:
    static constexpr const char* kKeySetting = "save-key";
    static constexpr const char* kDefaultKey = "Hn3Ks~uYt8RwJp2";

    // The framework key text (setting "save-key"); never log it.
    static std::string FrameworkKey();
    // StringEncrypt::Encrypt of the text under the framework key.
    static std::string EncryptAES(const std::string& text);
    // StringEncrypt::Decrypt of the text under the framework key.
    static std::optional<std::string> DecryptAES(const std::string& text);

    // The player-save folder: the persistent folder + "/" + the scrambled "PlayerSave".
    static std::string PlayerSaveFolder();
    // The file of a save name: the player-save folder + "/" + its scrambled form + ".pr".
    static std::string GetPlayerSavePath(const std::string& saveName);

    // Puts the record, as it is now, into the save committer's next commit (player data): a
    // snapshot is taken here, and its text built and encoded on the committer's thread.
    static void CommitRecord(const std::string& path, const BaseSaveData& record);
    // Encrypts the record text under the password and writes it scrambled now; false on failure.
    static bool WriteRecordText(const std::string& path, const std::string& json,
                                const std::string& password = FrameworkKey());
    // The record text of the file; none for a missing file, and none for a damaged or empty one,
    // which is moved aside.
    static std::optional<std::string> ReadRecordText(const std::string& path,
                                                     const std::string& password = FrameworkKey());
    // The record of type T of the file; null for a missing file, and null for a damaged one or
    // one whose JSON is not a T, which is moved aside.
    template <class T>
    static std::unique_ptr<T> ReadRecord(const std::string& path,
                                         const std::string& password = FrameworkKey()) {
        std::optional<std::string> json = ReadRecordText(path, password);
        if (!json || json->empty()) {
            return nullptr;
        }
        std::unique_ptr<T> record = JsonHelper::ToObjectLogged<T>(*json);
        if (!record) {
            MoveAside(path, "its record does not parse");
        }
        return record;
    }
    // Moves a damaged file aside as path + ".bad" (replacing an older one), logs why and tells
    // the moved-aside hook; nothing while the save committer writes nothing.
    static void MoveAside(const std::string& path, const std::string& reason);
    // Hears the path of every file moved aside (one hook; none by default). Main thread.
    using MovedAsideHook = std::function<void(const std::string& path)>;
    static void SetMovedAsideHook(MovedAsideHook hook) { s_MovedAside = std::move(hook); }

private:
    static inline MovedAsideHook s_MovedAside;
};

}  // namespace KavoFramWork
