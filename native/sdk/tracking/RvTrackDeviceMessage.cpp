#include "native/sdk/tracking/RvTrackDeviceMessage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "platform/engine/Debug.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/ProcessState.h"

namespace zt {

namespace {

constexpr const char* AllZero = "00000000-0000-0000-0000-000000000000";

const iOS::DeviceProfile& Profile() { return iOS::DeviceProfile::current(); }

// The leading integer of a text, as the platform's integerValue reads it.
long long LeadingInteger(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

RvTrackDeviceMessage& RvTrackDeviceMessage::currentDevice() { return iOS::ProcessState<RvTrackDeviceMessage>(); }

std::string RvTrackDeviceMessage::countryCode() const { return Profile().locale; }

std::string RvTrackDeviceMessage::language() const {
    const auto& languages = Profile().preferredLanguages;
    return languages.empty() ? "" : languages.front();
}

std::string RvTrackDeviceMessage::phoneModel() const {
    static const std::pair<const char*, const char*> models[] = {
        {"iPhone1,1", "iPhone 2G"},     {"iPhone1,2", "iPhone 3G"},      {"iPhone2,1", "iPhone 3GS"},
        {"iPhone3,1", "iPhone 4"},      {"iPhone3,2", "iPhone 4"},       {"iPhone3,3", "iPhone 4"},
        {"iPhone4,1", "iPhone 4S"},     {"iPhone5,1", "iPhone 5"},       {"iPhone5,2", "iPhone 5"},
        {"iPhone5,3", "iPhone 5c"},     {"iPhone5,4", "iPhone 5c"},      {"iPhone6,1", "iPhone 5s"},
        {"iPhone6,2", "iPhone 5s"},     {"iPhone7,1", "iPhone 6 Plus"},  {"iPhone7,2", "iPhone 6"},
        {"iPhone8,1", "iPhone 6s"},     {"iPhone8,2", "iPhone 6s Plus"}, {"iPhone8,4", "iPhone SE"},
        {"iPhone9,1", "iPhone 7"},      {"iPhone9,2", "iPhone 7 Plus"},  {"iPod1,1", "iPod Touch 1G"},
        {"iPod2,1", "iPod Touch 2G"},   {"iPod3,1", "iPod Touch 3G"},    {"iPod4,1", "iPod Touch 4G"},
        {"iPod5,1", "iPod Touch 5G"},   {"iPad1,1", "iPad 1G"},          {"iPad2,1", "iPad 2"},
        {"iPad2,2", "iPad 2"},          {"iPad2,3", "iPad 2"},           {"iPad2,4", "iPad 2"},
        {"iPad2,5", "iPad Mini 1G"},    {"iPad2,6", "iPad Mini 1G"},     {"iPad2,7", "iPad Mini 1G"},
        {"iPad3,1", "iPad 3"},          {"iPad3,2", "iPad 3"},           {"iPad3,3", "iPad 3"},
        {"iPad3,4", "iPad 4"},          {"iPad3,5", "iPad 4"},           {"iPad3,6", "iPad 4"},
        {"iPad4,1", "iPad Air"},        {"iPad4,2", "iPad Air"},         {"iPad4,3", "iPad Air"},
        {"iPad4,4", "iPad Mini 2G"},    {"iPad4,5", "iPad Mini 2G"},     {"iPad4,6", "iPad Mini 2G"},
        {"i386", "iPhone Simulator"},   {"x86_64", "iPhone Simulator"},
    };
    const std::string& machine = Profile().hwMachine;
    for (const auto& [identifier, name] : models)
        if (machine == identifier) return name;
    return machine;
}

std::string RvTrackDeviceMessage::idfa() const {
    std::string stored;
    if (auto object = HbKeychain::load(KeychainItem); object && object->is_object()) {
        auto it = object->find(KeychainEntry);
        if (it != object->end() && it->is_string()) stored = it->get<std::string>();
    }
    if (stored.size() >= 3 && stored != AllZero) return stored;
    engine::Debug::Log("自生成idfa");
    std::string candidate =
        LeadingInteger(Profile().systemVersion) < 6 ? "iOS5WithoutIDFA" : RvIADDDeviceIdentifier::idfa();
    if (candidate.size() < 3 || candidate == AllZero) {
        candidate = RvIADDDeviceIdentifier::substituteIdentifier();
        engine::Debug::Log(candidate);
    }
    HbKeychain::save_data(KeychainItem, iOS::Value{{KeychainEntry, candidate}});
    return candidate;
}

std::string RvTrackDeviceMessage::idfv() const {
    return LeadingInteger(Profile().systemVersion) < 6 ? "iOS5WithoutIDFV" : Profile().identifierForVendor;
}

std::string RvTrackDeviceMessage::screenResolution() const {
    const auto& p = Profile();
    double shorter = std::min(p.screenWidth, p.screenHeight) * p.screenScale;
    double longer = std::max(p.screenWidth, p.screenHeight) * p.screenScale;
    char text[96];
    std::snprintf(text, sizeof text, "%.1f : %.1f", shorter, longer);
    return text;
}

std::string RvTrackDeviceMessage::phoneRadio() const {
    auto code = static_cast<unsigned long long>(LeadingInteger(Profile().carrier.mobileNetworkCode));
    switch (code) {
        case 0: case 1: case 2: case 6: case 7: return "GSM";
        case 3: case 5: return "CDMA";
        case 20: return "GSM-R";
        default: return "UNKONWN PHONERADIO";
    }
}

std::string RvTrackDeviceMessage::OS() const { return Profile().systemName; }
std::string RvTrackDeviceMessage::OSVersion() const { return Profile().systemVersion; }

std::string RvTrackDeviceMessage::networkType() const {
    auto status = iOS::Reachability::statusForHost(ProbeHost);
    if (status == iOS::Reachability::NotReachable) return "no network";
    if (status == iOS::Reachability::ReachableViaWiFi) return "Wifi";
    if (status != iOS::Reachability::ReachableViaWWAN) return "";
    static const std::pair<const char*, const char*> radios[] = {
        {"CTRadioAccessTechnologyGPRS", "GPRS"},          {"CTRadioAccessTechnologyEdge", "2.75G EDGE"},
        {"CTRadioAccessTechnologyWCDMA", "3G"},           {"CTRadioAccessTechnologyHSDPA", "3.5G HSDPA"},
        {"CTRadioAccessTechnologyHSUPA", "3.5G HSUPA"},   {"CTRadioAccessTechnologyCDMA1x", "2G"},
        {"CTRadioAccessTechnologyCDMAEVDORev0", "3G"},    {"CTRadioAccessTechnologyCDMAEVDORevA", "3G"},
        {"CTRadioAccessTechnologyCDMAEVDORevB", "3G"},    {"CTRadioAccessTechnologyeHRPD", "HRPD"},
        {"CTRadioAccessTechnologyLTE", "4G"},
    };
    for (const auto& [technology, text] : radios)
        if (Profile().radioAccessTechnology == technology) return text;
    return "";
}

std::string RvTrackDeviceMessage::jailbreak() const {
    return Profile().pathExists("/Applications/Cydia.app") || Profile().pathExists("/private/var/lib/apt/") ? "true"
                                                                                                          : "false";
}

std::string RvTrackDeviceMessage::cpuType() const {
    switch (static_cast<std::uint32_t>(Profile().hwCpuType)) {
        case 6: return "MC680x0";
        case 7: return "X86";
        case 10: return "MC98000";
        case 11: return "HPPA";
        case 12: return "ARM";
        case 13: return "MC88000";
        case 14: return "SPARC";
        case 15: return "I860";
        case 18: return "POWERPC";
        case 0x01000007: return "X86_64";
        case 0x0100000C: return "ARM64";
        case 0x01000012: return "POWERPC64";
        default: return "UNKNOWN CPU";
    }
}

std::string RvTrackDeviceMessage::simCountry() const { return Profile().carrier.mobileCountryCode; }
std::string RvTrackDeviceMessage::simOperatorName() const { return Profile().carrier.carrierName; }

std::string RvTrackDeviceMessage::ip() const {
    std::string address;
    for (const auto& entry : Profile().interfaces)
        if (entry.family == 2 && entry.name == "en0") address = entry.address;
    return address.empty() ? "an error occurred when obtaining ip address" : address;
}

std::string RvTrackDeviceMessage::CPUCores() const { return std::to_string(Profile().hwNcpu); }
std::string RvTrackDeviceMessage::RAMTotal() const { return fileSizeToString(Profile().physicalMemory); }
std::string RvTrackDeviceMessage::RAMAvail() const { return fileSizeToString(Profile().freeMemory); }
std::string RvTrackDeviceMessage::ROMTotal() const { return fileSizeToString(Profile().diskSize); }
std::string RvTrackDeviceMessage::ROMAvail() const { return fileSizeToString(Profile().diskFree); }

std::string RvTrackDeviceMessage::batteryLevel() const {
    float percent = Profile().batteryLevel * 100.0f;
    return Format("%.f%%", static_cast<double>(percent));
}

std::string RvTrackDeviceMessage::fileSizeToString(std::uint64_t bytes) {
    constexpr double KB = 1024.0, MB = KB * 1024.0, GB = MB * 1024.0;
    if (bytes < 10) return "0 B";
    if (bytes < 1024) return "< 1 KB";
    if (bytes < 1024 * 1024) return Format("%.1fKB", static_cast<double>(bytes) / KB);
    return Format("%.1fGB", static_cast<double>(bytes) / GB);
}

TextMap RvTrackDeviceMessage::dic() const {
    // One keychain read serves both ids: the second read would give what the first stored.
    const std::string advertisingId = idfa();
    return {
        {"countryCode", countryCode()},
        {"language", language()},
        {"macAddr", ""},
        {"imei", ""},
        {"IMSI", ""},
        {"phoneModel", phoneModel()},
        {"brandName", "Apple"},
        {"serial", ""},
        {"dvid", advertisingId},
        {"idfa", advertisingId},
        {"idfv", idfv()},
        {"screenResolution", screenResolution()},
        {"phoneRadio", phoneRadio()},
        {"OS", OS()},
        {"OSVersion", OSVersion()},
        {"OSCode", OSVersion()},
        {"GPS", ""},
        {"networkType", networkType()},
        {"jailbreak", jailbreak()},
        {"cpuType", cpuType()},
        {"cpuModel", ""},
        {"simCountry", simCountry()},
        {"simOperatorName", simOperatorName()},
        {"simSerialNumber", ""},
        {"imei2", ""},
        {"googleAdId", ""},
        {"androidId", ""},
        {"simOperator", simOperator},
        {"ip", ip()},
        {"CPUCores", CPUCores()},
        {"CPUFreq", ""},
        {"RAMTotal", RAMTotal()},
        {"RAMAvail", RAMAvail()},
        {"ROMTotal", ROMTotal()},
        {"ROMAvail", ROMAvail()},
        {"SDCardTotal", SDCardTotal},
        {"SDCardAvail", SDCardAvail},
        {"batteryCapacity", ""},
        {"batteryLevel", batteryLevel()},
        {"frontCamera", ""},
        {"backCamera", ""},
        {"gpuModle", gpuModle},
        {"gpuMemorySize", gpuMemorySize},
        {"gpuVersion", gpuVersion},
    };
}

}  // namespace zt
