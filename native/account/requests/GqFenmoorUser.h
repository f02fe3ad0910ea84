#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "native/account/requests/GqFenmoorUserAPIClient.h"
#include "platform/ios/JSONSerialization.h"

namespace zt {

// The wire layer of the account service: each operation posts its values
// under fixed form names to a fixed path and hands the reply, decoded to a
// dictionary (empty when the body is no JSON object), to the success
// callback, or the client's error to the failure callback. It neither
// encrypts nor checks anything.
class GqFenmoorUser {
public:
    using Success = std::function<void(const iOS::Value& reply)>;
    using TextSuccess = std::function<void(const std::optional<std::string>& reply)>;
    using Failure = GqFenmoorUserAPIClient::Failure;
    using S = const std::string&;

    static void requestForLoginWithPassportName_andPassword_andUserType_andUserMAC_andSuccess_andFailure(
        S passportName, const std::optional<std::string>& password, S userType, S userMAC, Success success,
        Failure failure);
    static void requestForFastRegisterWithPassportName_andPassword_andMacAddress_andGameId_andSuccess_andFailure(
        S passportName, S password, S macAddress, S gameId, Success success, Failure failure);
    static void requestForUserBindWithPassportName_andNewPassportName_andNewPassword_andUserMAC_andUserIP_andSuccess_andFailure(
        S passportName, S newPassportName, S newPassword, S userMAC, S userIP, Success success, Failure failure);
    static void requestForSendMessageForUserRegWithPhoneNumber_andSuccess_andFailure(S phoneNumber, Success success,
                                                                                     Failure failure);
    static void requestForUserRegistWithPhoneNumber_andPassword_andIdCode_andRealName_andGameId_andUserMac_andValidate_andSuccess_andFailure(
        S phoneNumber, S password, S idCode, S realName, S gameId, S userMac, S validate, Success success,
        Failure failure);
    static void requestForSendMessageForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andSuccess_andFailure(
        S passportName, S password, S phoneNumber, Success success, Failure failure);
    static void requestForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andVerificationCode_andSuccess_andFailure(
        S passportName, S password, S phoneNumber, S verificationCode, Success success, Failure failure);
    static void requestForSendMessageForRetrievePasswordWithPassportName_andPhoneNumber_andSuccess_andFailure(
        S passportName, S phoneNumber, Success success, Failure failure);
    static void requestForSendMessageForCheckMsgCodeWithPassportName_andMsgCode_andSuccess_andFailure(
        S passportName, S msgCode, Success success, Failure failure);
    static void requestForRetrievePasswordWithPassportName_andNewPassword_andVerificationCode_andSuccess_andFailure(
        S passportName, S newPassword, S verificationCode, Success success, Failure failure);
    static void requestForDirectlyChangePasswordWithPassportName_andOriginalPassword_andNewPassword_andphoneValiCode_andUserMAC_andSuccess_andFailure(
        S passportName, S originalPassword, S newPassword, S phoneValiCode, S userMAC, Success success,
        Failure failure);
    static void requestForRegistRandomLoginWithgameId_andUserMAC_andUserIP_andKey_andSuccess_andFailure(
        S gameId, S userMAC, S userIP, S key, Success success, Failure failure);
    static void requestForGetUserFromDataBaseWithUserMAC_andSuccess_andFailure(S userMAC, Success success,
                                                                               Failure failure);
    static void requestForSendMessageForModifyIdInfosWithPassportName_andPassword_andSuccess_andFailure(
        S passportName, S password, Success success, Failure failure);

    // Part of the interface, called by nothing here.
    static void requestForRandomPassportWithSuccess_andFailure(Success success, Failure failure);
    static void requestForSendMessageForMobilePhoneRegisterWithPhoneNumber_andSuccess_andFailure(S phoneNumber,
                                                                                                 Success success,
                                                                                                 Failure failure);
    static void requestForMobilePhoneRegisterWithPassportName_andPassword_andVerificationCode_andMacAddress_andSuccess_andFailure(
        S passportName, S password, S verificationCode, S macAddress, Success success, Failure failure);
    static void requestForGetGameInfoWithPageNumber_andSuccess_andFailure(S pageNumber, Success success,
                                                                          Failure failure);
    static void requestForUploadCrashLogWithVersion_andClientBundleVersion_andIosUID_andPlatform_andDevcie_andSystem_andJailBroken_andError_andSuccess_andFailure(
        S version, S clientBundleVersion, S iosUID, S platform, S device, S system, S jailBroken, S error,
        TextSuccess success, Failure failure);
    static void requestForDeviceActivationWithJsonData_andSuccess_andFailure(S jsonData, Success success,
                                                                             Failure failure);
    static void requestForGetPassportInfoByUIDWithIosUID_andSuccess_andFailure(S iosUID, Success success,
                                                                               Failure failure);

    static iOS::Value gqUrlDecodeForUserWithJSONData(std::string_view data);
    static std::optional<std::string> gqUrlDecodeToNSStringForUserWithJSONData(std::string_view data);

    // The common post of every operation (also used by the account requests
    // of the SDK's own client).
    static void Post(const std::string& path, const GqFenmoorUserAPIClient::Parameters& parameters, Success success,
                     Failure failure);
};

}  // namespace zt
