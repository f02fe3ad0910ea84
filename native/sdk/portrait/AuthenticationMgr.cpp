/*
 * Fetches upload signatures over HTTP from the configured address. One path is asynchronous:
 * registerAuthentication() sends the request, and the reply is handled on the main queue and ends
 * in UploadManagerInit(), which registers the multi-use signature with the upload kit. The other,
 * getOneTimeSignature(), blocks its caller until the signature for one file id arrives or the wait
 * runs out. Both take the string member "sign" from a JSON object.
 */
#include "native/sdk/portrait/AuthenticationMgr.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>

#include "native/sdk/portrait/ImageHelper.h"
#include "platform/engine/Debug.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/JSONSerialization.h"
#include "platform/ios/ProcessState.h"
#include "platform/ios/TXYUploadManager.h"

namespace zt {

namespace {

void Log(const std::string& line) { engine::Debug::Log(line); }

// The "sign" member of a reply that is a JSON object; null otherwise.
std::optional<std::string> SignOf(const iOS::Value& reply) {
    const auto it = reply.find("sign");
    // A "sign" of another type counts as missing: {"sign": 5} gives null, just like {}.
    if (it == reply.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::string Describe(const iOS::URLError& error) {
    return "Error Domain=NSURLErrorDomain Code=" + std::to_string(error.code) + " \"" + error.description + "\"";
}

}  // namespace

AuthenticationMgr& AuthenticationMgr::shareInstance() {
    auto& manager = iOS::ProcessState<AuthenticationMgr>();
    // made_ is part of the object that Reset() replaces, so the first call after a reset runs
    // init() again and rereads the configuration.
    if (!manager.made_) {
        manager.made_ = true;
        manager.init();
    }
    return manager;
}

void AuthenticationMgr::init() {
    appId = QCloudFunctions::GetConfigWithKey("app_id").value_or("");
    // assign(), not operator= with a literal: GCC 12 warns falsely (-Wrestrict) on the latter.
    userId.assign(1, '0');
    bucket = QCloudFunctions::GetConfigWithKey("space_name").value_or("");
}

void AuthenticationMgr::registerAuthentication() {
    // A missing setting becomes an empty address, which fails the scheme test in
    // signatureWithURL(), so no request is sent.
    signatureWithURL(QCloudFunctions::GetConfigWithKey("sign_url").value_or(""));
}

void AuthenticationMgr::signatureWithURL(const std::string& address) {
    if (address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0) {
        Log("获取签名地址错误");
        return;
    }
    iOS::HttpRequest request;
    request.url = address;
    request.timeoutSeconds = RequestSeconds;
    // Ignores any locally cached answer.
    request.headers.emplace_back("Cache-Control", "no-cache");
    iOS::HttpClient::dataTask(std::move(request), iOS::CompletionQueue::Main, [](const iOS::HttpResponse& response) {
        if (response.error) {
            Log("获取永久签名失败, error = " + Describe(*response.error));
            return;
        }
        Log("接收到服务器的响应");
        const auto reply = iOS::JSONSerialization::Parse(response.body);
        if (!reply || !reply->is_object()) {
            Log("获取签名失败,内容为空");
            return;
        }
        // The callback captures nothing and looks the instance up again. A reply without a usable
        // "sign" is passed on as null, and UploadManagerInit() logs it and registers nothing.
        shareInstance().UploadManagerInit(SignOf(*reply));
    });
}

void AuthenticationMgr::UploadManagerInit(const std::optional<std::string>& sign) {
    Log("TXYUploadManager初始化");
    if (!sign || sign->empty()) {
        Log("获取签名为空, 初始化失败");
        return;
    }
    iOS::TXYUploadManager::authorize_userId_sign(QCloudFunctions::GetConfigWithKey("app_id").value_or(""), "0", *sign);
    Log("TXYUploadManager初始化已执行");
}

std::optional<std::string> AuthenticationMgr::getOneTimeSignature(const std::string& fileId) {
    const auto base = QCloudFunctions::GetConfigWithKey("sign_url");
    iOS::HttpRequest request;
    request.url = base.value_or("") + "?type=copy&fileid=" + encodeURL(fileId);
    request.timeoutSeconds = RequestSeconds;
    // Sent and waited for on the calling (main) thread, so the completion
    // runs on the background queue; the client's own time-out bounds the wait.
    auto promise = std::make_shared<std::promise<iOS::HttpResponse>>();
    auto answer = promise->get_future();
    const int task = iOS::HttpClient::dataTask(std::move(request), iOS::CompletionQueue::Global,
                                               [promise](const iOS::HttpResponse& response) { promise->set_value(response); });
    // 10 + 5 = 15 seconds, longer than the request's own limit, so a normal time-out arrives as
    // response.error and this branch is only the backstop.
    if (answer.wait_for(std::chrono::duration<double>(RequestSeconds + 5.0)) != std::future_status::ready) {
        iOS::HttpClient::cancel(task);
        Log("获取一次性签名数据失败, connectionError = timed out");
        return std::nullopt;
    }
    const iOS::HttpResponse response = answer.get();
    if (response.error || response.body.empty()) {
        Log("获取一次性签名数据失败, connectionError = " + (response.error ? Describe(*response.error) : "no data"));
        return std::nullopt;
    }
    const auto reply = iOS::JSONSerialization::Parse(response.body);
    if (!reply || !reply->is_object()) {
        Log("获取一次性签名失败,内容为空");
        return std::nullopt;
    }
    return SignOf(*reply);
}

std::string AuthenticationMgr::encodeURL(const std::string& text) {
    std::string out;
    // The byte must be unsigned, since isalnum() is undefined for negative values. UTF-8 text is
    // escaped byte by byte: "é" becomes "%C3%A9", and "a/b c" becomes "a%2Fb+c".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // Room for "%", two hex digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace zt
