#include "native/account/requests/RvIADKeychain.h"

#include "platform/engine/Debug.h"
#include "platform/ios/KeyedArchiver.h"
#include "platform/ios/Keychain.h"

namespace zt {

namespace {
constexpr const char* Accessible = "kSecAttrAccessibleAfterFirstUnlock";
}

iOS::Value RvIADKeychain::getKeychainQuery(const std::string& name) {
    return iOS::Value{{"class", "kSecClassGenericPassword"}, {"service", name}, {"account", name}, {"accessible", Accessible}};
}

void RvIADKeychain::save_data(const std::string& name, const iOS::Value& object) {
    iOS::Keychain::remove(name, name);
    iOS::Keychain::add({name, name, iOS::KeyedArchiver::archivedDataWithRootObject(object), Accessible});
}

std::optional<iOS::Value> RvIADKeychain::load(const std::string& name) {
    iOS::Keychain::Item item;
    if (iOS::Keychain::copyMatching(name, name, &item) != iOS::errSecSuccess) return std::nullopt;
    auto object = iOS::KeyedArchiver::unarchiveObjectWithData(item.data);
    if (!object) engine::Debug::Log("Unarchive of " + name + " failed: the data is no archive");
    return object;
}

void RvIADKeychain::delete_(const std::string& name) { iOS::Keychain::remove(name, name); }

}  // namespace zt
