#include "native/account/requests/RvNetworkManager.h"

#include "native/sdk/common/TextValues.h"
#include "platform/engine/Debug.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UIView.h"

namespace zt {

namespace {

constexpr std::uint32_t FlagTransientConnection = 1u << 0;
constexpr std::uint32_t FlagConnectionRequired = 1u << 2;

bool NeedsEscape(unsigned char c) { return c <= 0x20 || c >= 0x7f || c == '%' || c == '&' || c == '#'; }

std::string EscapeValue(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string text;
    text.reserve(value.size());
    for (unsigned char c : value) {
        if (!NeedsEscape(c)) {
            text += static_cast<char>(c);
            continue;
        }
        text += '%';
        text += hex[c >> 4];
        text += hex[c & 15];
    }
    return text;
}

}  // namespace

std::shared_ptr<RvNetworkManager> RvNetworkManager::init() {
    auto manager = std::make_shared<RvNetworkManager>();
    manager->isNetworkConnect_ = isNetworkEnabled();
    return manager;
}

RvNetworkManager::~RvNetworkManager() { engine::Debug::Log("RvNetworkManager dealloc"); }

bool RvNetworkManager::isNetworkEnabled() {
    std::uint32_t flags = iOS::Reachability::flagsForHost(ProbeHost);
    if (flags == 0) return false;
    if (flags & FlagTransientConnection) return true;
    return (flags & iOS::Reachability::FlagReachable) && !(flags & FlagConnectionRequired);
}

std::string RvNetworkManager::PairText(const Params& params) {
    std::string text;
    for (const auto& [name, value] : params) {
        text += name;
        text += '=';
        text += EscapeValue(value);
        text += '&';
    }
    return text;
}

void RvNetworkManager::sendMessageToBaseURL_WithParams_AndMethod_AndDataDictionary_FinishCallbackBlock(
    const std::string& url, const Params& params, int method, const Params& dataDictionary, FinishCallback finish) {
    finishCallbackBlock_ = std::move(finish);
    if (!isNetworkConnect_) {
        auto alert = iOS::UIView::Make<iOS::UIAlertView>(iOS::CGRectZero, "温馨提示", "网络状态不正常", "确定");
        alert->show();
        return;
    }
    if (method == MethodGet) {
        // A query already on the address gets a second "?": the service reads it that way.
        std::string address = url + "?" + PairText(params);
        // The query holds the device id: only the address before it is logged.
        engine::Debug::Log("newurl " + url.substr(0, url.find('?')));
        Start(address, "GET", "");
    } else if (method == MethodPost) {
        Start(url, "POST", PairText(params));
    } else if (method == MethodList) {
        for (const auto& [name, value] : params) engine::Debug::Log(name);
        for (const auto& [name, value] : dataDictionary) engine::Debug::Log(name);
    }
}

void RvNetworkManager::Start(const std::string& url, const std::string& method, std::string body) {
    iOS::HttpRequest request;
    request.url = url;
    request.method = method;
    request.body = std::move(body);
    request.timeoutSeconds = TimeoutSeconds;
    // The task holds the manager until its completion has run.
    iOS::HttpClient::dataTask(std::move(request), iOS::CompletionQueue::Main,
                              [self = shared_from_this()](const iOS::HttpResponse& response) {
                                  if (response.error) {
                                      self->connection_didFailWithError(response.error->description);
                                      return;
                                  }
                                  self->connection_didReceiveResponse();
                                  self->connection_didReceiveData(response.body);
                                  self->connectionDidFinishLoading();
                              });
}

void RvNetworkManager::connection_didReceiveResponse() { data_.emplace(); }

void RvNetworkManager::connection_didReceiveData(const std::string& bytes) {
    if (!data_) data_.emplace();
    *data_ += bytes;
}

void RvNetworkManager::connectionDidFinishLoading() {
    std::optional<std::string> text;
    if (data_ && TextValues::isValidUtf8(*data_)) text = *data_;
    else if (!data_) text = std::string();
    if (finishCallbackBlock_) finishCallbackBlock_(text);
}

void RvNetworkManager::connection_didFailWithError(const std::string& description) {
    std::string text = "------NET WORK ERROR:";
    text += description;
    text += "------";
    engine::Debug::Log("connection-----" + text);
    if (finishCallbackBlock_) finishCallbackBlock_(text);
}

}  // namespace zt
