#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ios/JSONSerialization.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/native/NativeKeys.h"

namespace zt::testing {

// The account service on the loopback HTTP server, under "<base>/account/":
// every request path of the account client, answered from a small model
// (accounts with clear passwords after decrypting the wire values, guests per
// device, readable SMS codes) unless a test scripted the next replies of a
// route (result codes, statuses, bodies that are no JSON, stalls, resets).
// It also stands for the SDK service's install report ("activationSdkIos",
// its query read as the client writes it, answered "ok") and the notice page
// ("getnotice?id=").
//   AccountServiceFake fake;
//   BundleBuilder().AccountService(fake.BaseUrl()).Write();
//   fake.AddAccount("player01", "secret1");
//   fake.ScriptResultCode("userLogin", -1402);
class AccountServiceFake {
public:
    struct Account {
        std::string password;
        bool formal = true;
        std::string phone;
        std::string idCode;
        std::string userMAC;
        // The legal name recorded with the identity number.
        std::string realName;
    };
    // What the SMS codes are issued for; a code serves only its purpose.
    static constexpr const char* RegisterCode = "register";
    static constexpr const char* BindCode = "bind";
    static constexpr const char* ResetCode = "reset";
    static constexpr const char* IdentityCode = "identity";
    // One "postClientLog" post: the body as received and the record it carries
    // (the "data" field read as the client writes it: Base64 not percent-decoded).
    struct CrashLog {
        std::string body;
        std::optional<iOS::Value> record;
    };
    struct Call {
        std::string path;  // the route, without the base
        std::map<std::string, std::string> form;
        LoopbackHttpServer::Request request;
    };
    using Reply = LoopbackHttpServer::Reply;

    explicit AccountServiceFake(const NativeKeys& keys = NativeKeys::ForRun());
    ~AccountServiceFake();

    // "http://127.0.0.1:<port>/account/"
    std::string BaseUrl() const;
    LoopbackHttpServer& server() { return server_; }

    void AddAccount(const std::string& name, const std::string& password, bool formal = true,
                    const std::string& phone = "");
    std::optional<Account> FindAccount(const std::string& name) const;
    // The last code issued for a phone number or an account name.
    std::string SmsCode(const std::string& phoneOrAccount) const;
    // The last code issued for that purpose.
    std::string SmsCode(const std::string& purpose, const std::string& phoneOrAccount) const;
    // Every crash log posted, oldest first ("postClientLog" answers "ok" unless scripted).
    std::vector<CrashLog> CrashLogs() const;

    // The next reply of the route (queued; the model answers once the queue is empty).
    void Script(const std::string& route, Reply reply);
    void ScriptResultCode(const std::string& route, long long code, iOS::Value extra = iOS::Value::object());
    // Every reply of the route from now on.
    void Always(const std::string& route, Reply reply);

    // Whether `token` is the last sign-in token issued to `account`.
    bool TokenValid(const std::string& account, const std::string& token) const;

    std::vector<Call> Calls(const std::string& route = "") const;
    // Off: neither the service nor its server keeps the calls (Calls and
    // CrashLogs stay empty), for a service that runs long with nobody
    // reading them. On by default.
    void SetRecordRequests(bool record);
    std::optional<Call> LastCall(const std::string& route) const;
    // The clear text of a wire value (Base64 twice, then the private key).
    std::optional<std::string> DecryptEnc(const std::string& text) const { return keys_.DecryptWireValue(text); }

    static std::map<std::string, std::string> ParseForm(const std::string& body);
    static std::vector<std::string> Routes();

private:
    Reply Handle(const std::string& route, const LoopbackHttpServer::Request& request);
    iOS::Value Model(const std::string& route, const std::map<std::string, std::string>& form);
    std::string Issue(const std::string& purpose, const std::string& to);
    // Whether `code` is the live code of the purpose for `to`.
    bool Accepts(const std::string& purpose, const std::string& to, const std::string& code) const;

    const NativeKeys& keys_;
    LoopbackHttpServer server_;
    mutable std::mutex mutex_;
    std::map<std::string, Account> accounts_;
    std::map<std::string, std::string> codes_;  // "purpose|to" -> code
    std::map<std::string, std::string> lastCodes_;
    std::map<std::string, std::deque<Reply>> scripted_;
    std::map<std::string, Reply> always_;
    std::vector<Call> calls_;
    bool recordCalls_ = true;
    int guests_ = 0;
    int tokens_ = 0;
    std::map<std::string, std::string> tokenOf_;
    int issued_ = 0;
};

}  // namespace zt::testing
