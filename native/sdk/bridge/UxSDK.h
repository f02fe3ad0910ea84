#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/engine/StaticState.h"
#include "platform/ios/JSONSerialization.h"

namespace zt {

struct RvSDKDelegate;
struct RvPaymentdelegate;
class RvPayment;

namespace iOS {
class Timer;
class UIAlertView;
}

// The receiver of every answer of the facade (the bridge's UxGame). Every
// result is a text.
class UxSDKDelegate {
public:
    virtual ~UxSDKDelegate() = default;
    virtual void initSuccessWithResult(const std::string& result) = 0;
    virtual void initFalied() = 0;
    virtual void loginSuccessWithResult(const std::string& result) = 0;
    virtual void loginFailedWithResult(const std::string& result) = 0;
    virtual void loginCancel() = 0;
    virtual void logoutSuccessWithResult(const std::string& result) = 0;
    virtual void switchAccountWithResult(const std::string& result) = 0;
    virtual void paySuccessWithResult(const std::string& result) = 0;
    virtual void payFailedWithResult(const std::string& result) = 0;
    virtual void payCancel() = 0;
};

// The one facade of the game's SDK calls: it starts the account SDK, passes
// sign-in, enter game, user centre and logout on, guards and starts
// purchases, and relays every answer to its delegate. A thread of its own
// posts unfinished purchase orders again every 300 s of the driven clock.
class UxSDK {
public:
    static constexpr double RetryIntervalSeconds = 300.0;
    static constexpr int GuestAlertTag = 1413;
    static constexpr int CertificationAlertTag = 1412;
    static constexpr std::size_t MaxCustomInfoUnits = 32;

    // Made on first use (main thread): starts the payment, the retry thread
    // and the account SDK's activation report.
    static UxSDK& defaultSDK();

    void UxSDKInitWithParams_withDelegate(const std::string& params, std::shared_ptr<UxSDKDelegate> delegate);
    void UxSDKLoginWithExt(const std::string& ext);
    void UxSDKEnterGameWithParams(const std::string& params);
    void UxSDKUserCenterWithParams(const std::string& params);
    void UxSDKLogout();
    void UxSDKPayWithAmount_AndCustomInfo_AndProductName_AndProductId_AndExt(
        const std::optional<std::string>& amount, const std::optional<std::string>& customInfo,
        const std::optional<std::string>& productName, const std::optional<std::string>& productId,
        const std::optional<std::string>& ext);
    void UxSDKUpdateLevelWithParams(const std::string& params);
    void UxSDKEnterBBSWithParams(const std::string& params);
    void UxSDKCreateRoleWithParams(const std::string& params);
    void UxSDKExit();
    void UxSDKUserCheckIsBindPhoneWithFinishCallBack(const std::function<void(bool)>&) {}
    void initReyun() {}
    // The application's life-cycle operations of the facade; nothing calls
    // them (the application controller reports to tracking).
    bool application_didFinishLaunchingWithOptions() { return true; }
    bool application_openURL_sourceApplication_annotation() { return true; }
    void applicationDidBecomeActive() {}
    void applicationDidEnterBackground() {}
    void applicationWillTerminate() {}

    bool isDebug() const { return debug_; }
    bool isOnline() const { return is_online_; }
    const std::optional<std::string>& gameId() const { return gameId_; }
    void setGameId(std::optional<std::string> gameId) { gameId_ = std::move(gameId); }
    // The application's information value "RvAdId", whatever was set.
    std::optional<std::string> rvAdId() const;
    void setRvAdId(std::optional<std::string> id) { rvAdId_ = std::move(id); }
    bool isLogin() const { return is_login_; }
    const std::shared_ptr<UxSDKDelegate>& uxsdkDelegate() const { return uxsdkDelegate_; }
    bool hasPayment() const { return payment_ != nullptr; }

    // The game's JSON text parsed (logged with its secrets masked), or nothing.
    static std::optional<iOS::Value> jsonToDictionary(const std::string& text);
    static std::optional<std::string> dataTojsonString(const iOS::Value& object);
    // {"success": code, "payInfor": text}: ends a purchase towards the delegate.
    void finishPay(const iOS::Value& record);

    // The account SDK's answers.
    void RvinitSuccessWithResult(const std::string& result);
    void RvinitFalied();
    void RvloginSuccessWithResult(const std::optional<std::string>& result);
    void RvloginFailedWithResult(const std::optional<std::string>& result);
    void RvLoginCancel();
    void RvswitchAccountWithResult(const std::optional<std::string>& result);
    void RvlogoutSuccessWithResult(const std::string& result);
    // The payment's answers.
    void didCompleteTransactionAndVerifySucceed_AndUserName_AndGateWayId_AndExt_AndGameID(
        const std::string& productId, const std::string& userName, const std::string& gatewayId,
        const std::string& ext, const std::string& gameId);
    void paymentTransactionOnFailureWithErrorcode(int code);
    void alertView_didDismissWithButtonIndex(iOS::UIAlertView& alert, int buttonIndex);

    // The process-wide values of the last enter game (JSON values as sent).
    struct GameValues {
        std::optional<iOS::Value> serverId;
        std::optional<iOS::Value> userId;
        std::optional<iOS::Value> roleName;
        std::optional<iOS::Value> roleId;
    };
    static GameValues& gameValues();

    // The failure code's message and finish code (0 cancel, -1 failure).
    static std::pair<const char*, int> FailureOf(int code);

    UxSDK() = default;
    ~UxSDK();
    void Reset();

private:
    template <class T>
    friend T& StartedState();
    void Start();
    void initPayment();
    void Retry();
    void StopRetry();
    void ShowAlert(const std::string& title, const std::string& message, const std::string& button, int tag);

    std::shared_ptr<UxSDKDelegate> uxsdkDelegate_;
    RvPayment* payment_ = nullptr;
    std::optional<std::string> amount_;
    std::optional<std::string> productName_;
    std::optional<std::string> productId_;
    bool is_login_ = false;
    bool debug_ = false;
    bool is_online_ = false;
    std::optional<std::string> gameId_;
    std::optional<std::string> rvAdId_;
    std::shared_ptr<RvSDKDelegate> accountDelegate_;
    std::shared_ptr<RvPaymentdelegate> paymentDelegate_;

    // The retry thread: the main run loop's timer wakes it, it runs the re-post.
    std::thread retryThread_;
    std::mutex retryMutex_;
    std::condition_variable retryWake_;
    int retryFirings_ = 0;
    bool retryStop_ = false;
    std::shared_ptr<iOS::Timer> retryTimer_;
    bool started_ = false;
    // The re-post calls into the payment's state: a reset ends the thread first.
    engine::StopOnReset stopOnReset_{[this] { StopRetry(); }};
};

}  // namespace zt
