#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ios/JSONSerialization.h"

namespace zt {

// The request layer of the account SDK: each operation sends one account
// request, reads the reply's "resultCode", carries out the effects of its
// row (saved accounts, current account, token, automatic sign-in, signed-in
// state), picks a tip (a key of the "RvTipsString" table) and calls back.
// Everything runs on the main thread; absent callbacks are never called.
// Log lines mask passwords, tokens, identity codes and phone numbers.
class RvRequestCenter {
public:
    using Tip = std::optional<std::string>;
    using MessageCallback = std::function<void(const Tip& tip)>;
    using LoginSuccess = std::function<void(bool fastLogin, const Tip& tip)>;
    using LoginFailure = std::function<void(bool fastLogin, const Tip& tip, const std::optional<std::string>& message)>;
    using ListCallback = std::function<void(const std::vector<iOS::Value>& accounts)>;
    using AnswerCallback = std::function<void(bool answer, const std::optional<std::string>& text)>;
    using S = const std::string&;

    // Sign-in and registration.
    static void requestForLoginWithAccount_andPassword_withFastLogin_andSuccess_andFailure(
        S account, S password, bool fastLogin, LoginSuccess success, LoginFailure failure);
    static void requestForFastLoginWithSuccess_andFailure(MessageCallback success, MessageCallback failure);
    static void requestForFastRegisterWithPassportName_andPassword_andMacAddress_andGameId_andSuccess_andFailure(
        S passportName, S password, S macAddress, S gameId, MessageCallback success, MessageCallback failure);
    static void requestForSendMessageForUserRegWithPhoneNumber_andSuccess_andFailure(S phoneNumber,
                                                                                     MessageCallback success,
                                                                                     MessageCallback failure);
    static void requestForUserRegistWithPhoneNumber_andPassword_andIdCode_andRealName_andGameId_andUserMac_andValidate_andSuccess_andFailure(
        S phoneNumber, S password, S idCode, S realName, S gameId, S userMac, S validate, MessageCallback success,
        MessageCallback failure);
    static void requestForUserBindWithPassportName_andNewPassportName_andOldPassword_andNewPassword_andUserMAC_isSwitchAccount_andSuccess_andFailure(
        S passportName, S newPassportName, S oldPassword, S newPassword, S userMAC, bool switchAccount,
        MessageCallback success, MessageCallback failure);
    static void requestForGetUserFromDataBaseWithUserMAC_andFinishCallBack_andFailure(S userMAC, ListCallback finish,
                                                                                      MessageCallback failure);

    // Phone binding, password and identity.
    static void requestForSendMessageForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andSuccess_andFailure(
        S passportName, S password, S phoneNumber, MessageCallback success, MessageCallback failure);
    static void requestForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andVerificationCode_andSuccess_andFailure(
        S passportName, S password, S phoneNumber, S verificationCode, MessageCallback success,
        MessageCallback failure);
    static void requestForHasBindedCellphoneWithAccount_andFinishCallBack_andFailure(S account, AnswerCallback finish,
                                                                                     MessageCallback failure);
    static void requestForSendMessageForRetrievePasswordWithPassportName_andPhoneNumber_andSuccess_andFailure(
        S passportName, S phoneNumber, MessageCallback success, MessageCallback failure);
    static void requestForSendMessageForCheckMsgCodeWithPassportName_andMsgCode_andSuccess_andFailure(
        S passportName, S msgCode, MessageCallback success, MessageCallback failure);
    static void requestForRetrievePasswordWithPassportName_andNewPassword_andVerificationCode_andSuccess_andFailure(
        S passportName, S newPassword, S verificationCode, MessageCallback success, MessageCallback failure);
    static void requestForDirectlyChangePasswordWithPassportName_andOriginalPassword_andNewPassword_andphoneValiCode_andUserMAC_andSuccess_andFailure(
        S passportName, S originalPassword, S newPassword, S phoneValiCode, S userMAC, MessageCallback success,
        MessageCallback failure);
    static void requestForSendMessageForModifyIdInfosWithPassportName_andPassword_andSuccess_andFailure(
        S passportName, S password, MessageCallback success, MessageCallback failure);
    static void requestForModifyIdInfosWithPassportName_andPassword_andIdCode_andRealName_andMsgCode_andSuccess_andFailure(
        S passportName, S password, S idCode, S realName, S msgCode, MessageCallback success, MessageCallback failure);
    static void requestForIsModifiedWithPassportName_andKey_andFinishCallBack_andFailure(S passportName, S key,
                                                                                        AnswerCallback finish,
                                                                                        MessageCallback failure);

    // 17 digits "yyyyMMddHHmmssSSS" in local time.
    static std::string stringFromDate(double secondsSince1970);

    // The tip of a key: its text in "RvTipsString" of "RvSDKResource.bundle"
    // (the key itself when the table lacks it); nothing without the bundle.
    static Tip TipForKey(const std::string& key);
    // The tip key of a transport error code.
    static std::string TransportTipKey(int code);
    // "resultCode" as a number or numeric text; absent or not numeric: 0.
    static long long ResultCode(const iOS::Value& reply);
};

}  // namespace zt
