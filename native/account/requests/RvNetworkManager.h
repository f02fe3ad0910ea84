#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zt {

// One plain HTTP request to the SDK service outside the account API client
// (the install report, the crash upload): GET with the pairs after "?", or a
// form-style POST, and the reply body handed to the completion as text. One
// object serves one request; the caller makes it, sends and lets it go (the
// request in flight keeps it alive). The HTTP status is not looked at, and a
// transport failure reaches the completion as "------NET WORK ERROR:…------",
// like a body.
//   auto manager = RvNetworkManager::init();
//   manager->sendMessageToBaseURL_WithParams_AndMethod_AndDataDictionary_FinishCallbackBlock(
//       url, {{"data", report}}, RvNetworkManager::MethodPost, {}, [](const auto& reply) {});
class RvNetworkManager : public std::enable_shared_from_this<RvNetworkManager> {
public:
    using Params = std::map<std::string, std::string>;
    // The body as text; nothing when it is not valid UTF-8.
    using FinishCallback = std::function<void(const std::optional<std::string>&)>;

    static constexpr int MethodGet = 0;
    static constexpr int MethodPost = 1;
    // Lists the names on the log; sends nothing.
    static constexpr int MethodList = 2;
    static constexpr double TimeoutSeconds = 60.0;
    // The host whose reachability tells whether there is a network.
    static constexpr const char* ProbeHost = "www.example.com";

    // Reads the network's state once: it stays as it was at creation.
    static std::shared_ptr<RvNetworkManager> init();
    ~RvNetworkManager();

    static bool isNetworkEnabled();

    // Returns at once. Without a network at creation: the "温馨提示" alert,
    // no request and no completion.
    void sendMessageToBaseURL_WithParams_AndMethod_AndDataDictionary_FinishCallbackBlock(
        const std::string& url, const Params& params, int method, const Params& dataDictionary,
        FinishCallback finish);

    // "name=value&" per pair in name order, every pair ending with "&". Values
    // are escaped only where they would change the request (space, control
    // and non-ASCII bytes, "%", "&", "#"); Base64's "+", "/" and "=" stay.
    static std::string PairText(const Params& params);

    // The connection's events.
    void connection_didReceiveResponse();
    void connection_didReceiveData(const std::string& bytes);
    void connectionDidFinishLoading();
    void connection_didFailWithError(const std::string& description);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isNetworkConnect() const { return isNetworkConnect_; }
    const FinishCallback& finishCallbackBlock() const { return finishCallbackBlock_; }
    void setFinishCallbackBlock(FinishCallback finish) { finishCallbackBlock_ = std::move(finish); }

private:
    void Start(const std::string& url, const std::string& method, std::string body);

    std::optional<std::string> data_;
    int tag_ = 0;
    FinishCallback finishCallbackBlock_;
    bool isNetworkConnect_ = false;
};

}  // namespace zt
