/*
 * Stands between the game's bridge and the account and payment modules. Start prepares payment,
 * with a timer and a thread that retry open orders; init then stores the game's delegate and
 * starts the account module, whose answers come back through slots and go on to that delegate.
 * Enter game stores the player's ids in process-wide game values, pay reads them, and logout
 * clears the two that pay requires. Payment results, good or bad, meet in finishPay, which picks
 * the delegate call.
 */
#include "native/sdk/bridge/UxSDK.h"

#include "native/account/core/RvSDK.h"
#include "native/sdk/bridge/UxResult.h"
#include "native/sdk/common/JsonUtil.h"
#include "native/sdk/common/StartedState.h"
#include "native/sdk/common/TextValues.h"
#include "native/sdk/common/UxTools.h"
#include "native/sdk/payment/RvPayment.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/ios/Bundle.h"
#include "platform/ios/Timer.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

namespace {

void Log(const std::string& line) { engine::Debug::Log(line); }

// An absent key, a JSON null and a container that is no object all give nothing, so callers need a
// single test.
std::optional<iOS::Value> Member(const std::optional<iOS::Value>& object, const char* key) {
    if (!object || !object->is_object()) return std::nullopt;
    auto it = object->find(key);
    if (it == object->end() || it->is_null()) return std::nullopt;
    return *it;
}

// A value as the platform prints it: texts as they are, others in JSON, absent as "(null)".
std::string Printed(const std::optional<iOS::Value>& value) {
    if (!value) return "(null)";
    return value->is_string() ? value->get<std::string>() : value->dump();
}

std::string Printed(const std::optional<std::string>& value) { return value ? *value : "(null)"; }

std::string TextOf(const iOS::Value& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

UxSDK& UxSDK::defaultSDK() { return StartedState<UxSDK>(); }

UxSDK::GameValues& UxSDK::gameValues() { return iOS::ProcessState<GameValues>(); }

// A std::thread destroyed while still joinable ends the process, so the retry thread is stopped
// and joined first.
UxSDK::~UxSDK() { StopRetry(); }

void UxSDK::Reset() {
    // Comes first so that no retry runs while the fields below are cleared.
    StopRetry();
    uxsdkDelegate_.reset();
    payment_ = nullptr;
    amount_.reset();
    productName_.reset();
    productId_.reset();
    is_login_ = false;
    debug_ = false;
    is_online_ = false;
    gameId_.reset();
    rvAdId_.reset();
    accountDelegate_.reset();
    paymentDelegate_.reset();
    started_ = false;
}

void UxSDK::Start() {
    if (engine::StaticState::Resetting()) {
        // Its retry thread would run beside the reset's hooks (and a hook
        // that already ran would not stop it): started by the first use
        // after the reset instead.
        started_ = false;
        engine::Debug::LogWarning("UxSDK: not started while the process state resets");
        return;
    }
    initPayment();
    initReyun();
    RvSDK::defaultSDK().rvDeviceActivation();
}

void UxSDK::initPayment() {
    debug_ = false;
    payment_ = nullptr;
    amount_.reset();
    productName_.reset();
    // A first reading only: UxSDKInitWithParams_withDelegate reads the key again and treats an
    // absent or empty value as online.
    is_online_ = TextValues::integerValue(UxConfigTool::UxSDKGetConfigWithKey("isOnLine").value_or("")) != 0;
    // The payment observes the store from now on: transactions an earlier run left open arrive.
    RvPayment::defaultRvPayment();
    try {
        // Set before the thread exists, so no lock is needed. A thread from an earlier start must
        // have been joined by StopRetry, since assigning over a joinable std::thread ends the
        // process.
        retryStop_ = false;
        retryFirings_ = 0;
        retryThread_ = std::thread([this] { Retry(); });
        retryTimer_ = iOS::Timer::scheduledTimer(RetryIntervalSeconds, true, [this](iOS::Timer&) {
            std::lock_guard lock(retryMutex_);
            ++retryFirings_;
            retryWake_.notify_one();
        });
    } catch (const std::exception& error) {
        Log(std::string("订单重试出现错误 name: std::exception  reason: ") + error.what());
    }
}

void UxSDK::Retry() {
    std::unique_lock lock(retryMutex_);
    for (;;) {
        // The condition is tested under the lock, so a stop or firing that comes before the wait
        // is not missed. A stop wins over firings still counted.
        retryWake_.wait(lock, [this] { return retryStop_ || retryFirings_ > 0; });
        if (retryStop_) return;
        // One pass for each firing: two that arrive during a retry leave the count at 2 and give
        // two more passes.
        --retryFirings_;
        // The lock is released during the retry, or the timer's callback and StopRetry would block
        // on it.
        lock.unlock();
        RvPayment::defaultRvPayment().RetryUnDoneOrder();
        lock.lock();
    }
}

// Ends the timer first so that no new firings are counted, then sets the flag, wakes the thread
// and joins it. The join waits for a retry in progress, so this must not run on the retry thread
// or with retryMutex_ held.
void UxSDK::StopRetry() {
    if (retryTimer_) retryTimer_->invalidate();
    retryTimer_.reset();
    {
        std::lock_guard lock(retryMutex_);
        retryStop_ = true;
    }
    retryWake_.notify_all();
    if (retryThread_.joinable()) retryThread_.join();
}

std::optional<std::string> UxSDK::rvAdId() const {
    auto value = iOS::Bundle::mainBundle().objectForInfoDictionaryKey("RvAdId");
    if (value.empty()) return std::nullopt;
    return value;
}

void UxSDK::ShowAlert(const std::string& title, const std::string& message, const std::string& button, int tag) {
    auto alert = iOS::UIView::Make<iOS::UIAlertView>(iOS::CGRectZero, title, message, button);
    alert->setTag(tag);
    alert->delegate.clickedButtonAtIndex = [](iOS::UIAlertView&, int) {};
    // The follow-up runs on dismissal, not on the click, and looks the SDK up again instead of
    // holding a pointer to it.
    alert->delegate.didDismissWithButtonIndex = [](iOS::UIAlertView& view, int index) {
        defaultSDK().alertView_didDismissWithButtonIndex(view, index);
    };
    alert->show();
}

void UxSDK::alertView_didDismissWithButtonIndex(iOS::UIAlertView& alert, int buttonIndex) {
    // The certification alert acts only on button 0; the guest alert leads to account binding
    // whichever button closed it.
    if (alert.tag() == CertificationAlertTag && buttonIndex == 0) RvSDK::defaultSDK().runCertificationView();
    else if (alert.tag() == GuestAlertTag) RvSDK::defaultSDK().RvBindAccount();
}

void UxSDK::UxSDKInitWithParams_withDelegate(const std::string& params, std::shared_ptr<UxSDKDelegate> delegate) {
    auto online = UxConfigTool::UxSDKGetConfigWithKey("isOnLine");
    if (online && !online->empty()) {
        is_online_ = TextValues::integerValue(*online) != 0;
        if (!is_online_) ShowAlert("注意", "您使用的是测试环境，请勿充值！", "确定", 0);
    } else {
        is_online_ = true;
    }
    // Stored before the account module starts, so an answer given during that start already finds
    // its receiver.
    uxsdkDelegate_ = std::move(delegate);
    auto& account = RvSDK::defaultSDK();
    account.setIsOnline(is_online_);
    is_login_ = false;
    std::optional<std::string> gameId;
    // A gameId of 12 and one of "12" both become the text 12; without the key the id is set to
    // nothing.
    if (auto value = Member(jsonToDictionary(params), "gameId")) gameId = TextOf(*value);
    setGameId(gameId);

    // The slots are built once and forward to the delegate current at each answer, so a second
    // init changes the receiver without building them again.
    if (!accountDelegate_) {
        accountDelegate_ = std::make_shared<RvSDKDelegate>();
        auto& slots = *accountDelegate_;
        slots.RvinitSuccessWithResult = [](const std::string& text) { defaultSDK().RvinitSuccessWithResult(text); };
        slots.RvinitFalied = [] { defaultSDK().RvinitFalied(); };
        slots.RvloginSuccessWithResult = [](const auto& text) { defaultSDK().RvloginSuccessWithResult(text); };
        slots.RvloginFailedWithResult = [](const auto& text) { defaultSDK().RvloginFailedWithResult(text); };
        slots.RvswitchAccountWithResult = [](const auto& text) { defaultSDK().RvswitchAccountWithResult(text); };
        slots.RvLoginCancel = [] { defaultSDK().RvLoginCancel(); };
        slots.RvlogoutSuccessWithResult = [](const std::string& text) { defaultSDK().RvlogoutSuccessWithResult(text); };
    }
    account.RvSDKInitWithGameId_withDelegate(gameId_, accountDelegate_);
}

void UxSDK::UxSDKLoginWithExt(const std::string& ext) { RvSDK::defaultSDK().RvSDKLoginWithExt(ext); }

void UxSDK::UxSDKEnterGameWithParams(const std::string& params) {
    Log("UxSDKEnterGameWithParams:" + params);
    auto values = jsonToDictionary(params);
    auto& game = gameValues();
    game.serverId = Member(values, "serverId");
    // The user id comes from the key userName, not userId.
    game.userId = Member(values, "userName");
    game.roleName = Member(values, "roleName");
    game.roleId = Member(values, "roleId");
    if (!game.serverId) {
        Log("UxSDKEnterGameWithParams :error:serverId is null");
        // An empty text in place of nothing lets pay's check count the value as present; after
        // logout the ids are absent again and pay stops there.
        game.serverId = iOS::Value("");
    }
    if (!game.userId) {
        Log("UxSDKEnterGameWithParams :userId is null");
        game.userId = iOS::Value("");
    }
    if (!game.roleName) {
        Log("UxSDKEnterGameWithParams :roleName is null");
        game.roleName = iOS::Value("");
    }
    Log("UxSDKEnterGameWithParams：serverId---:" + Printed(game.serverId));
    Log("UxSDKEnterGameWithParams：userId---:" + Printed(game.userId));
    Log("UxSDKEnterGameWithParams：roleName---:" + Printed(game.roleName));
    RvSDK::defaultSDK().RvSDKEnterGameWithParams(params);
}

void UxSDK::UxSDKUserCenterWithParams(const std::string& params) {
    RvSDK::defaultSDK().RvSDKUserCenterWithParams(params);
}

void UxSDK::UxSDKLogout() { RvSDK::defaultSDK().RvSDKLogout(); }

void UxSDK::UxSDKUpdateLevelWithParams(const std::string& params) {
    Log("UxSDKUpdateLevelWithParams:" + params);
    RvSDK::defaultSDK().RvSDKUpdateLevel(params);
}

void UxSDK::UxSDKEnterBBSWithParams(const std::string& params) { Log("UxSDKEnterBBSWithParams:" + params); }

void UxSDK::UxSDKCreateRoleWithParams(const std::string& params) { Log("UxSDKCreateRoleWithParams:" + params); }

void UxSDK::UxSDKExit() { Log("UxSDKExit"); }

void UxSDK::UxSDKPayWithAmount_AndCustomInfo_AndProductName_AndProductId_AndExt(
    const std::optional<std::string>& amount, const std::optional<std::string>& customInfo,
    const std::optional<std::string>& productName, const std::optional<std::string>& productId,
    const std::optional<std::string>& ext) {
    auto& defaults = iOS::UserDefaults::standard();
    auto& account = RvSDK::defaultSDK();
    // Only the stored text "false" closes the gate; a missing key leaves it open. The guest gate
    // comes first, so a guest without certification sees just the binding alert.
    if (defaults.stringForKey("randomUser.payment.enable") == "false" && !account.RvIsFormalUser()) {
        Log("服务器已关闭游客账号充值权限。");
        ShowAlert("",
                  "您当前为游客账号，无法使用账号充值，账号绑定后，即可提高账号的安全性，还能享受更多福利，快快绑定吧~~~~",
                  "确定", GuestAlertTag);
        return;
    }
    if (defaults.stringForKey("discertification.payment.enable") == "false" && !account.RvHasCertification()) {
        Log("服务器已关闭未实名认证账号充值权限。");
        ShowAlert("", "您的账号尚未实名认证，暂无法充值，请到用户中心实名认证后再充值~~~~", "马上实名",
                  CertificationAlertTag);
        return;
    }
    // The length is counted in UTF-16 units, so a character outside the basic plane, such as an
    // emoji, counts as two. A text exactly at the limit passes.
    if (customInfo && TextValues::utf16Length(*customInfo) > MaxCustomInfoUnits) {
        Log("custominfo长度大于32，无法进行支付请求");
        return;
    }
    Log("UxSDK-进入支付");
    const auto& game = gameValues();
    // Absent values stop the purchase here, empty texts do not. Past this point the tested
    // optionals can be read with * without another test; ext and the notify address may still be
    // absent.
    if (!customInfo || !game.serverId || !productName || !productId || !amount || !game.userId) {
        Log("缺少支付参数 UxSDKPayWithAmount\n userId:" + Printed(game.userId) + "\n amount:" + Printed(amount) +
            "\n productId:" + Printed(productId) + "\n productName:" + Printed(productName) +
            "\n serverId:" + Printed(game.serverId) + "\n customInfo:" + Printed(customInfo) + "\n");
        return;
    }
    Log("UxSDKPayWithAmount:ext=" + Printed(ext));
    Log("UxSDKPayWithAmount:custominfo=" + *customInfo);
    auto notifyUrl = UxConfigTool::UxSDKGetConfigWithKey("notifyUrl");
    // payment_ doubles as the mark that the listener is set: initPayment and Reset null it, so the
    // next purchase registers the listener again.
    if (!payment_) {
        payment_ = &RvPayment::defaultRvPayment();
        if (!paymentDelegate_) {
            paymentDelegate_ = std::make_shared<RvPaymentdelegate>();
            paymentDelegate_->didCompleteTransactionAndVerifySucceed_AndUserName_AndGateWayId_AndExt_AndGameID =
                [](const std::string& productId, const std::string& userName, const std::string& gatewayId,
                   const std::string& ext, const std::string& gameId) {
                    defaultSDK().didCompleteTransactionAndVerifySucceed_AndUserName_AndGateWayId_AndExt_AndGameID(
                        productId, userName, gatewayId, ext, gameId);
                };
            paymentDelegate_->paymentTransactionOnFailureWithErrorcode = [](int code) {
                defaultSDK().paymentTransactionOnFailureWithErrorcode(code);
            };
        }
        RvPayment::setListener(paymentDelegate_);
    }
    auto gameId = defaults.stringForKey("gameId");
    std::string serverId = TextOf(*game.serverId);
    std::string userId = TextOf(*game.userId);
    Log("UxSDKPayWithAmount=" + *amount + "\ngameID=" + Printed(gameId) + "\nserverId=" + serverId +
        "\nproductid=" + *productId + "\nuserId=" + userId + "\nnotify=" + Printed(notifyUrl));
    // The server id fills the gateway slot and customInfo fills the ext slot; the ext argument of
    // this method goes no further than the log.
    payment_->RvPaymentWithProductId_AndPrice_AndUserName_AndCallBackURL_AndGateWayId_AndExt_AndGameID(
        *productId, *amount, userId, notifyUrl, serverId, customInfo, gameId);
    amount_ = amount;
    productName_ = productName;
    productId_ = productId;
}

std::optional<iOS::Value> UxSDK::jsonToDictionary(const std::string& text) {
    auto value = iOS::JSONSerialization::Parse(text);
    // Only the log line is masked; the caller gets the value as parsed.
    Log("jsontoDict : " +
        (value ? iOS::JSONSerialization::WriteCompact(JsonUtil::MaskSecrets(*value)) : std::string("(null)")));
    return value;
}

std::optional<std::string> UxSDK::dataTojsonString(const iOS::Value& object) { return RvPayment::DataTOjsonString(object); }

void UxSDK::RvinitSuccessWithResult(const std::string& result) {
    if (uxsdkDelegate_) uxsdkDelegate_->initSuccessWithResult(result);
}

void UxSDK::RvinitFalied() {
    if (uxsdkDelegate_) uxsdkDelegate_->initFalied();
}

void UxSDK::RvloginSuccessWithResult(const std::optional<std::string>& result) {
    is_login_ = true;
    auto values = result ? jsonToDictionary(*result) : std::nullopt;
    Log(Printed(Member(values, "userId")));
    if (uxsdkDelegate_) uxsdkDelegate_->loginSuccessWithResult(result.value_or(""));
}

void UxSDK::RvloginFailedWithResult(const std::optional<std::string>& result) {
    if (uxsdkDelegate_) uxsdkDelegate_->loginFailedWithResult(result.value_or(""));
}

void UxSDK::RvLoginCancel() {
    if (uxsdkDelegate_) uxsdkDelegate_->loginCancel();
}

void UxSDK::RvswitchAccountWithResult(const std::optional<std::string>& result) {
    auto values = result ? jsonToDictionary(*result) : std::nullopt;
    // A missing or empty user id keeps the earlier one; a new one is what the next purchase is
    // filed under. The server id stays as it was.
    if (auto user = Member(values, "userId"); user && !(user->is_string() && user->get<std::string>().empty()))
        gameValues().userId = *user;
    if (uxsdkDelegate_) uxsdkDelegate_->switchAccountWithResult(result.value_or(""));
}

void UxSDK::RvlogoutSuccessWithResult(const std::string& result) {
    is_login_ = false;
    // A purchase after the next sign-in must not be filed under this player:
    // pay is refused until the next enter game.
    auto& game = gameValues();
    // Cleared before the delegate hears of the logout, so a purchase started from its handler is
    // already refused.
    game.userId.reset();
    game.serverId.reset();
    if (uxsdkDelegate_) uxsdkDelegate_->logoutSuccessWithResult(result);
}

void UxSDK::didCompleteTransactionAndVerifySucceed_AndUserName_AndGateWayId_AndExt_AndGameID(
    const std::string& productId, const std::string& userName, const std::string& gatewayId, const std::string& ext,
    const std::string& gameId) {
    iOS::Value record{{"productId", productId},
                      {"userName", userName},
                      {"gatewayId", gatewayId},
                      {"ext", ext},
                      {"gameId", gameId}};
    // The record travels as JSON text, not as a nested object, because finishPay reads payInfor as
    // a string.
    finishPay({{"success", 1}, {"payInfor", RvPayment::DataTOjsonString(record).value_or("")}});
}

// Maps a payment error code to its text and to the success value for finishPay: 0 for a cancelled
// purchase, -1 for a failed one. Code 2 alone gives 0 and so ends in payCancel; 101 gives -1 and
// ends in payFailedWithResult.
std::pair<const char*, int> UxSDK::FailureOf(int code) {
    switch (code) {
    case -2:
    case -1: return {"支付失败", -1};
    case 1: return {"请求产品信息错误", -1};
    case 2: return {"交易取消", 0};
    case 3: return {"交易无效", -1};
    case 4: return {"内购权限关闭", -1};
    case 7: return {"收据无效", -1};
    case 101: return {"参数错误", -1};
    case 102: return {"商品标识错误", -1};
    case 500: return {"服务器错误", -1};
    default: return {"未知错误", -1};
    }
}

void UxSDK::paymentTransactionOnFailureWithErrorcode(int code) {
    auto [message, finish] = FailureOf(code);
    Log(std::string("paymenError:") + message);
    finishPay({{"success", finish}, {"payInfor", message}});
}

// Chooses one delegate call from success: 1 paid, 0 cancelled, other values failed. A record
// without the key reads as 0, so as cancelled. payInfor must be text, since the JSON library
// throws on another type.
void UxSDK::finishPay(const iOS::Value& record) {
    int code = record.value("success", 0);
    std::string info = record.value("payInfor", std::string());
    Log("finishPay:code:" + std::to_string(code) + ",payinfo:" + info);
    if (!uxsdkDelegate_) return;
    // On success the game gets code 1 and an empty amount; the purchase details in info go to the
    // log only.
    if (code == 1)
        uxsdkDelegate_->paySuccessWithResult(UxResult::getLoginStringWithDictionary({{"code", 1}, {"amount", ""}}));
    else if (code == 0)
        uxsdkDelegate_->payCancel();
    else
        uxsdkDelegate_->payFailedWithResult(info);
}

}  // namespace zt
