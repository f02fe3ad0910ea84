#pragma once

#include <string>
#include <string_view>

namespace engine {

// The engine's key-value store of player settings, kept in one file in the
// persistent data folder. Every Save writes a temporary file and renames it
// over the store, so a crash never leaves a half-written store; a corrupt
// store is logged, set aside and read as empty.
class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store when it changed since it was read or last saved.
    static void Save();

    // File name of the store inside the persistent data folder.
    static constexpr const char* FileName = "playerprefs.txt";
    // Forgets what was read; the next access reads the file again.
    static void ResetForTest();
};

}  // namespace engine
