#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ios/JSONSerialization.h"

namespace zt {

struct RvPlatformDelegate;

// The receiver of every answer of the account SDK (the SDK aggregator).
// Each slot is optional: an empty one is skipped without a word.
struct RvSDKDelegate {
    std::function<void(const std::string& result)> RvinitSuccessWithResult;
    std::function<void()> RvinitFalied;
    // Null when the sign-in had no complete account.
    std::function<void(const std::optional<std::string>& result)> RvloginSuccessWithResult;
    std::function<void(const std::optional<std::string>& result)> RvloginFailedWithResult;
    std::function<void(const std::optional<std::string>& result)> RvswitchAccountWithResult;
    std::function<void()> RvLoginCancel;
    std::function<void(const std::string& result)> RvlogoutSuccessWithResult;
};

// The only entry into the account client: init, sign-in and out, the game's
// role facts and the two account queries. Every answer goes back through the
// delegate as a JSON text. It is also the login-state object's delegate and
// turns its events into delegate answers.
class RvSDK {
public:
    static constexpr const char* VersionCode = "2.0.1.13";

    static RvSDK& defaultSDK();

    // YES: the account service's online bases; NO: the test bases. Set before init.
    void setIsOnline(bool online) { isOnline_ = online; }
    bool isOnline() const { return isOnline_; }
    const std::shared_ptr<RvSDKDelegate>& delegate() const { return delegate_; }

    void RvSDKInitWithGameId_withDelegate(const std::optional<std::string>& gameId,
                                          std::shared_ptr<RvSDKDelegate> delegate);
    void RvSDKLoginWithExt(const std::string& ext);
    void RvSDKLogout();
    void RvSDKEnterGameWithParams(const std::string& params);
    void RvSDKUpdateLevel(const std::string& params);
    void RvSDKUserCenterWithParams(const std::string& params);
    void RvBindAccount();
    void runCertificationView();
    bool RvIsFormalUser() const;
    bool RvHasCertification() const;
    void rvDeviceActivation();

    // The game's JSON text parsed, or nothing (logged without its secrets).
    static std::optional<iOS::Value> jsonToDictionary(const std::string& text);
    static std::optional<std::string> toJSONData(const iOS::Value& value);
    static std::string getInitresultWithResult(const std::optional<std::string>& ignored = std::nullopt);

    // The texts of a sign-in, {"userId":"…", "token":"…", "code":1} and
    // {"code":-1,"msg":"…"}: the layout of the plain format, with every value
    // written by the JSON writer so that a quote or backslash in a name stays
    // inside its value.
    static std::string LoginSuccessText(const std::string& userId, const std::string& token);
    static std::string LoginFailureText(const std::string& message);

    RvSDK() = default;
    void Reset();

private:
    template <class T>
    friend T& StartedState();
    void Start() { initData(); }
    void initData();

    std::shared_ptr<RvSDKDelegate> delegate_;
    bool isOnline_ = false;
    bool started_ = false;
    std::shared_ptr<RvPlatformDelegate> platformDelegate_;
};

}  // namespace zt
