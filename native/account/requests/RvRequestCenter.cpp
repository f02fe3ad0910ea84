#include "native/account/requests/RvRequestCenter.h"

#include <utility>

#include "native/account/core/GqFenwaldUserExtern.h"
#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/requests/GqFenmoorUser.h"
#include "native/account/requests/RvEncrypt.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/BundleHelper.h"
#include "native/sdk/common/JsonUtil.h"
#include "native/sdk/common/Log.h"
#include "native/sdk/common/TextValues.h"
#include "native/sdk/common/UxTools.h"
#include "platform/engine/Debug.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

namespace {

using Tip = RvRequestCenter::Tip;
using MessageCallback = RvRequestCenter::MessageCallback;

// One row of a result-code table: the codes it covers (none: every other
// code, the last row), its tip key (null: no tip) and which callback it calls.
struct Row {
    std::vector<long long> codes;
    const char* tipKey;
    bool success;
};
using Table = std::vector<Row>;

const Row& Pick(const Table& table, long long code) {
    for (const auto& row : table)
        for (long long listed : row.codes)
            if (listed == code) return row;
    return table.back();
}

Tip TipOf(const char* key) { return key ? RvRequestCenter::TipForKey(key) : Tip{}; }

void LogReply(const std::string& handler, const iOS::Value& reply) {
    iOS::Value shown = reply;
    if (shown.is_object()) shown.erase("token");
    engine::Debug::Log(handler + " : " + Log::descriptionWithLocale(JsonUtil::MaskSecrets(shown)));
}

GqFenmoorUser::Failure Transport(MessageCallback failure) {
    return [failure = std::move(failure)](const iOS::URLError& error) {
        engine::Debug::Log("account request failed in transport: " + std::to_string(error.code));
        if (failure) failure(RvRequestCenter::TipForKey(RvRequestCenter::TransportTipKey(error.code)));
    };
}

// The common reply handler of the operations with message callbacks; the
// effects run before the row's callback.
GqFenmoorUser::Success Reply(std::string handler, Table table, MessageCallback success, MessageCallback failure,
                             std::function<void(long long code, const iOS::Value& reply)> effects = {}) {
    return [handler = std::move(handler), table = std::move(table), success = std::move(success),
            failure = std::move(failure), effects = std::move(effects)](const iOS::Value& reply) {
        LogReply(handler, reply);
        long long code = RvRequestCenter::ResultCode(reply);
        const Row& row = Pick(table, code);
        if (effects) effects(code, reply);
        Tip tip = TipOf(row.tipKey);
        const MessageCallback& callback = row.success ? success : failure;
        if (callback) callback(tip);
    };
}

std::string Now() { return RvRequestCenter::stringFromDate(iOS::WallClock::now()); }

UserLoginInfoEntity Record(const std::string& account, const std::string& password, bool formal) {
    UserLoginInfoEntity record;
    record.account = TextValues::lowercaseString(account);
    record.password = password;
    record.isFormalUser = formal;
    record.loginTime = Now();
    return record;
}

std::optional<std::string> Text(const iOS::Value& reply, const char* key) {
    if (!reply.is_object()) return std::nullopt;
    auto it = reply.find(key);
    if (it == reply.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The last `count` characters (code points), or nothing when shorter.
std::optional<std::string> Tail(const std::optional<std::string>& text, std::size_t count) {
    if (!text) return std::nullopt;
    std::size_t at = text->size();
    std::size_t seen = 0;
    while (at > 0 && seen < count) {
        --at;
        if ((static_cast<unsigned char>((*text)[at]) & 0xC0) != 0x80) ++seen;
    }
    if (seen < count) return std::nullopt;
    return text->substr(at);
}

std::string GameId() { return iOS::UserDefaults::standard().stringForKey("gameId").value_or(""); }

}  // namespace

long long RvRequestCenter::ResultCode(const iOS::Value& reply) {
    if (!reply.is_object()) return 0;
    auto it = reply.find("resultCode");
    if (it == reply.end()) return 0;
    if (it->is_number_integer()) return it->get<long long>();
    if (it->is_number_float()) return static_cast<long long>(it->get<double>());
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    if (it->is_string()) return TextValues::integerValue(it->get<std::string>());
    return 0;
}

RvRequestCenter::Tip RvRequestCenter::TipForKey(const std::string& key) {
    auto bundle = BundleHelper::resourceBundle("RvSDKResource");
    if (!bundle) return std::nullopt;
    return bundle->localizedString(key, "", "RvTipsString");
}

std::string RvRequestCenter::TransportTipKey(int code) {
    switch (code) {
        case -1005: case -1004: case -1003: return "rvsdk_request_lose_connect";
        case -1001: case -1000: case -999: return "rvsdk_request_timeout";
        case -1009: return "rvsdk_request_connect_error";
        default: return "rvsdk_unknown_error";
    }
}

std::string RvRequestCenter::stringFromDate(double secondsSince1970) { return LocalTime::Digits(secondsSince1970, true); }

void RvRequestCenter::requestForLoginWithAccount_andPassword_withFastLogin_andSuccess_andFailure(
    S account, S password, bool fastLogin, LoginSuccess success, LoginFailure failure) {
    std::string lower = TextValues::lowercaseString(account);
    auto onReply = [lower, password, fastLogin, success, failure](const iOS::Value& reply) {
        LogReply("requestForLogin", reply);
        std::optional<std::string> token = Text(reply, "token");
        long long code = ResultCode(reply);
        if (code == 1) {
            UserLoginInfoEntity record = Record(lower, password, !fastLogin);
            RvViewsManager::defaultManager().setLoginStatus(true);
            auto& users = RvUserManager::defaultManager();
            users.updateEntity(record);
            users.setCurrentUser(record);
            users.setToken(token);
            users.setAutoLogin(true);
            if (success) success(fastLogin, TipForKey("rvsdk_login_successed"));
            return;
        }
        static const std::vector<std::tuple<long long, const char*, const char*>> failures{
            {-1406, "rvsdk_account_not_exist", "帐号不存在"},
            {-1402, "rvsdk_password_error_please_input_again", "登陆密码和帐号不匹配"},
            {-1202, "rvsdk_account_format_invalid", "帐号不合法"},
            {-1308, "rvsdk_retry", "密码base64错误"},
            {-11000, "rvsdk_retry", "非法ip调用"},
            {-200, "rvsdk_retry", "系统错误"},
            {-100, "rvsdk_retry", "传入的参数不符合规则（key值认证不通过，用户名密码不合法）"},
            {-1, "rvsdk_retry", "系统内部错误"},
        };
        std::string key = "rvsdk_retry";
        std::string message = "服务器未定义错误码:" + std::to_string(code);
        for (const auto& [listed, tipKey, text] : failures)
            if (listed == code) {
                key = tipKey;
                message = text;
            }
        if (code == -1402) RvUserManager::defaultManager().setAutoLogin(false);
        if (failure) failure(fastLogin, TipForKey(key), message);
    };
    auto onTransport = [fastLogin, failure](const iOS::URLError& error) {
        engine::Debug::Log("requestForLogin failed in transport: " + std::to_string(error.code));
        if (failure) failure(fastLogin, TipForKey("rvsdk_retry"), std::string("服务器异常"));
    };
    GqFenmoorUser::requestForLoginWithPassportName_andPassword_andUserType_andUserMAC_andSuccess_andFailure(
        lower, RvEncrypt::encryptWithContent(password), "1", RvIADDDeviceIdentifier::getUniqueIdentifier(), onReply,
        onTransport);
}

void RvRequestCenter::requestForFastLoginWithSuccess_andFailure(MessageCallback, MessageCallback failure) {
    auto onReply = [failure](const iOS::Value& reply) {
        LogReply("requestForFastLogin", reply);
        long long code = ResultCode(reply);
        std::optional<std::string> passport = Text(reply, "passport");
        if (code == 1 && passport && !passport->empty()) {
            RvViewsManager::defaultManager().beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(
                *passport, *passport, true, false);
            return;
        }
        if (failure) failure(TipForKey(code == 1 ? "rvsdk_json_null" : "rvsdk_retry"));
    };
    auto onTransport = [failure](const iOS::URLError& error) {
        engine::Debug::Log("requestForFastLogin failed in transport: " + std::to_string(error.code));
        if (failure) failure(TipForKey("rvsdk_retry"));
    };
    GqFenmoorUser::requestForRegistRandomLoginWithgameId_andUserMAC_andUserIP_andKey_andSuccess_andFailure(
        GameId(), RvIADDDeviceIdentifier::getUniqueIdentifier(), RvIADDDeviceIdentifier::getIPAddress(), "", onReply,
        onTransport);
}

void RvRequestCenter::requestForFastRegisterWithPassportName_andPassword_andMacAddress_andGameId_andSuccess_andFailure(
    S passportName, S password, S macAddress, S gameId, MessageCallback success, MessageCallback failure) {
    // Sent as typed, stored lower-cased: the service compares names itself.
    auto effects = [passportName, password](long long code, const iOS::Value&) {
        if (code != 1) return;
        UserLoginInfoEntity record = Record(passportName, password, true);
        auto& users = RvUserManager::defaultManager();
        users.updateEntity(record);
        users.setCurrentUser(record);
        users.setAutoLogin(true);
    };
    GqFenmoorUser::requestForFastRegisterWithPassportName_andPassword_andMacAddress_andGameId_andSuccess_andFailure(
        passportName, RvEncrypt::encryptWithContent(password), macAddress, gameId,
        Reply("requestForFastRegister",
              {{{1}, nullptr, true},
               {{-1407}, "rvsdk_account_already_exist", false},
               {{-1202}, "rvsdk_account_format_invalid", false},
               {{-100}, "rvsdk_account_rule_limit", false},
               {{}, "rvsdk_retry", false}},
              std::move(success), failure, effects),
        Transport(failure));
}

void RvRequestCenter::requestForSendMessageForUserRegWithPhoneNumber_andSuccess_andFailure(S phoneNumber,
                                                                                           MessageCallback success,
                                                                                           MessageCallback failure) {
    GqFenmoorUser::requestForSendMessageForUserRegWithPhoneNumber_andSuccess_andFailure(
        phoneNumber,
        Reply("requestForSendMessageForUserReg",
              {{{1}, nullptr, true},
               {{-1407}, "rvsdk_phone_already_register", false},
               {{-1302}, "rvsdk_phone_invalid", false},
               {{-119, 911}, "rvsdk_phone_send_validcode_limit", false},
               {{-6}, "rvsdk_phone_bind_account_limit", false},
               {{-1}, "rvsdk_later_obtain_again", false},
               {{}, "rvsdk_retry", false}},
              std::move(success), failure),
        Transport(failure));
}

void RvRequestCenter::requestForUserRegistWithPhoneNumber_andPassword_andIdCode_andRealName_andGameId_andUserMac_andValidate_andSuccess_andFailure(
    S phoneNumber, S password, S idCode, S realName, S gameId, S userMac, S validate, MessageCallback success,
    MessageCallback failure) {
    GqFenmoorUser::requestForUserRegistWithPhoneNumber_andPassword_andIdCode_andRealName_andGameId_andUserMac_andValidate_andSuccess_andFailure(
        phoneNumber, password, idCode, realName, gameId, userMac, validate,
        Reply("requestForUserRegist",
              {{{1}, nullptr, true},
               {{-1407}, "rvsdk_account_already_exist", false},
               {{-1303}, "rvsdk_validcode_error", false},
               {{-1202}, "rvsdk_account_format_invalid", false},
               {{}, "rvsdk_retry", false}},
              std::move(success), failure),
        Transport(failure));
}

void RvRequestCenter::requestForUserBindWithPassportName_andNewPassportName_andOldPassword_andNewPassword_andUserMAC_isSwitchAccount_andSuccess_andFailure(
    S passportName, S newPassportName, S, S newPassword, S userMAC, bool switchAccount, MessageCallback success,
    MessageCallback failure) {
    auto effects = [passportName, newPassportName, newPassword, switchAccount](long long code, const iOS::Value&) {
        if (code != 1) return;
        RvUserManager::defaultManager().deleteUserWith(passportName);
        RvViewsManager::defaultManager().beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(
            newPassportName, newPassword, false, switchAccount);
    };
    GqFenmoorUser::requestForUserBindWithPassportName_andNewPassportName_andNewPassword_andUserMAC_andUserIP_andSuccess_andFailure(
        passportName, newPassportName, RvEncrypt::encryptWithContent(newPassword), RvEncrypt::encryptWithContent(userMAC),
        RvIADDDeviceIdentifier::getIPAddress(),
        Reply("requestForUserBind",
              {{{1}, "rvsdk_bind_account_successed", true},
               {{-1407}, "rvsdk_account_already_exist", false},
               {{-1202}, "rvsdk_account_rule_limit", false},
               {{}, "rvsdk_retry", false}},
              std::move(success), failure, effects),
        Transport(failure));
}

void RvRequestCenter::requestForGetUserFromDataBaseWithUserMAC_andFinishCallBack_andFailure(S userMAC,
                                                                                            ListCallback finish,
                                                                                            MessageCallback) {
    auto onReply = [finish](const iOS::Value& reply) {
        LogReply("requestForGetUserFromDataBase", reply);
        if (ResultCode(reply) != 1) return;
        std::vector<iOS::Value> accounts;
        auto it = reply.find("passport");
        if (it != reply.end() && it->is_array())
            for (const auto& element : *it) {
                if (!element.is_object()) continue;
                iOS::Value copy = element;
                copy["logintime"] = Now();
                accounts.push_back(std::move(copy));
            }
        if (finish) finish(accounts);
    };
    // A transport failure is dropped: the list simply stays as it is.
    GqFenmoorUser::requestForGetUserFromDataBaseWithUserMAC_andSuccess_andFailure(userMAC, onReply,
                                                                                  [](const iOS::URLError&) {});
}

void RvRequestCenter::requestForSendMessageForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andSuccess_andFailure(
    S passportName, S password, S phoneNumber, MessageCallback success, MessageCallback failure) {
    GqFenmoorUser::requestForSendMessageForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andSuccess_andFailure(
        passportName, password, phoneNumber,
        Reply("requestForSendMessageForBindMobilePhone",
              {{{1}, nullptr, true},
               {{-1304}, "rvsdk_account_already_binded", false},
               {{-1302}, "rvsdk_phone_invalid", false},
               {{-119, 911}, "rvsdk_phone_send_validcode_limit", false},
               {{-6}, "rvsdk_phone_bind_account_limit", false},
               {{-1}, "rvsdk_later_obtain_again", false},
               {{}, "rvsdk_retry", false}},
              std::move(success), failure),
        Transport(failure));
}

void RvRequestCenter::requestForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andVerificationCode_andSuccess_andFailure(
    S passportName, S password, S phoneNumber, S verificationCode, MessageCallback success, MessageCallback failure) {
    auto effects = [passportName](long long code, const iOS::Value&) {
        if (code == 1) RvUserManager::defaultManager().bindPhoneWith(passportName);
    };
    GqFenmoorUser::requestForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andVerificationCode_andSuccess_andFailure(
        passportName, password, phoneNumber, verificationCode,
        Reply("requestForBindMobilePhone",
              {{{1}, "rvsdk_bind_phone_successed", true},
               {{-1303}, "rvsdk_validcode_error", false},
               {{-6}, "rvsdk_phone_bind_account_limit", false},
               {{}, "rvsdk_retry", false}},
              std::move(success), failure, effects),
        Transport(failure));
}

void RvRequestCenter::requestForHasBindedCellphoneWithAccount_andFinishCallBack_andFailure(S account,
                                                                                           AnswerCallback finish,
                                                                                           MessageCallback failure) {
    auto onReply = [account, finish, failure](const iOS::Value& reply) {
        LogReply("requestForHasBindedCellphone", reply);
        long long code = ResultCode(reply);
        if (code == -1304) {
            RvUserManager::defaultManager().bindPhoneWith(account);
            // Only a text of four characters or more has a four-character tail.
            if (finish) finish(true, Tail(Text(reply, "phoneNum"), 4));
        } else if (code == -1307) {
            if (finish) finish(false, std::nullopt);
        } else if (failure) {
            failure(TipForKey("rvsdk_retry"));
        }
    };
    GqFenwaldUserExtern::requestForIsBindPhoneNumWithPassportName_Success_andFailure(account, onReply, Transport(failure));
}

void RvRequestCenter::requestForSendMessageForRetrievePasswordWithPassportName_andPhoneNumber_andSuccess_andFailure(
    S passportName, S phoneNumber, MessageCallback success, MessageCallback failure) {
    GqFenmoorUser::requestForSendMessageForRetrievePasswordWithPassportName_andPhoneNumber_andSuccess_andFailure(
        passportName, phoneNumber,
        Reply("requestForSendMessageForRetrievePassword",
              {{{1}, nullptr, true},
               {{-1302}, "rvsdk_phone_invalid", false},
               {{-119, 911}, "rvsdk_phone_send_validcode_limit", false},
               {{-1}, "rvsdk_later_obtain_again", false},
               {{}, "rvsdk_retry", false}},
              std::move(success), failure),
        Transport(failure));
}

void RvRequestCenter::requestForSendMessageForCheckMsgCodeWithPassportName_andMsgCode_andSuccess_andFailure(
    S passportName, S msgCode, MessageCallback success, MessageCallback failure) {
    GqFenmoorUser::requestForSendMessageForCheckMsgCodeWithPassportName_andMsgCode_andSuccess_andFailure(
        passportName, msgCode,
        Reply("requestForSendMessageForCheckMsgCode",
              {{{1}, "rvsdk_validcode_check_success", true},
               {{-1303}, "rvsdk_validcode_error", false},
               {{-1304, -200, -1}, nullptr, false},
               {{}, "rvsdk_retry", false}},
              std::move(success), failure),
        Transport(failure));
}

void RvRequestCenter::requestForRetrievePasswordWithPassportName_andNewPassword_andVerificationCode_andSuccess_andFailure(
    S passportName, S newPassword, S verificationCode, MessageCallback success, MessageCallback failure) {
    GqFenmoorUser::requestForRetrievePasswordWithPassportName_andNewPassword_andVerificationCode_andSuccess_andFailure(
        passportName, newPassword, verificationCode,
        Reply("requestForRetrievePassword",
              {{{104}, "rvsdk_reset_password_successed", true},
               {{-1306}, "rvsdk_valid_timeout", false},
               {{-1303}, "rvsdk_validcode_error", false},
               {{}, "rvsdk_retry", false}},
              std::move(success), failure),
        Transport(failure));
}

void RvRequestCenter::requestForDirectlyChangePasswordWithPassportName_andOriginalPassword_andNewPassword_andphoneValiCode_andUserMAC_andSuccess_andFailure(
    S passportName, S originalPassword, S newPassword, S phoneValiCode, S userMAC, MessageCallback success,
    MessageCallback failure) {
    GqFenmoorUser::requestForDirectlyChangePasswordWithPassportName_andOriginalPassword_andNewPassword_andphoneValiCode_andUserMAC_andSuccess_andFailure(
        passportName, originalPassword, newPassword, phoneValiCode, userMAC,
        Reply("requestForDirectlyChangePassword",
              {{{104}, nullptr, true}, {{-1402}, "rvsdk_old_pwd_mistake", false}, {{}, "rvsdk_retry", false}},
              std::move(success), failure),
        Transport(failure));
}

void RvRequestCenter::requestForSendMessageForModifyIdInfosWithPassportName_andPassword_andSuccess_andFailure(
    S passportName, S password, MessageCallback success, MessageCallback failure) {
    GqFenmoorUser::requestForSendMessageForModifyIdInfosWithPassportName_andPassword_andSuccess_andFailure(
        passportName, password,
        Reply("requestForSendMessageForModifyIdInfos",
              {{{1}, nullptr, true},
               {{-1307}, "rvsdk_anit_unbind_phone", false},
               {{911}, "rvsdk_phone_send_validcode_limit", false},
               {{-1}, "rvsdk_later_obtain_again", false},
               {{}, "rvsdk_retry", false}},
              std::move(success), failure),
        Transport(failure));
}

void RvRequestCenter::requestForModifyIdInfosWithPassportName_andPassword_andIdCode_andRealName_andMsgCode_andSuccess_andFailure(
    S passportName, S password, S idCode, S realName, S msgCode, MessageCallback success, MessageCallback failure) {
    GqFenwaldUserExtern::requestForModifyIdInfosWithPassportName_andPassword_andIdCode_andRealName_andMsgCode_andSuccess_andFailure(
        passportName, password, idCode, realName, msgCode,
        Reply("requestForModifyIdInfos",
              {{{1}, "rvsdk_infomation_perfect", true},
               {{-1417}, "rvsdk_already_anit", false},
               {{-1402}, "rvsdk_old_pwd_mistake", false},
               {{-1340, -1307}, "rvsdk_anit_unbind_phone", false},
               {{-1303}, "rvsdk_validcode_error", false},
               {{-1406, -1308, -200, -100}, "rvsdk_retry", false},
               {{}, "rvsdk_anit_failed", false}},
              std::move(success), failure),
        Transport(failure));
}

void RvRequestCenter::requestForIsModifiedWithPassportName_andKey_andFinishCallBack_andFailure(S passportName, S key,
                                                                                              AnswerCallback finish,
                                                                                              MessageCallback failure) {
    auto onReply = [finish, failure](const iOS::Value& reply) {
        LogReply("requestForIsModified", reply);
        long long code = ResultCode(reply);
        if (code == -1417) {
            if (finish) finish(true, Text(reply, "idCode"));
        } else if (code == 1 || code == -1) {
            if (finish) finish(false, std::nullopt);
        } else if (failure) {
            failure(TipForKey("rvsdk_retry"));
        }
    };
    GqFenwaldUserExtern::requestForIsModifiedWithPassportName_andKey_Success_andFailure(passportName, key, onReply,
                                                                                        Transport(failure));
}

}  // namespace zt
