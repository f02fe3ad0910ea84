#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ios/HttpClient.h"

namespace zt {

// The account API's HTTP client: form POSTs to base + path with
// "Accept: application/json", replies handed on as raw body data. Both
// callbacks run on the main thread; an HTTP status outside 200..299 is a
// failure with BadServerResponse.
class GqFenmoorUserAPIClient {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using DataSuccess = std::function<void(const std::string& body)>;
    using Failure = std::function<void(const iOS::URLError& error)>;

    static constexpr int BadServerResponse = -1011;
    static constexpr double DefaultTimeoutSeconds = 60.0;

    // Made on first use with the base of the online flag of that moment (the
    // online or test base of the native settings) and kept for the process.
    static GqFenmoorUserAPIClient& sharedClient();
    static GqFenmoorUserAPIClient initWithBaseURL(std::optional<std::string> baseURL, std::string missingSetting = {});

    const std::optional<std::string>& baseURL() const { return baseURL_; }

    // Queues the request and returns at once. No parameters: no body and no
    // content type.
    void POST(const std::string& path, const Parameters& parameters, DataSuccess success, Failure failure) const;

    // Pairs sorted by name (ascending, case-insensitive), values escaped.
    static std::string FormBody(Parameters parameters);
    // UTF-8 percent-encoding leaving only letters, digits and "-._~".
    static std::string PercentEscape(std::string_view text);

private:
    std::optional<std::string> baseURL_;
    std::string missingSetting_;
};

}  // namespace zt
