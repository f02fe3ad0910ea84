#include "native/account/core/RvConfigManager.h"

#include "native/account/requests/GqFenmoorUserAPIClient.h"
#include "native/sdk/common/JsonUtil.h"
#include "native/sdk/common/MD5.h"
#include "native/sdk/common/NativeSettings.h"
#include "native/sdk/common/TextValues.h"
#include "native/sdk/common/UxTools.h"
#include "platform/engine/Debug.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/ProcessState.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

namespace {

constexpr const char* FetchName = "-[RvConfigManager getConfigWithGameId:]_block_invoke";

std::string Setting(const char* key) { return NativeSettings::Require(key).value_or(""); }

// A switch value as stored: texts as sent, other scalars by their JSON text.
std::optional<std::string> SwitchText(const iOS::Value& entry) {
    auto it = entry.find("value");
    if (it == entry.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

}  // namespace

RvConfigManager& RvConfigManager::defaultManager() { return iOS::ProcessState<RvConfigManager>(); }

std::vector<RvConfigManager::Switch> RvConfigManager::Switches() {
    return {
        {ForumUrl, Setting(NativeSettings::ForumUrl)},
        {FloatingBarEnable, "true"},
        {FloatingBarForumEnable, "true"},
        {ServiceProtocolUrl, Setting(NativeSettings::TermsHost) + "/articles-237-7022.shtml"},
        {RandomUserPaymentEnable, "false"},
        {CertificationViewEnable, "true"},
        {DiscertificationPaymentEnable, "true"},
        {NoticeViewEnable, "false"},
    };
}

bool RvConfigManager::IsOn(const char* key) {
    return iOS::UserDefaults::standard().stringForKey(key).value_or("") == "true";
}

std::optional<std::string> RvConfigManager::RequestKey(const std::string& value) {
    auto salt = NativeSettings::Require(NativeSettings::AccountRequestSalt);
    if (!salt) return std::nullopt;
    return TextValues::lowercaseString(MD5::md5(value + *salt));
}

bool RvConfigManager::checkLocalConfig() const {
    auto& defaults = iOS::UserDefaults::standard();
    for (const char* key : {ForumUrl, FloatingBarEnable, FloatingBarForumEnable, ServiceProtocolUrl,
                            RandomUserPaymentEnable, CertificationViewEnable, DiscertificationPaymentEnable,
                            NoticeViewEnable})
        if (!defaults.objectForKey(key)) return false;
    return true;
}

void RvConfigManager::saveCustomConfig() const {
    auto& defaults = iOS::UserDefaults::standard();
    for (const auto& entry : Switches()) defaults.setString(entry.key, entry.defaultValue);
    defaults.synchronize();
}

void RvConfigManager::EnsureDefaults() const {
    if (!checkLocalConfig()) saveCustomConfig();
}

void RvConfigManager::getConfigWithGameId(const std::string& gameId) {
    EnsureDefaults();
    auto key = RequestKey(gameId);
    const auto& base = GqFenmoorUserAPIClient::sharedClient().baseURL();
    if (!key || !base) return;  // the missing setting is logged; the defaults stand
    iOS::HttpRequest request;
    // Percent-encoded so that any game id gives a valid address; the service decodes it.
    request.url = *base + "getSDKConfig?gameId=" + GqFenmoorUserAPIClient::PercentEscape(gameId) +
                  "&key=" + GqFenmoorUserAPIClient::PercentEscape(*key);
    request.timeoutSeconds = TimeoutSeconds;
    iOS::HttpClient::dataTask(std::move(request), iOS::CompletionQueue::Main, [this](const iOS::HttpResponse& response) {
        if (response.error || response.body.empty()) {
            EnsureDefaults();
            return;
        }
        ReadReply(response.status, response.body);
    });
}

void RvConfigManager::ReadReply(long status, const std::string& body) const {
    if (status != 200) {
        engine::Debug::Log(std::string(FetchName) + " HTTP_errorCode: " + std::to_string(status));
        EnsureDefaults();
        return;
    }
    auto reply = JsonUtil::jsonToDictionary(body);
    if (!reply || !reply->is_object()) {
        EnsureDefaults();
        return;
    }
    auto result = reply->find("result");
    if (result == reply->end() || result->is_null()) {
        engine::Debug::Log(std::string(FetchName) + " result为空");
        EnsureDefaults();
        return;
    }
    long long code = result->is_number() ? result->get<long long>()
                     : result->is_string() ? TextValues::integerValue(result->get<std::string>())
                                           : 0;
    if (code != 1) {
        EnsureDefaults();
        return;
    }
    auto switches = Switches();
    std::vector<std::optional<std::string>> values(switches.size());
    auto info = reply->find("info");
    if (info != reply->end() && info->is_array())
        for (const auto& entry : *info) {
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
            std::string name = entry["name"].get<std::string>();
            for (std::size_t i = 0; i < switches.size(); ++i)
                if (name == switches[i].key) values[i] = SwitchText(entry).value_or(switches[i].defaultValue);
        }
    auto& defaults = iOS::UserDefaults::standard();
    for (std::size_t i = 0; i < switches.size(); ++i) {
        if (values[i])
            defaults.setString(switches[i].key, *values[i]);
        else
            defaults.removeObjectForKey(switches[i].key);
    }
    defaults.synchronize();
    for (const auto& entry : switches)
        if (!defaults.objectForKey(entry.key)) defaults.setString(entry.key, entry.defaultValue);
    defaults.synchronize();
}

std::optional<std::string> RvConfigManager::UxSDKGetConfigWithKey(const std::string& key) const {
    return UxConfigTool::UxSDKGetConfigWithKey(key);
}

}  // namespace zt
