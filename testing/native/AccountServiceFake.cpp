#include "testing/native/AccountServiceFake.h"

#include <algorithm>
#include <cctype>

#include "platform/ios/Base64.h"

namespace zt::testing {

namespace {

constexpr const char* Prefix = "/account/";

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Unescape(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            result += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            result += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

iOS::Value Code(long long code) { return iOS::Value{{"resultCode", code}}; }

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The install report's query as the client writes it: "data=<encoded JSON>",
// a second "?", then "name=value&" pairs; only percent escapes are decoded.
std::map<std::string, std::string> ActivationForm(const std::string& query) {
    std::map<std::string, std::string> form;
    std::size_t mark = query.find('?');
    std::string data = query.substr(0, mark);
    if (data.rfind("data=", 0) == 0) form["data"] = LoopbackHttpServer::Unescape(data.substr(5));
    if (mark == std::string::npos) return form;
    std::size_t start = mark + 1;
    while (start < query.size()) {
        std::size_t end = query.find('&', start);
        std::string pair = query.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::size_t equals = pair.find('=');
        if (!pair.empty())
            form[pair.substr(0, equals)] =
                equals == std::string::npos ? "" : LoopbackHttpServer::Unescape(pair.substr(equals + 1));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return form;
}

}  // namespace

std::vector<std::string> AccountServiceFake::Routes() {
    return {"userLogin", "userRegister", "bindPassportWithOutCheckPW", "sendMsgForUserReg", "userRegForPhone",
            "bindUserSendMessage", "bindPhoneForUser", "sendMsgForModifyUserPwd", "validatMsgCode",
            "phoneModifyUserPWD", "directModifyUserPWD", "regRandomLogin", "getPassportByMac",
            "sendMsgForPerfectIDCard", "randomUser", "getGameInfo", "postClientLog", "activationSdkIos",
            "getInfoByMac", "isBindPhoneNum", "checkUserIsModifyIDINFOS", "modifyIdInfosWithBindPhoneCheck",
            "getSDKConfig", "getnotice"};
}

AccountServiceFake::AccountServiceFake(const NativeKeys& keys) : keys_(keys) {
    for (const auto& route : Routes())
        server_.Handle(Prefix + route,
                       [this, route](const LoopbackHttpServer::Request& request) { return Handle(route, request); });
}

AccountServiceFake::~AccountServiceFake() { server_.Stop(); }

bool AccountServiceFake::TokenValid(const std::string& account, const std::string& token) const {
    std::lock_guard lock(mutex_);
    auto it = tokenOf_.find(account);
    return it != tokenOf_.end() && !token.empty() && it->second == token;
}

std::string AccountServiceFake::BaseUrl() const { return server_.Url(Prefix); }

std::map<std::string, std::string> AccountServiceFake::ParseForm(const std::string& body) {
    std::map<std::string, std::string> form;
    std::size_t start = 0;
    while (start <= body.size() && !body.empty()) {
        std::size_t end = body.find('&', start);
        std::string pair = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::size_t equals = pair.find('=');
        form[Unescape(pair.substr(0, equals))] = equals == std::string::npos ? "" : Unescape(pair.substr(equals + 1));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return form;
}

void AccountServiceFake::AddAccount(const std::string& name, const std::string& password, bool formal,
                                    const std::string& phone) {
    std::lock_guard lock(mutex_);
    accounts_[name] = Account{password, formal, phone, "", ""};
}

std::optional<AccountServiceFake::Account> AccountServiceFake::FindAccount(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = accounts_.find(name);
    if (it == accounts_.end()) return std::nullopt;
    return it->second;
}

std::string AccountServiceFake::SmsCode(const std::string& to) const {
    std::lock_guard lock(mutex_);
    auto it = lastCodes_.find(to);
    return it == lastCodes_.end() ? "" : it->second;
}

std::string AccountServiceFake::SmsCode(const std::string& purpose, const std::string& to) const {
    std::lock_guard lock(mutex_);
    auto it = codes_.find(purpose + "|" + to);
    return it == codes_.end() ? "" : it->second;
}

std::vector<AccountServiceFake::CrashLog> AccountServiceFake::CrashLogs() const {
    std::vector<CrashLog> logs;
    for (const auto& call : Calls("postClientLog")) {
        CrashLog log{call.request.body, std::nullopt};
        const std::string& body = call.request.body;
        if (body.rfind("data=", 0) == 0 && body.size() > 5 && body.back() == '&')
            if (auto json = iOS::Base64::Decode(std::string_view(body).substr(5, body.size() - 6)))
                log.record = iOS::JSONSerialization::Parse(*json);
        logs.push_back(std::move(log));
    }
    return logs;
}

void AccountServiceFake::Script(const std::string& route, Reply reply) {
    std::lock_guard lock(mutex_);
    scripted_[route].push_back(std::move(reply));
}

void AccountServiceFake::ScriptResultCode(const std::string& route, long long code, iOS::Value extra) {
    extra["resultCode"] = code;
    Script(route, Reply{200, extra.dump()});
}

void AccountServiceFake::Always(const std::string& route, Reply reply) {
    std::lock_guard lock(mutex_);
    always_[route] = std::move(reply);
}

std::vector<AccountServiceFake::Call> AccountServiceFake::Calls(const std::string& route) const {
    std::lock_guard lock(mutex_);
    std::vector<Call> result;
    for (const auto& call : calls_)
        if (route.empty() || call.path == route) result.push_back(call);
    return result;
}

void AccountServiceFake::SetRecordRequests(bool record) {
    server_.SetRecordRequests(record);
    std::lock_guard lock(mutex_);
    recordCalls_ = record;
}

std::optional<AccountServiceFake::Call> AccountServiceFake::LastCall(const std::string& route) const {
    auto calls = Calls(route);
    if (calls.empty()) return std::nullopt;
    return calls.back();
}

std::string AccountServiceFake::Issue(const std::string& purpose, const std::string& to) {
    std::string code = std::to_string(100000 + (++issued_ * 7919) % 900000);
    codes_[purpose + "|" + to] = code;
    lastCodes_[to] = code;
    return code;
}

bool AccountServiceFake::Accepts(const std::string& purpose, const std::string& to, const std::string& code) const {
    auto it = codes_.find(purpose + "|" + to);
    return it != codes_.end() && !code.empty() && it->second == code;
}

AccountServiceFake::Reply AccountServiceFake::Handle(const std::string& route, const LoopbackHttpServer::Request& request) {
    // A GET carries its values in the query, a POST in its form body.
    auto form = route == "activationSdkIos" ? ActivationForm(request.query)
                                            : ParseForm(request.method == "GET" ? request.query : request.body);
    std::lock_guard lock(mutex_);
    if (recordCalls_) calls_.push_back({route, form, request});
    if (auto it = scripted_.find(route); it != scripted_.end() && !it->second.empty()) {
        Reply reply = it->second.front();
        it->second.pop_front();
        return reply;
    }
    if (auto it = always_.find(route); it != always_.end()) return it->second;
    if (route == "postClientLog") return Reply{200, "ok"};
    if (route == "activationSdkIos") return Reply{200, "ok"};
    if (route == "getnotice") return Reply{200, "<html><body><p>Notice of game " + form["id"] + "</p></body></html>"};
    return Reply{200, Model(route, form).dump()};
}

iOS::Value AccountServiceFake::Model(const std::string& route, const std::map<std::string, std::string>& form) {
    auto field = [&](const char* name) {
        auto it = form.find(name);
        return it == form.end() ? std::string() : it->second;
    };
    auto clear = [&](const char* name) { return keys_.DecryptWireValue(field(name)); };
    auto account = accounts_.find(field("passportName"));
    bool known = account != accounts_.end();

    if (route == "userLogin") {
        // A name registered as typed signs in with the lower-case name the client saved.
        if (!known)
            account = std::find_if(accounts_.begin(), accounts_.end(), [&](const auto& entry) {
                return Lower(entry.first) == Lower(field("passportName"));
            });
        if (account == accounts_.end()) return Code(-1406);
        auto password = clear("password");
        if (!password || *password != account->second.password) return Code(-1402);
        std::string token = "T" + std::to_string(++tokens_);
        tokenOf_[account->first] = token;
        return iOS::Value{{"resultCode", 1}, {"token", token}};
    }
    if (route == "userRegister") {
        if (known) return Code(-1407);
        auto password = clear("password");
        if (!password) return Code(-100);
        accounts_[field("passportName")] = Account{*password, true, "", "", field("userMAC")};
        return Code(1);
    }
    if (route == "regRandomLogin") {
        std::string name = "guest" + std::to_string(++guests_);
        accounts_[name] = Account{name, false, "", "", field("userMAC")};
        return iOS::Value{{"resultCode", 1}, {"passport", name}};
    }
    if (route == "bindPassportWithOutCheckPW") {
        if (accounts_.count(field("newPassportName"))) return Code(-1407);
        auto password = clear("newPassword");
        auto mac = clear("userMAC");
        if (!known || account->second.formal || !password || !mac) return Code(-1202);
        accounts_.erase(account);
        accounts_[field("newPassportName")] = Account{*password, true, "", "", *mac};
        return Code(1);
    }
    if (route == "sendMsgForUserReg") {
        if (accounts_.count(field("phoneNum"))) return Code(-1407);
        Issue(RegisterCode, field("phoneNum"));
        return Code(1);
    }
    if (route == "userRegForPhone") {
        std::string phone = field("passportName");
        if (accounts_.count(phone)) return Code(-1407);
        auto password = clear("password");
        if (!Accepts(RegisterCode, phone, field("validate")) || !password) return Code(-1303);
        accounts_[phone] = Account{*password, true, phone, "", field("userMAC")};
        return Code(1);
    }
    if (route == "bindUserSendMessage") {
        if (!known) return Code(-1406);
        if (!account->second.phone.empty()) return Code(-1304);
        Issue(BindCode, field("phoneNum"));
        return Code(1);
    }
    if (route == "bindPhoneForUser") {
        if (!known) return Code(-1406);
        std::string phone = field("phoneNum");
        if (!Accepts(BindCode, phone, field("valiCode"))) return Code(-1303);
        account->second.phone = phone;
        return Code(1);
    }
    if (route == "isBindPhoneNum") {
        if (known && !account->second.phone.empty())
            return iOS::Value{{"resultCode", -1304}, {"phoneNum", account->second.phone}};
        return Code(-1307);
    }
    if (route == "sendMsgForModifyUserPwd") {
        if (!known) return Code(-1406);
        Issue(ResetCode, field("passportName"));
        return Code(1);
    }
    if (route == "validatMsgCode") return Code(Accepts(ResetCode, field("passportName"), field("msgCode")) ? 1 : -1303);
    if (route == "phoneModifyUserPWD") {
        auto password = clear("newPW");
        if (!known || !Accepts(ResetCode, field("passportName"), field("phoneValiCode")) || !password) return Code(-1303);
        account->second.password = *password;
        return Code(104);
    }
    if (route == "directModifyUserPWD") {
        auto original = clear("originalPW");
        auto password = clear("newPW");
        if (!known || !original || *original != account->second.password || !password) return Code(-1402);
        account->second.password = *password;
        return Code(104);
    }
    if (route == "getPassportByMac") {
        iOS::Value list = iOS::Value::array();
        for (const auto& [name, entry] : accounts_)
            if (entry.userMAC == field("userMAC"))
                list.push_back({{"passportName", name}, {"state", entry.phone.empty() ? 0 : 1}, {"type", entry.formal ? 1 : 0}});
        return iOS::Value{{"resultCode", 1}, {"passport", list}};
    }
    if (route == "sendMsgForPerfectIDCard") {
        if (!known || account->second.phone.empty()) return Code(-1307);
        Issue(IdentityCode, field("passportName"));
        return Code(1);
    }
    if (route == "checkUserIsModifyIDINFOS") {
        if (known && !account->second.idCode.empty())
            return iOS::Value{{"resultCode", -1417}, {"idCode", account->second.idCode}};
        return Code(1);
    }
    if (route == "modifyIdInfosWithBindPhoneCheck") {
        if (!known) return Code(-1406);
        if (!account->second.idCode.empty()) return Code(-1417);
        // The code sent to the bound phone for this, or the one that has just bound the phone.
        std::string code = field("msgCode");
        bool accepted = Accepts(IdentityCode, account->first, code) ||
                        (!account->second.phone.empty() && Accepts(BindCode, account->second.phone, code));
        if (!accepted) return Code(-1303);
        account->second.idCode = field("idCode");
        account->second.realName = field("realName");
        return Code(1);
    }
    if (route == "getSDKConfig") return iOS::Value{{"result", 1}, {"info", iOS::Value::array()}};
    return Code(1);
}

}  // namespace zt::testing
