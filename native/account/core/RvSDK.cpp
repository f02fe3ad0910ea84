#include "native/account/core/RvSDK.h"

#include "native/account/core/RvConfigManager.h"
#include "native/account/core/RvPlatform.h"
#include "native/account/core/RvResult.h"
#include "native/account/core/RvUncaughtExceptionHandler.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/requests/RvDeviceActivation.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/JsonUtil.h"
#include "platform/engine/Debug.h"
#include "native/sdk/common/StartedState.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

namespace {

// The developer log form: function, line, message.
void DevLog(const char* function, int line, const std::string& message) {
    engine::Debug::Log(std::string(function) + " 第" + std::to_string(line) + "行 \n " + message + "\n\n");
}

// A JSON string literal of the text, as the writer quotes and escapes it.
std::string Quoted(const std::string& text) { return iOS::JSONSerialization::WriteCompact(iOS::Value(text)); }

std::optional<std::string> Member(const iOS::Value& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

RvSDK& RvSDK::defaultSDK() { return StartedState<RvSDK>(); }

void RvSDK::Reset() {
    delegate_.reset();
    platformDelegate_.reset();
    isOnline_ = false;
    started_ = false;
}

void RvSDK::initData() {
    // The platform holds its delegate weakly; the slots live as long as this object.
    platformDelegate_ = std::make_shared<RvPlatformDelegate>();
    auto& slots = *platformDelegate_;
    slots.loginSuccessfullyWithToken = [](const std::optional<std::string>& token) {
        auto delegate = defaultSDK().delegate_;
        if (delegate && delegate->RvloginSuccessWithResult) delegate->RvloginSuccessWithResult(token);
        RvUserManager::defaultManager().userHasCertification();
        RvViewsManager::defaultManager().runCertificationViewControllerWithIsLogined(true);
    };
    slots.loginFailWithToken = [](const std::optional<std::string>& token) {
        auto delegate = defaultSDK().delegate_;
        if (delegate && delegate->RvloginFailedWithResult) delegate->RvloginFailedWithResult(token);
    };
    slots.switchAccountWithToken = [](const std::optional<std::string>& token) {
        auto delegate = defaultSDK().delegate_;
        if (delegate && delegate->RvswitchAccountWithResult) delegate->RvswitchAccountWithResult(token);
    };
    slots.loginCancel = [] {
        auto delegate = defaultSDK().delegate_;
        if (delegate && delegate->RvLoginCancel) delegate->RvLoginCancel();
    };
    slots.logoutSuccessfully = [] {
        auto delegate = defaultSDK().delegate_;
        if (delegate && delegate->RvlogoutSuccessWithResult)
            delegate->RvlogoutSuccessWithResult(RvResult::getLogoutSuccessStringWithDictionary(iOS::Value{{"code", 1}}));
    };
    slots.onLeaveLoginPlatform = [] {
        auto delegate = defaultSDK().delegate_;
        if (delegate && delegate->RvloginFailedWithResult)
            delegate->RvloginFailedWithResult(
                RvResult::getLoginStringWithDictionary(iOS::Value{{"userId", ""}, {"token", ""}, {"code", 2}}));
    };
    slots.onLeaveLoginPlatformWithInfor = [](const std::string& infor) {
        engine::Debug::Log("onLeaveLoginPlatformWithInfor:" + infor);
    };
    RvPlatform::defaultPlatform().setDelegate(platformDelegate_);
}

void RvSDK::RvSDKInitWithGameId_withDelegate(const std::optional<std::string>& gameId,
                                             std::shared_ptr<RvSDKDelegate> delegate) {
    // Kept by this call too, so that the answers go to the delegate it was given.
    delegate_ = delegate;
    if (!delegate) {
        engine::Debug::Log("RvSDK init error, delegate can't be nil");
        return;
    }
    DevLog("-[RvSDK RvSDKInitWithGameId:withDelegate:]", __LINE__, "SDK初始化参数 : " + gameId.value_or("(null)"));
    if (!gameId) {
        engine::Debug::Log("RvSDK init error, gameId can't be nil");
        if (delegate->RvinitFalied) delegate->RvinitFalied();
        return;
    }
    auto& config = RvConfigManager::defaultManager();
    auto exception = config.UxSDKGetConfigWithKey("isException");
    if (!exception || exception->empty() || *exception == "0") {
        engine::Debug::Log("异常捕获没有开启（如想开启请在ux_config.cfg文件中配置isException字段并设为1）");
    } else {
        engine::Debug::Log("异常捕获开启");
        RvUncaughtExceptionHandler::InstallUncaughtExceptionHandler();
    }
    auto& defaults = iOS::UserDefaults::standard();
    defaults.setString("gameId", *gameId);
    defaults.synchronize();
    RvPlatform::defaultPlatform().initWithGameID(*gameId);
    config.getConfigWithGameId(*gameId);
    if (delegate->RvinitSuccessWithResult) delegate->RvinitSuccessWithResult(getInitresultWithResult());
}

void RvSDK::RvSDKLoginWithExt(const std::string& ext) {
    DevLog("-[RvSDK RvSDKLoginWithExt:]", __LINE__, "SDK登录传入的自定义参数:" + ext);
    RvPlatform::defaultPlatform().RvLogin("0");
}

void RvSDK::RvSDKLogout() {
    engine::Debug::Log("RvSDK-logout");
    RvPlatform::defaultPlatform().runRvLogOut();
}

void RvSDK::RvSDKEnterGameWithParams(const std::string& params) {
    iOS::Value object = jsonToDictionary(params).value_or(iOS::Value());
    auto serverId = Member(object, "serverId");
    auto userName = Member(object, "userName");
    auto roleName = Member(object, "roleName");
    RvUserManager::defaultManager().setRoleLevel(Member(object, "roleLevel"));
    if (!serverId) engine::Debug::Log("RvSDKEnterGameWithParams :error:serverId is null");
    if (!userName) engine::Debug::Log("RvSDKEnterGameWithParams :userId is null");
    if (!roleName) engine::Debug::Log("RvSDKEnterGameWithParams :roleName is null");
    engine::Debug::Log("RvSDKEnterGameWithParams：serverId---:" + serverId.value_or(""));
    engine::Debug::Log("RvSDKEnterGameWithParams：userId---:" + userName.value_or(""));
    engine::Debug::Log("RvSDKEnterGameWithParams：roleName---:" + roleName.value_or(""));
}

void RvSDK::RvSDKUpdateLevel(const std::string& params) {
    if (params.empty()) return;
    auto level = Member(jsonToDictionary(params).value_or(iOS::Value()), "roleLevel");
    if (level && level->empty()) return;
    RvUserManager::defaultManager().setRoleLevel(level);
}

void RvSDK::RvSDKUserCenterWithParams(const std::string&) { RvPlatform::defaultPlatform().RvUserCenter(); }

void RvSDK::RvBindAccount() {
    RvViewsManager::defaultManager().runBindAccountView_AndIsFromLoading_andIsPayment(false, false, true);
}

void RvSDK::runCertificationView() {
    RvViewsManager::defaultManager().runCertificationViewControllerWithIsLogined(false);
}

bool RvSDK::RvIsFormalUser() const { return RvUserManager::defaultManager().currentUser().isFormalUser; }

bool RvSDK::RvHasCertification() const { return RvUserManager::defaultManager().currentUser().hasCertification; }

void RvSDK::rvDeviceActivation() { RvDeviceActivation::rvDeviceActivation(); }

std::optional<iOS::Value> RvSDK::jsonToDictionary(const std::string& text) {
    auto value = iOS::JSONSerialization::Parse(text);
    if (!value || value->is_null()) {
        // The game's text may carry a token: only its masked form or its length is logged.
        engine::Debug::Log("sdk初始化传入的json串有误，请检查:" + JsonUtil::MaskedBody(text));
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> RvSDK::toJSONData(const iOS::Value& value) {
    std::string data = iOS::JSONSerialization::WritePretty(value);
    if (data.empty()) return std::nullopt;
    return data;
}

std::string RvSDK::getInitresultWithResult(const std::optional<std::string>&) {
    iOS::Value result{{"hasRvPay", true},     {"hasUserCenter", true},  {"hasBBS", false},
                      {"code", 1},            {"isMusic", true},        {"hasLogoutUI", false},
                      {"versioncode", VersionCode}};
    return toJSONData(result).value_or("");
}

std::string RvSDK::LoginSuccessText(const std::string& userId, const std::string& token) {
    return "{\"userId\":" + Quoted(userId) + ", \"token\":" + Quoted(token) + ", \"code\":1}";
}

std::string RvSDK::LoginFailureText(const std::string& message) {
    return "{\"code\":-1,\"msg\":" + Quoted(message) + "}";
}

}  // namespace zt
