#include "native/account/requests/GqFenmoorUser.h"

#include "native/sdk/common/JsonUtil.h"
#include "native/sdk/common/TextValues.h"

namespace zt {

using Parameters = GqFenmoorUserAPIClient::Parameters;

iOS::Value GqFenmoorUser::gqUrlDecodeForUserWithJSONData(std::string_view data) {
    auto value = JsonUtil::jsonToDictionary(data);
    if (value && value->is_object()) return *value;
    return iOS::Value::object();
}

std::optional<std::string> GqFenmoorUser::gqUrlDecodeToNSStringForUserWithJSONData(std::string_view data) {
    if (!TextValues::isValidUtf8(data)) return std::nullopt;
    return std::string(data);
}

void GqFenmoorUser::Post(const std::string& path, const Parameters& parameters, Success success, Failure failure) {
    GqFenmoorUserAPIClient::DataSuccess onData;
    // Without a success callback the reply is not decoded at all.
    if (success)
        onData = [success = std::move(success)](const std::string& body) {
            success(gqUrlDecodeForUserWithJSONData(body));
        };
    GqFenmoorUserAPIClient::sharedClient().POST(path, parameters, std::move(onData), std::move(failure));
}

void GqFenmoorUser::requestForLoginWithPassportName_andPassword_andUserType_andUserMAC_andSuccess_andFailure(
    S passportName, const std::optional<std::string>& password, S userType, S userMAC, Success success,
    Failure failure) {
    Post("userLogin",
         {{"passportName", passportName}, {"password", password.value_or("")}, {"strType", userType}, {"userMAC", userMAC}},
         std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForFastRegisterWithPassportName_andPassword_andMacAddress_andGameId_andSuccess_andFailure(
    S passportName, S password, S macAddress, S gameId, Success success, Failure failure) {
    Post("userRegister", {{"passportName", passportName}, {"password", password}, {"userMAC", macAddress}, {"gameId", gameId}},
         std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForUserBindWithPassportName_andNewPassportName_andNewPassword_andUserMAC_andUserIP_andSuccess_andFailure(
    S passportName, S newPassportName, S newPassword, S userMAC, S userIP, Success success, Failure failure) {
    Post("bindPassportWithOutCheckPW",
         {{"passportName", passportName},
          {"newPassportName", newPassportName},
          {"newPassword", newPassword},
          {"userMAC", userMAC},
          {"userIP", userIP}},
         std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForSendMessageForUserRegWithPhoneNumber_andSuccess_andFailure(S phoneNumber, Success success,
                                                                                         Failure failure) {
    Post("sendMsgForUserReg", {{"phoneNum", phoneNumber}}, std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForUserRegistWithPhoneNumber_andPassword_andIdCode_andRealName_andGameId_andUserMac_andValidate_andSuccess_andFailure(
    S phoneNumber, S password, S idCode, S realName, S gameId, S userMac, S validate, Success success, Failure failure) {
    Post("userRegForPhone",
         {{"passportName", phoneNumber},
          {"password", password},
          {"idcode", idCode},
          {"realName", realName},
          {"gameId", gameId},
          {"userMAC", userMac},
          {"validate", validate}},
         std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForSendMessageForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andSuccess_andFailure(
    S passportName, S password, S phoneNumber, Success success, Failure failure) {
    Post("bindUserSendMessage", {{"passportName", passportName}, {"password", password}, {"phoneNum", phoneNumber}},
         std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForBindMobilePhoneWithPassportName_andPassword_andPhoneNumber_andVerificationCode_andSuccess_andFailure(
    S passportName, S password, S phoneNumber, S verificationCode, Success success, Failure failure) {
    Post("bindPhoneForUser",
         {{"passportName", passportName}, {"password", password}, {"phoneNum", phoneNumber}, {"valiCode", verificationCode}},
         std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForSendMessageForRetrievePasswordWithPassportName_andPhoneNumber_andSuccess_andFailure(
    S passportName, S phoneNumber, Success success, Failure failure) {
    Post("sendMsgForModifyUserPwd", {{"passportName", passportName}, {"phoneNum", phoneNumber}}, std::move(success),
         std::move(failure));
}

void GqFenmoorUser::requestForSendMessageForCheckMsgCodeWithPassportName_andMsgCode_andSuccess_andFailure(
    S passportName, S msgCode, Success success, Failure failure) {
    Post("validatMsgCode", {{"passportName", passportName}, {"msgCode", msgCode}}, std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForRetrievePasswordWithPassportName_andNewPassword_andVerificationCode_andSuccess_andFailure(
    S passportName, S newPassword, S verificationCode, Success success, Failure failure) {
    Post("phoneModifyUserPWD",
         {{"passportName", passportName}, {"newPW", newPassword}, {"phoneValiCode", verificationCode}},
         std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForDirectlyChangePasswordWithPassportName_andOriginalPassword_andNewPassword_andphoneValiCode_andUserMAC_andSuccess_andFailure(
    S passportName, S originalPassword, S newPassword, S phoneValiCode, S userMAC, Success success, Failure failure) {
    Post("directModifyUserPWD",
         {{"passportName", passportName},
          {"originalPW", originalPassword},
          {"newPW", newPassword},
          {"phoneValiCode", phoneValiCode},
          {"userMAC", userMAC}},
         std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForRegistRandomLoginWithgameId_andUserMAC_andUserIP_andKey_andSuccess_andFailure(
    S gameId, S userMAC, S userIP, S key, Success success, Failure failure) {
    Post("regRandomLogin", {{"gameId", gameId}, {"userMAC", userMAC}, {"userIP", userIP}, {"key", key}},
         std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForGetUserFromDataBaseWithUserMAC_andSuccess_andFailure(S userMAC, Success success,
                                                                                   Failure failure) {
    Post("getPassportByMac", {{"userMAC", userMAC}}, std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForSendMessageForModifyIdInfosWithPassportName_andPassword_andSuccess_andFailure(
    S passportName, S password, Success success, Failure failure) {
    Post("sendMsgForPerfectIDCard", {{"passportName", passportName}, {"password", password}}, std::move(success),
         std::move(failure));
}

void GqFenmoorUser::requestForRandomPassportWithSuccess_andFailure(Success success, Failure failure) {
    Post("randomUser", {}, std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForSendMessageForMobilePhoneRegisterWithPhoneNumber_andSuccess_andFailure(S phoneNumber,
                                                                                                     Success success,
                                                                                                     Failure failure) {
    Post("sendMsgForUserReg", {{"phoneNum", phoneNumber}}, std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForMobilePhoneRegisterWithPassportName_andPassword_andVerificationCode_andMacAddress_andSuccess_andFailure(
    S passportName, S password, S verificationCode, S macAddress, Success success, Failure failure) {
    Post("userRegForPhone",
         {{"passportName", passportName}, {"password", password}, {"validate", verificationCode}, {"userMAC", macAddress}},
         std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForGetGameInfoWithPageNumber_andSuccess_andFailure(S pageNumber, Success success,
                                                                              Failure failure) {
    Post("getGameInfo", {{"offset", pageNumber}}, std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForUploadCrashLogWithVersion_andClientBundleVersion_andIosUID_andPlatform_andDevcie_andSystem_andJailBroken_andError_andSuccess_andFailure(
    S version, S clientBundleVersion, S iosUID, S platform, S device, S system, S jailBroken, S error,
    TextSuccess success, Failure failure) {
    GqFenmoorUserAPIClient::DataSuccess onData;
    if (success)
        onData = [success = std::move(success)](const std::string& body) {
            success(gqUrlDecodeToNSStringForUserWithJSONData(body));
        };
    GqFenmoorUserAPIClient::sharedClient().POST("postClientLog",
                                                {{"version", version},
                                                 {"clientBundleversion", clientBundleVersion},
                                                 {"iosUID", iosUID},
                                                 {"platform", platform},
                                                 {"device", device},
                                                 {"system", system},
                                                 {"jailBroken", jailBroken},
                                                 {"error", error}},
                                                std::move(onData), std::move(failure));
}

void GqFenmoorUser::requestForDeviceActivationWithJsonData_andSuccess_andFailure(S jsonData, Success success,
                                                                                 Failure failure) {
    Post("activationSdkIos", {{"data", jsonData}}, std::move(success), std::move(failure));
}

void GqFenmoorUser::requestForGetPassportInfoByUIDWithIosUID_andSuccess_andFailure(S iosUID, Success success,
                                                                                   Failure failure) {
    Post("getInfoByMac", {{"userMAC", iosUID}}, std::move(success), std::move(failure));
}

}  // namespace zt
