#pragma once

#include <optional>
#include <string>

#include "platform/ios/JSONSerialization.h"

namespace zt {

// One archived object per name in the keychain: a generic-password item
// whose service and account are both the name, accessible after first unlock.
class RvIADKeychain {
public:
    static iOS::Value getKeychainQuery(const std::string& name);
    // Replaces any item of that name; the keychain's statuses are ignored.
    static void save_data(const std::string& name, const iOS::Value& object);
    // Nothing when there is no item or it cannot be unarchived (logged).
    static std::optional<iOS::Value> load(const std::string& name);
    // ("delete" is a word of the language.)
    static void delete_(const std::string& name);
};

}  // namespace zt
