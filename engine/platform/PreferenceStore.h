#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

// The key/value preference store: ints, floats and strings, kept in memory and written to one
// file on Save (and when the run ends with changes unsaved). A file that cannot be read is
// moved aside with ".bad" added to its name, logged, and the store starts empty. A float that
// is not finite is not written (it reads as the caller's fallback), and a stored number that
// is null or out of its type's range is dropped alone; both are logged.
class PreferenceStore {
public:
    // The store of the running engine, in its config folder.
    static PreferenceStore& Get();

    PreferenceStore();  // at the running engine's config folder
    explicit PreferenceStore(std::string filePath);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    void SetInt(const std::string& key, int value) { Put(key, value); }
    void SetFloat(const std::string& key, float value) { Put(key, value); }
    void SetString(const std::string& key, const std::string& value) { Put(key, value); }
    // A value stored under another type reads as the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    bool HasKey(const std::string& key) const { return m_Values.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file (a temporary file renamed over the old one); false when it failed, which
    // is logged and handed to the save-failure hook.
    bool Save();
    // The file's content when something changed since the last save or take, which the caller
    // then writes; the store counts as saved. None when nothing changed.
    std::optional<std::string> TakeChanges();
    // Counts the store as changed, so that the next save or take writes it.
    void MarkChanged() { m_Dirty = true; }
    // Called with the file path and the error text (SafeFile's) of every failed save, on the
    // saving thread; one hook per process, none by default. Any thread.
    using SaveFailedHook = std::function<void(const std::string& path, const std::string& error)>;
    static void SetSaveFailedHook(SaveFailedHook hook);
    const std::string& GetFilePath() const { return m_FilePath; }

private:
    using Value = std::variant<int, float, std::string>;
    void Put(const std::string& key, Value value);
    std::string Serialize() const;
    void Load();

    std::string m_FilePath;
    std::map<std::string, Value> m_Values;
    bool m_Dirty = false;
};

}  // namespace Engine
