/*
 * Keeps typed preferences in a map and mirrors them in one JSON file, where an entry carries its
 * type name beside its value. The constructor loads the file, setters and deletions change only
 * the map and raise m_Dirty, and Save or TakeChanges turns the map into text and lowers the flag.
 * The destructor saves when the flag is still up. Map and flag have no lock, so threads must not
 * use one store at once; only the process-wide failure hook has a mutex.
 */
#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/JsonNumber.h"
#include "engine/platform/SafeFile.h"

namespace Engine {

namespace {

constexpr const char* kFileName = "preferences.json";

struct SaveFailedHookHolder {
    std::mutex lock;
    PreferenceStore::SaveFailedHook hook;
};

// Built on first use and shared by all stores of the process, so a hook can be set before a store
// exists.
SaveFailedHookHolder& Hook() {
    static SaveFailedHookHolder holder;
    return holder;
}

void ReportSaveFailed(const std::string& path, const std::string& error) {
    PreferenceStore::SaveFailedHook hook;
    {
        // The hook is copied under the lock and called outside it: the mutex is not recursive, so
        // a hook that calls SetSaveFailedHook would otherwise deadlock.
        std::lock_guard lock(Hook().lock);
        hook = Hook().hook;
    }
    if (hook) {
        hook(path, error);
    }
}

// JSON has no form for a non-finite float (it would be written as null).
bool IsStorable(const std::string& key, float value) {
    if (std::isfinite(value)) {
        return true;
    }
    Log::Warning("PreferenceStore: the float of " + key + " is not finite; it is not stored");
    return false;
}

// Whether the stored number reads as a T; a null or a number out of T's range is dropped
// alone, logged (other types fail the file).
template <class T>
bool IsReadable(const std::string& key, const nlohmann::json& value) {
    // A string where a number belongs returns true here, so that get throws in Load and the whole
    // file is given up. For an int, 2.7 passes and is read as 2, while 3000000000 is above
    // 2147483647 and drops its key.
    if (!value.is_null() && (!value.is_number() || JsonNumber::Fits<T>(value))) {
        return true;
    }
    Log::Warning("PreferenceStore: the number of " + key + " is null or out of range; the key is dropped");
    return false;
}

}  // namespace

PreferenceStore& PreferenceStore::Get() {
    return Runtime::Current().GetService<PreferenceStore>();
}

PreferenceStore::PreferenceStore()
    : PreferenceStore((std::filesystem::path(Application::GetConfigPath()) / kFileName).string()) {}

PreferenceStore::PreferenceStore(std::string filePath) : m_FilePath(std::move(filePath)) {
    Load();
}

PreferenceStore::~PreferenceStore() {
    // Save lowers the flag only on success, so a save that failed earlier is tried once more here.
    if (m_Dirty) {
        Save();
    }
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    auto found = m_Values.find(key);
    return found != m_Values.end() && std::holds_alternative<int>(found->second)
               ? std::get<int>(found->second)
               : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    auto found = m_Values.find(key);
    return found != m_Values.end() && std::holds_alternative<float>(found->second)
               ? std::get<float>(found->second)
               : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    auto found = m_Values.find(key);
    return found != m_Values.end() && std::holds_alternative<std::string>(found->second)
               ? std::get<std::string>(found->second)
               : fallback;
}

void PreferenceStore::Put(const std::string& key, Value value) {
    m_Values[key] = std::move(value);
    m_Dirty = true;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (m_Values.erase(key) > 0) {
        m_Dirty = true;
    }
}

void PreferenceStore::DeleteAll() {
    m_Values.clear();
    m_Dirty = true;
}

std::string PreferenceStore::Serialize() const {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : m_Values) {
        std::visit(
            [&](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, float>) {
                    // Leaves the lambda for this entry only; the other entries are still written.
                    if (!IsStorable(key, held)) {
                        return;
                    }
                }
                const char* type = std::is_same_v<T, int>     ? "int"
                                   : std::is_same_v<T, float> ? "float"
                                                              : "string";
                entries[key] = {{"type", type}, {"value", held}};
            },
            value);
    }
    nlohmann::json document = {{"version", 1}, {"entries", entries}};
    return document.dump(1);
}

std::optional<std::string> PreferenceStore::TakeChanges() {
    if (!m_Dirty) {
        return std::nullopt;
    }
    // Lowered before the caller has written anything: when that write fails, the caller has to
    // call MarkChanged, or neither the next take nor the destructor writes these values.
    m_Dirty = false;
    return Serialize();
}

bool PreferenceStore::Save() {
    std::string error;
    if (!SafeFile::WriteAtomically(m_FilePath, Serialize(), error)) {
        Log::Error("PreferenceStore: cannot save " + m_FilePath + ": " + error);
        ReportSaveFailed(m_FilePath, error);
        return false;
    }
    m_Dirty = false;
    return true;
}

void PreferenceStore::SetSaveFailedHook(SaveFailedHook hook) {
    std::lock_guard lock(Hook().lock);
    Hook().hook = std::move(hook);
}

void PreferenceStore::Load() {
    std::error_code exists;
    // Without a file the store stays empty and nothing is logged or moved aside.
    if (!std::filesystem::exists(m_FilePath, exists)) {
        return;
    }
    std::ifstream input(m_FilePath, std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    try {
        nlohmann::json document = nlohmann::json::parse(text.str());
        for (const auto& [key, entry] : document.at("entries").items()) {
            const std::string& type = entry.at("type").get_ref<const std::string&>();
            const nlohmann::json& value = entry.at("value");
            if (type == "int") {
                // A dropped key does not raise m_Dirty, so it stays in the file until the next
                // save rewrites it.
                if (IsReadable<int>(key, value)) {
                    m_Values[key] = value.get<int>();
                }
            } else if (type == "float") {
                if (IsReadable<float>(key, value)) {
                    m_Values[key] = value.get<float>();
                }
            } else if (type == "string") {
                m_Values[key] = value.get<std::string>();
            } else {
                // Caught below like a parse error or a missing field, so one unknown type empties
                // the store.
                throw std::runtime_error("unknown type " + type);
            }
        }
    } catch (const std::exception& e) {
        // Entries read before the error are discarded too, so that a broken file does not yield
        // half its values.
        m_Values.clear();
        std::string moved = SafeFile::MoveAside(m_FilePath);
        Log::Error("PreferenceStore: the file " + m_FilePath + " cannot be read (" + e.what() +
                   "); it was moved to " + moved);
    }
}

}  // namespace Engine
