#include "native/sdk/common/BundleId.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstdio>

#include "platform/engine/Debug.h"

namespace zt {

std::optional<std::string> BundleId::getIPv6_port(const char* host, const char* port) {
    if (!host) return std::nullopt;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // IPv4-mapped addresses where configured, and only the families the device has.
    hints.ai_flags = AI_V4MAPPED | AI_ADDRCONFIG;
    addrinfo* results = nullptr;
    if (int error = getaddrinfo(host, port, &hints, &results); error != 0) {
        std::printf("getaddrinfo error: %s\n", gai_strerror(error));
        return std::nullopt;
    }
    std::optional<std::string> joined;
    if (results) {
        char text[32] = {};
        std::string suffix;
        if (results->ai_family == AF_INET6) {
            inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(results->ai_addr)->sin6_addr, text, sizeof text);
            suffix = "&&ipv6";
        } else {
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(results->ai_addr)->sin_addr, text, sizeof text);
            suffix = "&&ipv4";
        }
        std::printf("%s\n", text);
        joined = std::string(text) + suffix;
    }
    freeaddrinfo(results);
    engine::Debug::Log(joined.value_or("(null)"));
    return joined;
}

std::optional<std::string> BundleId::DataTOjsonString(const iOS::Value& object) {
    return iOS::JSONSerialization::WritePretty(object);
}

std::optional<iOS::Value> BundleId::jsonToDictionary(const std::string& text) {
    return iOS::JSONSerialization::Parse(text);
}

std::optional<std::string> BundleId::toJSONData(const iOS::Value& object) {
    auto text = iOS::JSONSerialization::WritePretty(object);
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace zt
