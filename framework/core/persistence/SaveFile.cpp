/*
 * Maps player records to encrypted files and back. CommitRecord queues a record with
 * SaveCommitter, which encrypts it at the commit, while WriteRecordText and ReadRecordText go
 * through FileUtil at once. A file that exists but cannot be turned back into JSON text goes to
 * MoveAside, and the reader then returns none, as it does for a missing file.
 */
#include "framework/core/persistence/SaveFile.h"

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SafeFile.h"
#include "framework/core/crypto/KeySettings.h"
#include "framework/core/crypto/StringEncrypt.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/persistence/BaseSaveData.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/SaveCommitter.h"

namespace KavoFramWork {

std::string SaveFile::FrameworkKey() {
    return KeySettings::GetText(kKeySetting, kDefaultKey);
}

std::string SaveFile::EncryptAES(const std::string& text) {
    return StringEncrypt::Encrypt(text, FrameworkKey());
}

std::optional<std::string> SaveFile::DecryptAES(const std::string& text) {
    return StringEncrypt::Decrypt(text, FrameworkKey());
}

// The folder name is derived from this literal by StringHelper::Encrypt, so a change to either
// makes existing saves unreachable.
std::string SaveFile::PlayerSaveFolder() {
    return Engine::Application::GetPersistentDataPath() + "/" + StringHelper::Encrypt("PlayerSave");
}

std::string SaveFile::GetPlayerSavePath(const std::string& saveName) {
    return PlayerSaveFolder() + "/" + StringHelper::Encrypt(saveName) + ".pr";
}

void SaveFile::CommitRecord(const std::string& path, const BaseSaveData& record) {
    // The keys are read here: the settings belong to the main thread.
    SaveCommitter::PutMade(
        path, [snapshot = record.Snapshot(), password = FrameworkKey(), scramble = StringHelper::Key()] {
            // The password layer goes on first and the scramble around it, so reading has to undo
            // them in the reverse order. The snapshot and both keys are captured by value, leaving
            // nothing here that the main thread could change meanwhile.
            return StringHelper::Encrypt(StringEncrypt::Encrypt(snapshot->ToJsonText(), password), scramble);
        });
}

bool SaveFile::WriteRecordText(const std::string& path, const std::string& json,
                               const std::string& password) {
    return FileUtil::WriteAllText(path, StringEncrypt::Encrypt(json, password));
}

std::optional<std::string> SaveFile::ReadRecordText(const std::string& path, const std::string& password) {
    // A missing file is the normal case of no save yet, so nothing is logged or moved.
    if (!FileUtil::Exists(path)) {
        return std::nullopt;
    }
    std::optional<std::string> encrypted = FileUtil::ReadAllText(path);
    if (!encrypted) {
        MoveAside(path, "it cannot be read or unscrambled");
        return std::nullopt;
    }
    // No valid record is an empty text, so an empty file counts as damaged.
    if (encrypted->empty()) {
        MoveAside(path, "it is empty");
        return std::nullopt;
    }
    std::optional<std::string> json = StringEncrypt::Decrypt(*encrypted, password);
    if (!json) {
        MoveAside(path, "it does not decrypt");
    }
    return json;
}

void SaveFile::MoveAside(const std::string& path, const std::string& reason) {
    // While saving is disabled the file stays in place, and the s_MovedAside handler is not
    // called.
    if (SaveCommitter* committer = SaveCommitter::Get(); committer != nullptr && committer->IsDisabled()) {
        Engine::Log::Warning("SaveFile: " + path + " is damaged (" + reason + "); left as it is");
        return;
    }
    std::string aside = Engine::SafeFile::MoveAside(path);
    // The path no longer holds the file its MD5 was kept for, so that is cleared along with the
    // move.
    FileUtil::ClearMD5(path);
    Engine::Log::Warning("SaveFile: " + path + " is damaged (" + reason + "); moved aside to " + aside);
    if (s_MovedAside) {
        // The handler gets the original path, not the new one, and runs after the file has been
        // moved.
        s_MovedAside(path);
    }
}

}  // namespace KavoFramWork
