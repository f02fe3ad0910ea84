/*
 * Reads and writes single values in the engine's key-value store. A read asks for the key first,
 * so the default is returned only when the key is missing, and each write is followed by a flush.
 */
#include "core/PlayerPrefsUtils.h"

#include "platform/engine/PlayerPrefs.h"

namespace zt {

std::int32_t PlayerPrefsUtils::Read(std::string_view key, std::int32_t defaultValue) {
    return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetInt(key) : defaultValue;
}

bool PlayerPrefsUtils::Read(std::string_view key, bool defaultValue) {
    return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetInt(key) == 1 : defaultValue;
}

float PlayerPrefsUtils::Read(std::string_view key, float defaultValue) {
    return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetFloat(key) : defaultValue;
}

void PlayerPrefsUtils::Save(std::string_view key, std::int32_t value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

// Shares its slot with the integer overload: after saving true, an integer read of the same key
// gives 1.
void PlayerPrefsUtils::Save(std::string_view key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void PlayerPrefsUtils::Save(std::string_view key, float value) {
    engine::PlayerPrefs::SetFloat(key, value);
    engine::PlayerPrefs::Save();
}

}  // namespace zt
