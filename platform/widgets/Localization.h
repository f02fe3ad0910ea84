#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// The kit's localisation table: texts by key for the chosen language. Tests
// and the loader fill it; a missing key reads as itself.
class Localization {
public:
    static const std::string& language();
    // Chooses a language that was loaded; false (and unchanged) otherwise.
    static bool set_language(const std::string& value);
    static void Load(const std::string& language, std::map<std::string, std::string> texts);
    static std::vector<std::string> knownLanguages();
    static std::string Get(std::string_view key);
    static bool Exists(std::string_view key);
    // The text of the key with {0}, {1}… replaced by the arguments.
    static std::string Format(std::string_view key, const std::vector<std::string>& arguments);
    static void Set(const std::string& key, const std::string& value);
};

}  // namespace zt
