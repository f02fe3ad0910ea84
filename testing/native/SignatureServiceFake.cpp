#include "testing/native/SignatureServiceFake.h"

#include "platform/ios/JSONSerialization.h"

namespace zt::testing {

SignatureServiceFake::SignatureServiceFake() {
    server_.Handle("/sign", [this](const LoopbackHttpServer::Request& request) { return Serve(request); });
}

std::string SignatureServiceFake::SignUrl() const { return server_.Url("/sign"); }

LoopbackHttpServer::Reply SignatureServiceFake::Serve(const LoopbackHttpServer::Request& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    const bool oneTime = request.Param("type") == "copy";
    auto& script = oneTime ? oneTime_ : multiUse_;
    if (!script.empty()) {
        Reply reply = script.front();
        script.pop_front();
        return reply;
    }
    const std::string sign = oneTime ? OneTimeSign(request.Param("fileid")) : MultiUseSign(++multiUseCount_);
    return {200, iOS::JSONSerialization::WriteCompact(iOS::Value{{"sign", sign}})};
}

void SignatureServiceFake::ScriptMultiUse(Reply reply) {
    std::lock_guard lock(mutex_);
    multiUse_.push_back(std::move(reply));
}

void SignatureServiceFake::ScriptOneTime(Reply reply) {
    std::lock_guard lock(mutex_);
    oneTime_.push_back(std::move(reply));
}

std::vector<LoopbackHttpServer::Request> SignatureServiceFake::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace zt::testing
