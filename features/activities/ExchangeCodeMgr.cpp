/*
 * Redeems gift codes over HTTP. SendExchangeCode trims the input, then SendRequire checks that the
 * channel's configuration row gives an address, builds the query string and starts the GET.
 * OnActivationResult later reads the body as a number, shows the matching message and, on success,
 * asks for the mail list. The configuration pointer is the only state kept between these steps.
 */
#include "features/activities/ExchangeCodeMgr.h"

#include "config/ConfBubbleTalk.h"
#include "config/ConfStoryConfig.h"
#include "config/XmlConfigManager.h"
#include "features/social/MailMsgHandler.h"
#include "login/flow/LoginManager.h"
#include "login/service/ServiceManager.h"
#include "net/HttpAccessorManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/WWW.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

namespace {
std::string Trim(const std::string& text) {
    static constexpr const char* blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    // The second search cannot fail, since a non-blank character was found. For " AB " first is 1
    // and the last is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
}  // namespace

void ExchangeCodeMgr::OnInit() {
    config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfUserComment>(ConfigName, "ExchangeCodeMgr");
}

std::string ExchangeCodeMgr::GetDefaultActivationCodeURL() {
    // Loads again if the earlier load failed or never ran; a configuration that is still missing
    // then reads as an empty address.
    if (!config_) OnInit();
    if (!config_) return {};
    for (const Comment& row : config_->user_comment_list())
        if (row.chid() == ChannelId) return row.activationcodeurl();
    return {};
}

void ExchangeCodeMgr::SendExchangeCode(const std::string& code) {
    const std::string trimmed = Trim(code);
    if (trimmed.empty()) return;
    SendRequire(trimmed);
}

bool ExchangeCodeMgr::SendRequire(const std::string& code) {
    // Without an address the account would go wherever the bare format text points.
    if (GetDefaultActivationCodeURL().empty()) {
        engine::Debug::LogWarning("ExchangeCodeMgr: no gift-code service is configured; the code is not sent");
        return false;
    }
    return HttpAccessorManager::GetInstance()->StartRequestGet(
        CreateActivationRequestURL(code), ZT_DELEGATE(this, &ExchangeCodeMgr::OnActivationResult), RequestTimeoutMs,
        Retries);
}

std::string ExchangeCodeMgr::CreateActivationRequestURL(const std::string& code) {
    const ServiceManager* services = ServiceManager::instance();
    // The base address goes in as it stands because its own punctuation must survive. Account,
    // game id and code are escaped so that a character such as & cannot start a new parameter.
    return runtime::Format(RequestFormat, GetDefaultActivationCodeURL(),
                           engine::WWW::EscapeURL(SingletonBase<LoginManager>::GetInstance()->UserAccount),
                           engine::WWW::EscapeURL(ServiceManager::TrueGameId()), services->ActiveGatewayID(),
                           engine::WWW::EscapeURL(code));
}

void ExchangeCodeMgr::OnActivationResult(const std::string& text, bool success) {
    std::int32_t answer = 0;
    // The body alone decides: success only picks the word in the log, so a number is handled
    // whatever the flag says.
    if (!runtime::Int32::TryParse(text, answer)) {
        // The body is the service's (or the transport's) text; the address
        // and the account it carries are never logged.
        engine::Debug::LogWarning(std::string("ExchangeCodeMgr: the gift-code service ") +
                                  (success ? "answered" : "failed") + " without a number: " +
                                  text.substr(0, LoggedBodyLimit));
        return;
    }
    MsgCodeManager* codes = SingleBase<MsgCodeManager>::GetInstance();
    if (answer == SuccessAnswer) {
        codes->ParseMsg(SuccessCode);
        MailMsgHandler::MailQueryListRequest();
        return;
    }
    codes->ParseMsg(answer);
}

}  // namespace zt
