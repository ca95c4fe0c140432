#include "framework/core/persistence/GamePrefs.h"

#include <atomic>

#include "engine/log/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/core/persistence/TrellTools.h"

namespace KavoFramWork {

namespace {

std::atomic<bool> gIsDirty{false};
std::atomic<bool> gDebugPic{false};

Engine::PreferenceStore& Store() {
    return Engine::PreferenceStore::Get();
}

}  // namespace

std::string GamePrefs::Key(const std::string& key) {
    return gDebugPic ? key + "_DebugPic" : key;
}

void GamePrefs::SetInt(const std::string& key, int value) {
    if (TrellTools::IsMainThread()) {
        Store().SetInt(Key(key), value);
    }
}

int GamePrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(Key(key), defaultValue);
}

void GamePrefs::SetFloat(const std::string& key, float value) {
    if (TrellTools::IsMainThread()) {
        Store().SetFloat(Key(key), value);
    }
}

float GamePrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(Key(key), defaultValue);
}

void GamePrefs::SetString(const std::string& key, const std::string& value) {
    if (TrellTools::IsMainThread()) {
        Store().SetString(Key(key), value);
    }
}

std::string GamePrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(Key(key), defaultValue);
}

void GamePrefs::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool GamePrefs::GetBool(const std::string& key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool GamePrefs::HasKey(const std::string& key) {
    return Store().HasKey(Key(key));
}

void GamePrefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(Key(key));
}

void GamePrefs::DeleteAll() {
    Store().DeleteAll();
}

void GamePrefs::Save() {
    gIsDirty = true;
}

void GamePrefs::RealSave() {
    if (!gIsDirty) {
        return;
    }
    if (Store().Save()) {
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
