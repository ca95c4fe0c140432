#pragma once

#include <string>

namespace KavoFramWork {

// The preference store as the game uses it: setters act only on the main thread (others are
// dropped silently), keys move to a "_DebugPic" space in the debug-picture mode, and flushing
// to disk waits for the save points (Save marks, RealSave flushes).
class GamePrefs {
public:
    // Stores an int (main thread only).
    static void SetInt(const std::string& key, int value);
    // The stored int, or the default for a missing key.
    static int GetInt(const std::string& key, int defaultValue = 0);
    // Stores a float (main thread only).
    static void SetFloat(const std::string& key, float value);
    // The stored float, or the default.
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    // Stores a text (main thread only).
    static void SetString(const std::string& key, const std::string& value);
    // The stored text, or the default.
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    // Stored as the int 1 or 0.
    static void SetBool(const std::string& key, bool value);
    // True when the stored int is 1; the default for a missing key.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    // Whether the key is stored.
    static bool HasKey(const std::string& key);
    // Removes the key.
    static void DeleteKey(const std::string& key);
    // Removes every key, of both key spaces.
    static void DeleteAll();
    // Marks the store for the next flush; writes nothing yet.
    static void Save();
    // Flushes the store when it is marked; a failed flush stays marked for the next save point.
    static void RealSave();
    // Whether the store is marked for the next flush.
    static bool IsDirty();
    // Switches the debug-picture key space.
    static void SetDebugPic(bool on);

private:
    static std::string Key(const std::string& key);
};

}  // namespace KavoFramWork
