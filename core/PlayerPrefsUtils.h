#pragma once

#include <cstdint>
#include <string_view>

namespace zt {

// Typed reads with defaults and saved-at-once writes of the engine's
// key-value store. Booleans are stored as the integers 1 and 0.
class PlayerPrefsUtils {
public:
    static std::int32_t Read(std::string_view key, std::int32_t defaultValue);
    // Only a stored 1 reads as true.
    static bool Read(std::string_view key, bool defaultValue);
    static float Read(std::string_view key, float defaultValue);

    static void Save(std::string_view key, std::int32_t value);
    static void Save(std::string_view key, bool value);
    static void Save(std::string_view key, float value);
};

}  // namespace zt
