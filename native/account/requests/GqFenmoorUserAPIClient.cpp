#include "native/account/requests/GqFenmoorUserAPIClient.h"

#include <algorithm>
#include <cstdio>

#include "native/account/core/RvSDK.h"
#include "native/sdk/common/NativeSettings.h"
#include "native/sdk/common/TextValues.h"
#include "platform/engine/Debug.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/ProcessState.h"

namespace zt {

namespace {
struct SharedClient {
    std::optional<GqFenmoorUserAPIClient> client;
};
}  // namespace

GqFenmoorUserAPIClient& GqFenmoorUserAPIClient::sharedClient() {
    auto& shared = iOS::ProcessState<SharedClient>();
    if (!shared.client) {
        const char* key =
            RvSDK::defaultSDK().isOnline() ? NativeSettings::AccountOnlineBaseUrl : NativeSettings::AccountTestBaseUrl;
        auto base = NativeSettings::Require(key);
        if (base) engine::Debug::Log("user baseUrl :  " + *base);
        shared.client = initWithBaseURL(base, key);
    }
    return *shared.client;
}

GqFenmoorUserAPIClient GqFenmoorUserAPIClient::initWithBaseURL(std::optional<std::string> baseURL,
                                                               std::string missingSetting) {
    GqFenmoorUserAPIClient client;
    client.baseURL_ = std::move(baseURL);
    client.missingSetting_ = std::move(missingSetting);
    return client;
}

std::string GqFenmoorUserAPIClient::PercentEscape(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            result += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            result += hex;
        }
    }
    return result;
}

std::string GqFenmoorUserAPIClient::FormBody(Parameters parameters) {
    std::stable_sort(parameters.begin(), parameters.end(), [](const auto& a, const auto& b) {
        return TextValues::lowercaseString(a.first) < TextValues::lowercaseString(b.first);
    });
    std::string body;
    for (const auto& [name, value] : parameters) {
        if (!body.empty()) body += '&';
        body += PercentEscape(name) + "=" + PercentEscape(value);
    }
    return body;
}

void GqFenmoorUserAPIClient::POST(const std::string& path, const Parameters& parameters, DataSuccess success,
                                  Failure failure) const {
    if (!baseURL_) {
        engine::Debug::LogError("account request " + path + " not sent: native setting \"" + missingSetting_ +
                                "\" is missing");
        iOS::MainQueue::async([failure] {
            if (failure) failure({iOS::NSURLErrorBadURL, "no base address"});
        });
        return;
    }
    iOS::HttpRequest request;
    request.url = *baseURL_ + path;
    request.method = "POST";
    request.timeoutSeconds = DefaultTimeoutSeconds;
    request.headers.emplace_back("Accept", "application/json");
    if (!parameters.empty()) {
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded; charset=utf-8");
        request.body = FormBody(parameters);
    } else {
        // An empty header value keeps the transfer from adding its own form type.
        request.headers.emplace_back("Content-Type", "");
    }
    iOS::HttpClient::dataTask(std::move(request), iOS::CompletionQueue::Main,
                              [success = std::move(success), failure = std::move(failure)](const iOS::HttpResponse& response) {
                                  if (response.error) {
                                      if (failure) failure(*response.error);
                                  } else if (response.status >= 200 && response.status <= 299) {
                                      if (success) success(response.body);
                                  } else if (failure) {
                                      failure({BadServerResponse, "Request failed: " + std::to_string(response.status)});
                                  }
                              });
}

}  // namespace zt
