#include "native/account/requests/RvIADKeychain.h"

#include "platform/engine/Debug.h"
#include "platform/ios/KeyedArchiver.h"
#include "platform/ios/Keychain.h"

namespace zt {

namespace {
constexpr const char* Accessible = "kSecAttrAccessibleAfterFirstUnlock";
constexpr const char* DictionaryClass = "NSDictionary";

// Archives tag every object node with its class; plain maps are dictionaries.
iOS::Value Tag(const iOS::Value& value) {
    if (value.is_array()) {
        iOS::Value list = iOS::Value::array();
        for (const auto& element : value) list.push_back(Tag(element));
        return list;
    }
    if (!value.is_object() || value.contains(iOS::KeyedArchiver::ClassKey)) return value;
    iOS::Value members = iOS::Value::object();
    for (const auto& [key, element] : value.items()) members[key] = Tag(element);
    return iOS::KeyedArchiver::Object(DictionaryClass, members);
}

iOS::Value Untag(const iOS::Value& value) {
    if (value.is_array()) {
        iOS::Value list = iOS::Value::array();
        for (const auto& element : value) list.push_back(Untag(element));
        return list;
    }
    if (!value.is_object() || iOS::KeyedArchiver::ClassOf(value) != DictionaryClass) return value;
    iOS::Value members = iOS::Value::object();
    for (const auto& [key, element] : value.items())
        if (key != iOS::KeyedArchiver::ClassKey) members[key] = Untag(element);
    return members;
}
}  // namespace

iOS::Value RvIADKeychain::getKeychainQuery(const std::string& name) {
    return iOS::Value{{"class", "kSecClassGenericPassword"}, {"service", name}, {"account", name}, {"accessible", Accessible}};
}

void RvIADKeychain::save_data(const std::string& name, const iOS::Value& object) {
    iOS::Keychain::remove(name, name);
    iOS::Keychain::add({name, name, iOS::KeyedArchiver::archivedDataWithRootObject(Tag(object)), Accessible});
}

std::optional<iOS::Value> RvIADKeychain::load(const std::string& name) {
    iOS::Keychain::Item item;
    if (iOS::Keychain::copyMatching(name, name, &item) != iOS::errSecSuccess) return std::nullopt;
    auto object = iOS::KeyedArchiver::unarchiveObjectWithData(item.data);
    if (!object) {
        engine::Debug::Log("Unarchive of " + name + " failed: the data is no archive");
        return std::nullopt;
    }
    return Untag(*object);
}

void RvIADKeychain::delete_(const std::string& name) { iOS::Keychain::remove(name, name); }

}  // namespace zt
