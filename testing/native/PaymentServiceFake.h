#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "testing/LoopbackHttpServer.h"
#include "testing/native/NativeKeys.h"

namespace zt::testing {

// The payment service on the loopback HTTP server: the pre-order under
// "/pay/prepare" and the receipt verification under "/pay/verify". Bodies
// are read as the service reads them: pairs split at "&" and at the first
// "=", nothing decoded ("+" stays "+"). The model checks the pre-order's
// `sign` with the run's key pair (-21000 when it does not open to user
// name, partner id and game id), issues payment ids P1, P2, ... and
// accepts a verification ("1") whose payment id it issued and whose receipt
// is the one expected; a known id verified before answers -1472, anything
// else "0". Scripted replies (queued per route) come first.
//   PaymentServiceFake pay;
//   pay.ScriptPreOrderResult(-21026);
class PaymentServiceFake {
public:
    using Reply = LoopbackHttpServer::Reply;
    using Form = std::map<std::string, std::string>;
    struct Call {
        Form form;
        // The keys in the order sent.
        std::vector<std::string> keys;
        LoopbackHttpServer::Request request;
        // Pre-orders: what `sign` opened to, nothing when it did not open.
        std::optional<std::string> signText;
    };

    explicit PaymentServiceFake(const NativeKeys& keys = NativeKeys::ForRun());

    std::string PreOrderUrl() const;
    std::string NotifyUrl() const;
    LoopbackHttpServer& server() { return server_; }
    // The run's public key as the settings hold it: Base64 on one line.
    static std::string PublicKeySetting(const NativeKeys& keys = NativeKeys::ForRun());
    static Form ParseForm(const std::string& body, std::vector<std::string>* keys = nullptr);

    // The receipt (as sent, Base64) that a verification must carry.
    void ExpectReceipt(const std::string& base64);
    // The next pre-order answers this result (with the next payment id).
    void ScriptPreOrderResult(long long result);
    void ScriptPreOrder(Reply reply);
    // The next verification answers this code.
    void ScriptVerificationResult(long long code);
    void ScriptVerification(Reply reply);
    // Every verification once the script is used up (until Model()).
    void AlwaysVerification(Reply reply);
    void Model();
    // The model refuses this payment id ("0") from now on.
    void Refuse(const std::string& paymentId);
    static Reply Stall() {
        Reply reply;
        reply.silent = true;
        return reply;
    }
    static Reply ServerError() {
        Reply reply;
        reply.status = 500;
        reply.body = "failure";
        return reply;
    }

    std::vector<Call> PreOrders() const;
    // The verifications not taken yet, oldest first.
    std::vector<Call> Verifications() const;
    // Those, which the service then drops.
    std::vector<Call> TakeVerifications();
    // Off: neither the service nor its server keeps the requests (PreOrders
    // stays empty; verifications are kept until taken), for a service that
    // runs long. On by default.
    void SetRecordRequests(bool record);
    // Payment ids the model accepted at verification.
    std::set<std::string> Verified() const;

private:
    Reply PreOrder(const LoopbackHttpServer::Request& request);
    Reply Verify(const LoopbackHttpServer::Request& request);
    std::string NextId();

    const NativeKeys& keys_;
    mutable std::mutex mutex_;
    std::deque<Reply> preOrderScript_;
    std::deque<Reply> verifyScript_;
    std::optional<Reply> verifyAlways_;
    std::optional<std::string> receipt_;
    std::vector<Call> preOrders_;
    std::vector<Call> verifications_;
    bool recordPreOrders_ = true;
    std::set<std::string> issued_;
    std::set<std::string> verified_;
    std::set<std::string> refused_;
    int nextId_ = 0;
    LoopbackHttpServer server_;
};

}  // namespace zt::testing
