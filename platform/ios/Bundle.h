#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ios/JSONSerialization.h"

namespace zt::iOS {

// An application package or resource bundle: a folder with an Info.json (the
// information dictionary), resources, `<language>.lproj/<table>.strings` text
// tables and resource bundles `<name>.bundle`. The main bundle is
// `<data root>/app/`.
class Bundle {
public:
    static constexpr std::size_t MaxInfoBytes = 1u << 20;
    static constexpr std::size_t MaxStringsBytes = 4u << 20;

    static const Bundle& mainBundle();
    // Null when the folder does not exist.
    static std::optional<Bundle> bundleWithPath(const std::filesystem::path& path);

    explicit Bundle(std::filesystem::path path);

    const std::filesystem::path& bundlePath() const { return path_; }
    // `<name>.bundle` inside this one.
    std::optional<Bundle> resourceBundle(const std::string& name) const;
    // The file `name.type` (or `name` when `type` is empty), looked up in the
    // bundle's root and then in its language folders; empty when missing.
    std::string pathForResource(const std::string& name, const std::string& type) const;

    Value infoDictionary() const;
    // A text of the information dictionary; empty when missing.
    std::string objectForInfoDictionaryKey(const std::string& key) const;
    std::string bundleIdentifier() const { return objectForInfoDictionaryKey("CFBundleIdentifier"); }

    // The text for `key` in `table` ("Localizable" when empty), in the
    // device's preferred language, then Base and "en". A missing key gives
    // `value` when it is not empty, else the key itself.
    std::string localizedString(const std::string& key, const std::string& value, const std::string& table = "") const;

    // Where the store receipt lives; the file exists only when the test made it.
    std::filesystem::path appStoreReceiptURL() const { return path_ / "StoreKit" / "receipt"; }

    // Parses the text-table format: `"key" = "value";` lines with C escapes
    // and comments. Bad lines are skipped.
    static std::map<std::string, std::string> ParseStrings(std::string_view text);

private:
    // With the cache locked.
    const std::map<std::string, std::string>* Table(const std::string& language, const std::string& table) const;

    // Read once, shared by copies of the bundle; any thread may ask.
    struct Cache {
        std::mutex mutex;
        std::optional<Value> info;
        std::map<std::string, std::optional<std::map<std::string, std::string>>> tables;
    };
    std::filesystem::path path_;
    std::shared_ptr<Cache> cache_ = std::make_shared<Cache>();
};

}  // namespace zt::iOS
