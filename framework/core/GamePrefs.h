#pragma once

#include <string>

namespace KavoFramWork {

// The preference store as the game uses it: setters act only on the main thread (others are
// dropped silently), keys move to a "_DebugPic" space in the debug-picture mode, and flushing
// to disk waits for the save points (Save marks, RealSave flushes).
class GamePrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    // Stored as the int 1 or 0.
    static void SetBool(const std::string& key, bool value);
    // True when the stored int is 1; the default for a missing key.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Removes every key, of both key spaces.
    static void DeleteAll();
    // Marks the store for the next flush; writes nothing yet.
    static void Save();
    // Flushes the store when it is marked; a failed flush stays marked for the next save point.
    static void RealSave();
    static bool IsDirty();
    // Switches the debug-picture key space.
    static void SetDebugPic(bool on);

private:
    static std::string Key(const std::string& key);
};

}  // namespace KavoFramWork
