#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ios/JSONSerialization.h"
#include "testing/LoopbackHttpServer.h"

namespace zt::testing {

// The statistics service on the loopback HTTP server: uploads are posted to
// its base ("<base>" itself), parameter requests to "<base>getParameter".
// Bodies are decrypted with the run's tracking key (Base64, AES-128-CBC,
// PKCS#7 and then the zero bytes stripped) and kept parsed. Uploads are
// accepted ({"ok":"true"}) unless a test scripted the next replies.
//   StatisticsServiceFake fake;
//   BundleBuilder().Statistics(fake.BaseUrl(), StatisticsServiceFake::Key()).Write();
//   fake.Script(StatisticsServiceFake::Refuse());
class StatisticsServiceFake {
public:
    using Reply = LoopbackHttpServer::Reply;
    struct Upload {
        // Null when the body did not decrypt to JSON.
        std::optional<iOS::Value> body;
        LoopbackHttpServer::Request request;
    };

    StatisticsServiceFake();

    // The tracking key of this run: 16 random printable characters.
    static const std::string& Key();
    // Base64(AES(text)) undone: nothing when it does not decrypt.
    static std::optional<std::string> Decrypt(const std::string& body);

    // "http://127.0.0.1:<port>/stat/"
    std::string BaseUrl() const;
    LoopbackHttpServer& server() { return server_; }

    static Reply Accept() { return {200, R"({"ok":"true"})"}; }
    static Reply Refuse() { return {200, R"({"ok":"false"})"}; }
    static Reply NotJson() { return {200, "<html>busy</html>"}; }
    static Reply ServerError() { return {500, "failure"}; }
    static Reply Stall() { return {200, "", 0.0, true}; }

    // The next upload replies (queued; then the standing reply).
    void Script(Reply reply);
    // The reply of every upload once the script is used up.
    void Always(Reply reply);
    // The parameter reply (by default {"ok":"true","logoutSendMethod":0}).
    void Parameters(Reply reply);

    // The uploads not taken yet, oldest first.
    std::vector<Upload> Uploads() const;
    // Those, which the service then drops.
    std::vector<Upload> TakeUploads();
    // Decrypted bodies of the parameter requests.
    std::vector<std::optional<iOS::Value>> ParameterRequests() const;
    // Off: neither the service nor its server keeps the requests
    // (ParameterRequests stays empty; uploads are kept until taken), for a
    // service that runs long. On by default.
    void SetRecordRequests(bool record);

private:
    mutable std::mutex mutex_;
    std::deque<Reply> script_;
    Reply standing_ = Accept();
    Reply parameters_{200, R"({"ok":"true","logoutSendMethod":0})"};
    std::vector<Upload> uploads_;
    std::vector<std::optional<iOS::Value>> parameterRequests_;
    bool recordParameterRequests_ = true;
    LoopbackHttpServer server_;
};

}  // namespace zt::testing
