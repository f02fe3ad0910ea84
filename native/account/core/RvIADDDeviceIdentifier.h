#pragma once

#include <string>

namespace zt {

// The account SDK's device identifier, kept in the keychain across
// reinstalls, and the device's address and network type.
class RvIADDDeviceIdentifier {
public:
    static constexpr const char* KeychainItem = "com.pelto.app.deviceidentifierpassword";
    static constexpr const char* KeychainEntry = "com.pelto.app.identifier";

    static std::string getUniqueIdentifier();
    // The advertising identifier; all zeros while ad tracking is limited.
    static std::string idfa();
    // The identifier used where the advertising identifier is all zeros.
    static std::string substituteIdentifier();
    // pdp_ip0's IPv4 address, else en0's, else "0.0.0.0".
    static std::string getIPAddress();
    // 1 Wi-Fi, 2 mobile data, 0 none.
    static int judgeNet();
    static std::string urlValueEncode(const std::string& text);
};

}  // namespace zt
