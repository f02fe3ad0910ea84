#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zt {

// The three ways the native side reads its key=value files of the
// application package ("<name>.cfg"), which differ only in the line rule:
//   Ux      ux_config.cfg: every blank, CR and LF removed anywhere in the
//           line; exactly one "=" or the line is skipped (logged by key).
//   Statis  rvstatis.cfg: blanks, CR and LF removed; empty lines skipped; the
//           key before the first "=", the value up to the second.
//   Upload  upload.cfg: nothing removed (CR stays in values); key and value
//           as Statis.
// In every policy a line without "=" is skipped and a later key wins; a
// missing, oversized or non-UTF-8 file has no keys. The file is read anew
// on every lookup.
enum class ConfigLinePolicy { Ux, Statis, Upload };

class ConfigFileReader {
public:
    static constexpr std::size_t MaxFileBytes = 1u << 20;

    // `fileName` names the file in log lines (never a value).
    static std::map<std::string, std::string> Parse(std::string_view text, ConfigLinePolicy policy,
                                                    const std::string& fileName);
    // The file `<name>.cfg` at the top of the main bundle.
    static std::map<std::string, std::string> ReadBundleFile(const std::string& name, ConfigLinePolicy policy);
    static std::optional<std::string> ValueForKey(const std::string& name, const std::string& key,
                                                  ConfigLinePolicy policy);
};

}  // namespace zt
