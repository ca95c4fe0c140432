/*
 * Forwards typed preference reads and writes to the platform store and marks a commit source so
 * that changed text gets picked up for writing. Keys that are passed in go through one mapping, so
 * reads and writes in the same mode meet at the same stored name. A setter marks the source but
 * leaves the dirty flag alone: Save raises that flag, and RealSave does nothing until it is
 * raised.
 */
#include "framework/core/persistence/GamePrefs.h"

#include <atomic>

#include "engine/log/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "framework/core/persistence/TrellTools.h"

namespace KavoFramWork {

namespace {

// Raised by Save and cleared only by a flush that succeeded. It is atomic because Save may set it
// from any thread.
std::atomic<bool> gIsDirty{false};
std::atomic<bool> gDebugPic{false};

Engine::PreferenceStore& Store() {
    return Engine::PreferenceStore::Get();
}

// The store's file lands with the player's other data, within about a second of a change.
KavoFramWork::SaveSource& Source() {
    // Built on first use and kept for the rest of the run. When the store has no changes to take,
    // the callback returns an empty list and so adds no file.
    static KavoFramWork::SaveSource source([] {
        std::vector<Engine::FileCommit::Change> changes;
        if (std::optional<std::string> text = Store().TakeChanges()) {
            changes.push_back({Store().GetFilePath(), std::move(text)});
        }
        return changes;
    });
    return source;
}

void Changed() {
    if (TrellTools::IsMainThread()) {
        Source().MarkChanged();
    }
}

}  // namespace

std::string GamePrefs::Key(const std::string& key) {
    // With the mode on, "gems" becomes "gems_DebugPic". The mode is looked up on each call, so a
    // switch takes effect with the next access.
    return gDebugPic ? key + "_DebugPic" : key;
}

void GamePrefs::SetInt(const std::string& key, int value) {
    if (TrellTools::IsMainThread()) {
        Store().SetInt(Key(key), value);
        Changed();
    }
}

int GamePrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(Key(key), defaultValue);
}

void GamePrefs::SetFloat(const std::string& key, float value) {
    if (TrellTools::IsMainThread()) {
        Store().SetFloat(Key(key), value);
        Changed();
    }
}

float GamePrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(Key(key), defaultValue);
}

void GamePrefs::SetString(const std::string& key, const std::string& value) {
    if (TrellTools::IsMainThread()) {
        Store().SetString(Key(key), value);
        Changed();
    }
}

std::string GamePrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(Key(key), defaultValue);
}

void GamePrefs::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool GamePrefs::GetBool(const std::string& key, bool defaultValue) {
    // The default travels as 1 or 0 to pass through GetInt. A stored 2 reads as false, because
    // only 1 counts as true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool GamePrefs::HasKey(const std::string& key) {
    return Store().HasKey(Key(key));
}

void GamePrefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(Key(key));
    Changed();
}

void GamePrefs::DeleteAll() {
    Store().DeleteAll();
    Changed();
}

void GamePrefs::Save() {
    // Set before the thread check, so a Save from another thread is still remembered for the next
    // RealSave.
    gIsDirty = true;
    if (TrellTools::IsMainThread()) {
        Store().MarkChanged();
    }
    Changed();
}

void GamePrefs::RealSave() {
    if (!gIsDirty) {
        return;
    }
    Changed();
    SaveCommitter* committer = SaveCommitter::Get();
    // Without a committer the store is written directly. Either way the result decides whether the
    // flag is cleared.
    if (committer == nullptr ? Store().Save() : committer->CommitNow()) {
        gIsDirty = false;
    } else {
        Engine::Log::Error(
            "GamePrefs: RealSave() failed; the preferences stay marked for the next save point");
    }
}

bool GamePrefs::IsDirty() {
    return gIsDirty;
}

void GamePrefs::SetDebugPic(bool on) {
    gDebugPic = on;
}

}  // namespace KavoFramWork
