#pragma once

#include <optional>
#include <string>

#include "platform/ios/JSONSerialization.h"

namespace zt {

// A network-address probe and JSON conversions of the device information's
// library; nothing calls them.
class BundleId {
public:
    // The first address the resolver gives for the host, with "&&ipv6" or
    // "&&ipv4"; nothing for an absent host or a resolver error.
    static std::optional<std::string> getIPv6_port(const char* host, const char* port);
    static std::optional<std::string> DataTOjsonString(const iOS::Value& object);
    static std::optional<iOS::Value> jsonToDictionary(const std::string& text);
    static std::optional<std::string> toJSONData(const iOS::Value& object);
};

}  // namespace zt
