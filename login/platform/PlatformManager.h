/*
 * Holds what has to outlast a single SDK request, because requests go out through a replaceable
 * platform state and the answers come back later as separate messages. The shared state is two
 * callback slots, flags about the session and the SDK's features, the pending login type and the
 * widgets of the login panel. A caller fills the callback slot before asking for a login or
 * logout, as in the example below, so that it is in place when the answer arrives. Small
 * forwarders and setters are written here.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "login/platform/PlatformConstants.h"
#include "login/platform/PlatformState.h"
#include "platform/engine/WWW.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"
#include "platform/widgets/UIInput.h"

namespace zt {

// The game's one front to the native SDK: sign-in, logout, account switch,
// user centre, role reports and payment. Requests become JSON records handed
// to the platform state; answers come back as messages, by method name, to
// this component's object, on the main thread.
//   auto* platform = PlatformManager::GetInstance();
//   platform->SetLoginFinishDelegate(PlatformManager::LoginFinished(onSignedIn));
//   platform->SDKLogin(PlatformConstants::DefaultLoginType);
class PlatformManager : public MonoBehaviourSingle<PlatformManager> {
public:
    using LoginFinished = runtime::Delegate<void(const std::string& userId, const std::string& token,
                                                 const std::string&, const std::string&)>;
    using FromSDKLogout = runtime::Delegate<void()>;

    void OnInit() override;
    void InitState();
    void Init();
    void SDKLogin(const std::string& loginType);
    // The slot holds one callback, so a second call replaces the first instead of adding to it.
    void SetLoginFinishDelegate(LoginFinished callback) { loginFinished_ = std::move(callback); }
    // The slot keeps its callback until it is replaced or cleared. A callback that captures an
    // object must therefore be removed before that object dies.
    void RemoveLoginFinishDelegate() { loginFinished_ = nullptr; }
    void SetLogoutDelegate(FromSDKLogout callback) { logout_ = std::move(callback); }
    void RemoveLogoutDelegate() { logout_ = nullptr; }
    void SDKLogout();
    void SDKChangeAccount(const std::string& loginType);
    // There is no level among these six strings, so createTime comes sixth. In SDKEnterGame and
    // SDKUpdateRoleLevel the level takes the sixth place and createTime moves to the seventh.
    void SDKCreateRole(const std::string& serverId, const std::string& serverName, const std::string& account,
                       const std::string& roleId, const std::string& roleName, const std::string& createTime);
    void SDKEnterGame(const std::string& serverId, const std::string& serverName, const std::string& account,
                      const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
                      const std::string& createTime, const std::string& extra);
    void SDKUpdateRoleLevel(const std::string& serverId, const std::string& serverName, const std::string& account,
                            const std::string& roleId, const std::string& roleName, const std::string& level,
                            const std::string& createTime);
    // All nine arguments are strings, so the compiler cannot notice two that are swapped. Note
    // that roleLevel comes third here, where the role reports have the account, and that price
    // comes before amount.
    void payment(const std::string& serverId, const std::string& account, const std::string& roleLevel,
                 const std::string& productId, const std::string& productName, const std::string& description,
                 const std::string& price, const std::string& amount, const std::string& chargeId);
    void SDKUserCenter();
    void EnterBBS();
    void SDKShare(const std::string& text);
    void SDKService(const std::string& text);
    void SDKOpenURL(const std::string& address, const std::string& extra);
    void SDKExit();
    // Entries: account input, password input, standard group, special group, one more object.
    void OnLoginPanelShow(const std::vector<runtime::Box>& objects);
    // The sender's value is ignored, as the handler itself fixes the login type. From there the
    // path is the same as for any other SDKLogin call.
    void OnQQLogin(const runtime::Box&) { SDKLogin(PlatformConstants::QQLoginType); }
    void OnWechatLogin(const runtime::Box&) { SDKLogin(PlatformConstants::WechatLoginType); }
    static std::string TranslatePlatformText(const std::string& text);
    // Being static, this can be called without an instance; PlatformStateIOS logs its caught
    // exceptions through it.
    static void AddLog(const std::string& text);

    // Answers of the native side.
    void onInitFinish(const std::string& text);
    // A second message name for the same answer. If both messages arrive, onInitFinish runs twice.
    void onSdkInitFinish(const std::string& text) { onInitFinish(text); }
    void onLoginFinish(const std::string& text);
    void onLoginCancel(const std::string& text);
    void onSwitchAccountFinish(const std::string& text);
    void onLogoutFinish(const std::string& text);
    void onPayFinish(const std::string& text);
    void onBluepayStatus(const std::string& text);
    void onExitFinish(const std::string& text);
    // The empty handlers from here on take their message and change nothing, so no state may be
    // expected to follow from them.
    void onUserCenter(const std::string&) {}
    void onPrePayFinish(const std::string&) {}
    void doBuyResultNotification(const std::string&) {}
    void onMotionBegan(const std::string&);
    void onMotionEnded(const std::string&) {}
    void onCheckFinish(const std::string&) {}
    void NdUserFeedBack() {}
    void CheckUpdate() {}

    bool SDKHasExit() const { return sdkHasExit_; }
    // The four feature flags start as false, so a feature counts as absent until its setter is
    // called.
    void set_SDKHasExit(bool value) { sdkHasExit_ = value; }
    bool SDKHasBBS() const { return sdkHasBBS_; }
    void set_SDKHasBBS(bool value) { sdkHasBBS_ = value; }
    bool HasUserCenter() const { return hasUserCenter_; }
    void set_HasUserCenter(bool value) { hasUserCenter_ = value; }
    bool IsShowBluePay() const { return isShowBluePay_; }
    void set_IsShowBluePay(bool value) { isShowBluePay_ = value; }

    bool sdkInited() const { return sdkInited_; }
    bool signedIn() const { return signedIn_; }
    bool reloginSuppressed() const { return reloginSuppressed_; }
    bool accountSwitchPending() const { return accountSwitchPending_; }
    // Returns a reference to the field, not a copy: the text seen through it changes with the next
    // change of the pending type.
    const std::string& pendingLoginType() const { return pendingLoginType_; }
    // The internal payment service's address: a setting, PlatformConstants' address by default.
    const std::string& internalPaymentAddress() const { return internalPaymentAddress_; }
    // The text is stored unchecked. An empty address stays empty and does not bring the default
    // back.
    void SetInternalPaymentAddress(std::string address) { internalPaymentAddress_ = std::move(address); }
    // Replaces the platform state (tests put in one that fails).
    void SetPlatformState(std::unique_ptr<PlatformState> state) { state_ = std::move(state); }
    // The manager keeps ownership. The pointer is null while no state is set, and one obtained
    // earlier dangles once SetPlatformState puts in another.
    PlatformState* platformState() const { return state_.get(); }

    void OnUpdate(float deltaTime) override;

private:
    std::string Receiver() const;
    // Takes four of the nine values that payment receives; the product and the price are not among
    // them.
    void NewHttpRequstThroughWWW(const std::string& serverId, const std::string& account, const std::string& amount,
                                 const std::string& chargeId);

    LoginFinished loginFinished_;
    FromSDKLogout logout_;
    // Sole owner of the state: assigning a new one destroys the old one at once.
    std::unique_ptr<PlatformState> state_;
    bool sdkInited_ = false;
    bool signedIn_ = false;
    bool reloginSuppressed_ = false;
    bool sdkHasExit_ = false;
    bool sdkHasBBS_ = false;
    bool hasUserCenter_ = false;
    bool isShowBluePay_ = false;
    bool accountSwitchPending_ = false;
    // Starts as the default type, not as empty text, so that it names a type even before the first
    // login request.
    std::string pendingLoginType_ = PlatformConstants::DefaultLoginType;
    std::string internalPaymentAddress_ = PlatformConstants::DefaultInternalPaymentAddress;
    // Own copies of the product's texts: payment receives only references, which need not outlive
    // the call, while the pay answer comes in as a later message.
    std::string lastPrice_;
    std::string lastProductId_;
    std::string lastProductName_;
    // These four references match, in order and type, the first four entries listed at
    // OnLoginPanelShow. The fifth entry has no field.
    engine::Ref<UIInput> accountInput_;
    engine::Ref<UIInput> passwordInput_;
    engine::Ref<engine::GameObject> standardEntry_;
    engine::Ref<engine::GameObject> specialEntry_;
    // Internal payments on their way; their answers are not read.
    std::vector<std::unique_ptr<engine::WWW>> payments_;
};

}  // namespace zt
