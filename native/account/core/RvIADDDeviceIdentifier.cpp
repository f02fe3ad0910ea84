#include "native/account/core/RvIADDDeviceIdentifier.h"

#include <cstdio>
#include <optional>

#include "native/account/requests/GqFenmoorUserAPIClient.h"
#include "native/account/requests/RvIADKeychain.h"
#include "platform/engine/Debug.h"
#include "platform/ios/Crypto.h"
#include "platform/ios/DeviceProfile.h"

namespace zt {

namespace {

constexpr const char* AllZero = "00000000-0000-0000-0000-000000000000";

bool Usable(const std::string& id) { return id.size() >= 3 && id != AllZero; }

}  // namespace

// The same 36-character form as the advertising identifier, worked out from
// the device's own properties so that it stays the same for the device.
std::string RvIADDDeviceIdentifier::substituteIdentifier() {
    const auto& profile = iOS::DeviceProfile::current();
    std::string digest = iOS::Crypto::Md5(profile.identifierForVendor + "|" + profile.hwMachine + "|" +
                                          profile.model + "|" + profile.deviceName);
    unsigned char bytes[16];
    for (int i = 0; i < 16; ++i) bytes[i] = static_cast<unsigned char>(digest[static_cast<std::size_t>(i)]);
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    char text[40];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

namespace {

std::string MakeAndSave() {
    std::string id = RvIADDDeviceIdentifier::idfa();
    if (!Usable(id)) id = RvIADDDeviceIdentifier::substituteIdentifier();
    RvIADKeychain::save_data(RvIADDDeviceIdentifier::KeychainItem,
                             iOS::Value{{RvIADDDeviceIdentifier::KeychainEntry, id}});
    engine::Debug::Log("生成divid");
    return id;
}

}  // namespace

std::string RvIADDDeviceIdentifier::getUniqueIdentifier() {
    // The keychain is the one place the identifier is kept, so a reinstall keeps it.
    std::string stored;
    if (auto object = RvIADKeychain::load(KeychainItem); object && object->is_object()) {
        auto it = object->find(KeychainEntry);
        if (it != object->end() && it->is_string()) stored = it->get<std::string>();
    }
    if (stored.size() >= 37) {
        RvIADKeychain::delete_(KeychainItem);
        stored.clear();
    }
    return Usable(stored) ? stored : MakeAndSave();
}

std::string RvIADDDeviceIdentifier::idfa() {
    const auto& profile = iOS::DeviceProfile::current();
    return profile.advertisingTrackingEnabled ? profile.advertisingIdentifier : AllZero;
}

std::string RvIADDDeviceIdentifier::getIPAddress() {
    const auto& interfaces = iOS::DeviceProfile::current().interfaces;
    for (const char* name : {"pdp_ip0", "en0"})
        for (const auto& entry : interfaces)
            if (entry.name == name && entry.family == 2 && !entry.address.empty()) return entry.address;
    return "0.0.0.0";
}

int RvIADDDeviceIdentifier::judgeNet() {
    switch (iOS::Reachability::statusForHost("www.example.com")) {
        case iOS::Reachability::ReachableViaWiFi: engine::Debug::Log("正在使用wifi网络"); return 1;
        case iOS::Reachability::ReachableViaWWAN: engine::Debug::Log("正在使用3G网络"); return 2;
        default: engine::Debug::Log("没有网络"); return 0;
    }
}

std::string RvIADDDeviceIdentifier::urlValueEncode(const std::string& text) {
    // The listed characters and those that cannot stand in a URL: all but the unreserved ones.
    return GqFenmoorUserAPIClient::PercentEscape(text);
}

}  // namespace zt
