#pragma once

#include <string>

#include "core/Singleton.h"

namespace zt {

class ConfUserComment;

// Gift codes: one HTTP GET per code to the publisher's code service (the
// channel's `ActivationCodeURL`), carrying the account, game id, gateway id
// and code; the service's number is shown as a return code, and a success
// (1) asks the game server for the mail list, where the rewards arrive.
//   Singleton<ExchangeCodeMgr>::GetInstance()->SendExchangeCode(input->value());
class ExchangeCodeMgr : public Singleton<ExchangeCodeMgr> {
public:
    static constexpr const char* ConfigName = "ConfUserComment";
    // The channel whose row names the code service.
    static constexpr const char* ChannelId = "zt";
    // {0} base address, {1} account, {2} game id, {3} gateway id, {4} code.
    static constexpr const char* RequestFormat = "{0}?account={1}&game_id={2}&gateway_id={3}&code={4}";
    static constexpr int RequestTimeoutMs = 5000;
    static constexpr int Retries = 1;
    static constexpr int SuccessAnswer = 1;
    static constexpr int SuccessCode = 52500;
    // A failed answer's body is logged no longer than this.
    static constexpr std::size_t LoggedBodyLimit = 200;

    void OnInit() override;

    std::string GetDefaultActivationCodeURL();
    // Trims the code; an empty one is not sent.
    void SendExchangeCode(const std::string& code);
    // False when nothing was sent: no configured address, or a request to
    // the service still loading.
    bool SendRequire(const std::string& code);
    std::string CreateActivationRequestURL(const std::string& code);
    void OnActivationResult(const std::string& text, bool success);

private:
    const ConfUserComment* config_ = nullptr;
};

}  // namespace zt
