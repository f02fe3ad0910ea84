#include "testing/native/PaymentServiceFake.h"

#include <utility>

#include "platform/ios/Base64.h"
#include "platform/ios/JSONSerialization.h"

namespace zt::testing {

namespace {

// The next scripted reply of a route, taken off its queue.
std::optional<PaymentServiceFake::Reply> Next(std::deque<PaymentServiceFake::Reply>& script) {
    if (script.empty()) return std::nullopt;
    auto reply = script.front();
    script.pop_front();
    return reply;
}

std::string PreOrderBody(long long result, const std::string& paymentId) {
    return iOS::JSONSerialization::WriteCompact(iOS::Value{{"result", result}, {"payMentId", paymentId}});
}

}  // namespace

PaymentServiceFake::PaymentServiceFake(const NativeKeys& keys) : keys_(keys) {
    server_.Handle("/pay/prepare", [this](const LoopbackHttpServer::Request& request) { return PreOrder(request); });
    server_.Handle("/pay/verify", [this](const LoopbackHttpServer::Request& request) { return Verify(request); });
}

std::string PaymentServiceFake::PreOrderUrl() const { return server_.Url("/pay/prepare"); }
std::string PaymentServiceFake::NotifyUrl() const { return server_.Url("/pay/verify"); }

std::string PaymentServiceFake::PublicKeySetting(const NativeKeys& keys) {
    std::string text;
    bool inBody = false;
    std::size_t start = 0;
    const auto& pem = keys.publicKeyPem;
    while (start < pem.size()) {
        auto end = pem.find('\n', start);
        if (end == std::string::npos) end = pem.size();
        std::string line = pem.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("-----", 0) == 0) inBody = !inBody;
        else if (inBody) text += line;
        start = end + 1;
    }
    return text;
}

PaymentServiceFake::Form PaymentServiceFake::ParseForm(const std::string& body, std::vector<std::string>* keys) {
    Form form;
    std::size_t start = 0;
    while (start <= body.size()) {
        auto end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string pair = body.substr(start, end - start);
        auto equals = pair.find('=');
        std::string key = pair.substr(0, equals);
        if (!pair.empty()) {
            form[key] = equals == std::string::npos ? std::string() : pair.substr(equals + 1);
            if (keys) keys->push_back(key);
        }
        start = end + 1;
    }
    return form;
}

std::string PaymentServiceFake::NextId() { return std::string("P").append(std::to_string(++nextId_)); }

PaymentServiceFake::Reply PaymentServiceFake::PreOrder(const LoopbackHttpServer::Request& request) {
    Call call;
    call.request = request;
    call.form = ParseForm(request.body, &call.keys);
    if (auto sealed = iOS::Base64::Decode(call.form["sign"])) call.signText = keys_.Decrypt(*sealed);
    std::lock_guard lock(mutex_);
    if (recordPreOrders_) preOrders_.push_back(call);
    if (auto reply = Next(preOrderScript_)) return *reply;
    if (call.signText != call.form["userName"] + call.form["cpId"] + call.form["gameId"])
        return {200, PreOrderBody(-21000, "")};
    std::string id = NextId();
    issued_.insert(id);
    return {200, PreOrderBody(1, id)};
}

PaymentServiceFake::Reply PaymentServiceFake::Verify(const LoopbackHttpServer::Request& request) {
    Call call;
    call.request = request;
    call.form = ParseForm(request.body, &call.keys);
    std::lock_guard lock(mutex_);
    verifications_.push_back(call);
    if (auto reply = Next(verifyScript_)) return *reply;
    if (verifyAlways_) return *verifyAlways_;
    const std::string& id = call.form["payMentId"];
    if (!issued_.count(id) || refused_.count(id)) return {200, "0"};
    if (verified_.count(id)) return {200, "-1472"};
    const std::string& receipt = call.form["transactionReceipt"];
    if (receipt.empty() || (receipt_ && receipt != *receipt_)) return {200, "0"};
    verified_.insert(id);
    return {200, "1"};
}

void PaymentServiceFake::ExpectReceipt(const std::string& base64) {
    std::lock_guard lock(mutex_);
    receipt_ = base64;
}

void PaymentServiceFake::ScriptPreOrderResult(long long result) {
    std::lock_guard lock(mutex_);
    std::string id = NextId();
    issued_.insert(id);
    preOrderScript_.push_back({200, PreOrderBody(result, id)});
}

void PaymentServiceFake::ScriptPreOrder(Reply reply) {
    std::lock_guard lock(mutex_);
    preOrderScript_.push_back(std::move(reply));
}

void PaymentServiceFake::ScriptVerificationResult(long long code) { ScriptVerification({200, std::to_string(code)}); }

void PaymentServiceFake::ScriptVerification(Reply reply) {
    std::lock_guard lock(mutex_);
    verifyScript_.push_back(std::move(reply));
}

void PaymentServiceFake::AlwaysVerification(Reply reply) {
    std::lock_guard lock(mutex_);
    verifyAlways_ = std::move(reply);
}

void PaymentServiceFake::Model() {
    std::lock_guard lock(mutex_);
    verifyAlways_.reset();
    verifyScript_.clear();
}

void PaymentServiceFake::Refuse(const std::string& paymentId) {
    std::lock_guard lock(mutex_);
    refused_.insert(paymentId);
}

std::vector<PaymentServiceFake::Call> PaymentServiceFake::PreOrders() const {
    std::lock_guard lock(mutex_);
    return preOrders_;
}

std::vector<PaymentServiceFake::Call> PaymentServiceFake::Verifications() const {
    std::lock_guard lock(mutex_);
    return verifications_;
}

std::vector<PaymentServiceFake::Call> PaymentServiceFake::TakeVerifications() {
    std::lock_guard lock(mutex_);
    return std::exchange(verifications_, {});
}

void PaymentServiceFake::SetRecordRequests(bool record) {
    server_.SetRecordRequests(record);
    std::lock_guard lock(mutex_);
    recordPreOrders_ = record;
}

std::set<std::string> PaymentServiceFake::Verified() const {
    std::lock_guard lock(mutex_);
    return verified_;
}

}  // namespace zt::testing
