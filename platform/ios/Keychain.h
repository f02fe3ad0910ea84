#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zt::iOS {

using OSStatus = std::int32_t;
inline constexpr OSStatus errSecSuccess = 0;
inline constexpr OSStatus errSecItemNotFound = -25300;
inline constexpr OSStatus errSecDuplicateItem = -25299;

// Generic-password items by (service, account). Not a secure store: the items
// sit in a plain file beside the application's sandbox (so a reinstall keeps
// them), for tests and the demo only.
class Keychain {
public:
    static constexpr std::size_t MaxFileBytes = 4u << 20;

    struct Item {
        std::string service;
        std::string account;
        // Bytes, any content.
        std::string data;
        // The accessibility attribute, recorded as given.
        std::string accessible;
    };

    static OSStatus add(const Item& item);
    static OSStatus copyMatching(const std::string& service, const std::string& account, Item* result);
    static OSStatus update(const std::string& service, const std::string& account, const std::string& data);
    static OSStatus remove(const std::string& service, const std::string& account);

    // Test side: the next call answers `status` without touching the store.
    static void FailNextCall(OSStatus status);
    static std::filesystem::path FilePath();
};

}  // namespace zt::iOS
