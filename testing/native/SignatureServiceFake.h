#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "testing/LoopbackHttpServer.h"

namespace zt::testing {

// The portrait signature service on the loopback HTTP server, at
// "<server>/sign": a GET of the bare address answers the multi-use
// signature {"sign":"multi-<n>"} (n counts those requests from 1), a GET
// with "?type=copy&fileid=<id>" the one-time signature {"sign":"once-<id>"}.
// Each kind answers so unless a test scripted its next replies.
//   SignatureServiceFake signs;
//   ... "sign_url=" + signs.SignUrl() ...
//   signs.ScriptOneTime(SignatureServiceFake::Stall());
class SignatureServiceFake {
public:
    using Reply = LoopbackHttpServer::Reply;

    SignatureServiceFake();

    // "http://127.0.0.1:<port>/sign"
    std::string SignUrl() const;
    LoopbackHttpServer& server() { return server_; }

    static std::string MultiUseSign(int n) { return "multi-" + std::to_string(n); }
    static std::string OneTimeSign(const std::string& fileId) { return "once-" + fileId; }

    static Reply ServerError() { return {500, "failure"}; }
    static Reply NotJson() { return {200, "<html>busy</html>"}; }
    static Reply JsonList() { return {200, R"(["sign"])"}; }
    static Reply NoSign() { return {200, R"({"code":0})"}; }
    static Reply NumberSign() { return {200, R"({"sign":17})"}; }
    static Reply Stall() { return {200, "", 0.0, true}; }

    void ScriptMultiUse(Reply reply);
    void ScriptOneTime(Reply reply);

    // Every request, in order of arrival.
    std::vector<LoopbackHttpServer::Request> Requests() const;

private:
    Reply Serve(const LoopbackHttpServer::Request& request);

    mutable std::mutex mutex_;
    std::deque<Reply> multiUse_;
    std::deque<Reply> oneTime_;
    int multiUseCount_ = 0;
    std::vector<LoopbackHttpServer::Request> requests_;
    LoopbackHttpServer server_;
};

}  // namespace zt::testing
