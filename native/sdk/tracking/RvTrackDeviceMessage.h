#pragma once

#include <cstdint>
#include <string>

#include "native/account/requests/RvIADKeychain.h"
#include "native/sdk/common/RvEncryptHelper.h"

namespace zt {

// The tracking keychain store has the same rules as the account SDK's: one
// archived object per name in a generic-password item.
using HbKeychain = RvIADKeychain;

// The device as event tracking reports it: 44 texts, all but six computed
// from the platform on every read. The advertising id is made once and kept
// in the keychain, so it stays the same from launch to launch.
class RvTrackDeviceMessage {
public:
    static constexpr const char* KeychainItem = "com.hb.app.deviceidentifierpassword";
    static constexpr const char* KeychainEntry = "com.hb.app.idfa";
    // The host whose reachability tells the network kind.
    static constexpr const char* ProbeHost = "www.example.com";

    static RvTrackDeviceMessage& currentDevice();

    // Exactly the 44 keys, each read now ("dvid" and "idfa" from one read).
    TextMap dic() const;

    std::string countryCode() const;
    std::string language() const;
    std::string phoneModel() const;
    std::string idfa() const;
    std::string dvid() const { return idfa(); }
    std::string idfv() const;
    std::string screenResolution() const;
    std::string phoneRadio() const;
    std::string OS() const;
    std::string OSVersion() const;
    std::string networkType() const;
    std::string jailbreak() const;
    std::string cpuType() const;
    std::string simCountry() const;
    std::string simOperatorName() const;
    std::string ip() const;
    std::string CPUCores() const;
    std::string RAMTotal() const;
    std::string RAMAvail() const;
    std::string ROMTotal() const;
    std::string ROMAvail() const;
    std::string batteryLevel() const;

    static std::string fileSizeToString(std::uint64_t bytes);

    // Stored: the GPU values come with the activation event; the others stay empty.
    std::string simOperator, SDCardTotal, SDCardAvail, gpuModle, gpuMemorySize, gpuVersion;
};

}  // namespace zt
