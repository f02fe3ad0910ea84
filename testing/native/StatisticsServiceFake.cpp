#include "testing/native/StatisticsServiceFake.h"

#include <random>
#include <utility>

#include "platform/ios/Base64.h"
#include "platform/ios/Crypto.h"

namespace zt::testing {

const std::string& StatisticsServiceFake::Key() {
    static const std::string key = [] {
        std::random_device device;
        std::string text;
        for (int i = 0; i < 16; ++i) text += static_cast<char>('!' + device() % 94);
        // "#" would start a comment line of the settings file.
        for (char& c : text)
            if (c == '#' || c == '=') c = 'k';
        return text;
    }();
    return key;
}

std::optional<std::string> StatisticsServiceFake::Decrypt(const std::string& body) {
    auto bytes = iOS::Base64::Decode(body);
    if (!bytes) return std::nullopt;
    auto plain = iOS::Crypto::Aes128Cbc(iOS::Crypto::Operation::Decrypt, Key(), Key(), *bytes);
    if (!plain) return std::nullopt;
    while (!plain->empty() && plain->back() == '\0') plain->pop_back();
    return plain;
}

namespace {
std::optional<iOS::Value> Parsed(const std::string& body) {
    auto plain = StatisticsServiceFake::Decrypt(body);
    return plain ? iOS::JSONSerialization::Parse(*plain) : std::nullopt;
}
}  // namespace

StatisticsServiceFake::StatisticsServiceFake() {
    server_.Handle("/stat/", [this](const LoopbackHttpServer::Request& request) {
        std::lock_guard lock(mutex_);
        uploads_.push_back({Parsed(request.body), request});
        if (script_.empty()) return standing_;
        Reply reply = script_.front();
        script_.pop_front();
        return reply;
    });
    server_.Handle("/stat/getParameter", [this](const LoopbackHttpServer::Request& request) {
        std::lock_guard lock(mutex_);
        if (recordParameterRequests_) parameterRequests_.push_back(Parsed(request.body));
        return parameters_;
    });
}

std::string StatisticsServiceFake::BaseUrl() const { return server_.Url("/stat/"); }

void StatisticsServiceFake::Script(Reply reply) {
    std::lock_guard lock(mutex_);
    script_.push_back(std::move(reply));
}

void StatisticsServiceFake::Always(Reply reply) {
    std::lock_guard lock(mutex_);
    standing_ = std::move(reply);
}

void StatisticsServiceFake::Parameters(Reply reply) {
    std::lock_guard lock(mutex_);
    parameters_ = std::move(reply);
}

std::vector<StatisticsServiceFake::Upload> StatisticsServiceFake::Uploads() const {
    std::lock_guard lock(mutex_);
    return uploads_;
}

std::vector<StatisticsServiceFake::Upload> StatisticsServiceFake::TakeUploads() {
    std::lock_guard lock(mutex_);
    return std::exchange(uploads_, {});
}

std::vector<std::optional<iOS::Value>> StatisticsServiceFake::ParameterRequests() const {
    std::lock_guard lock(mutex_);
    return parameterRequests_;
}

void StatisticsServiceFake::SetRecordRequests(bool record) {
    server_.SetRecordRequests(record);
    std::lock_guard lock(mutex_);
    recordParameterRequests_ = record;
}

}  // namespace zt::testing
