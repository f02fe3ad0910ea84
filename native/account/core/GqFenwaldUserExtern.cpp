#include "native/account/core/GqFenwaldUserExtern.h"

namespace zt {

void GqFenwaldUserExtern::requestForIsBindPhoneNumWithPassportName_Success_andFailure(const std::string& passportName,
                                                                                      Success success, Failure failure) {
    GqFenmoorUser::Post("isBindPhoneNum", {{"passportName", passportName}}, std::move(success), std::move(failure));
}

void GqFenwaldUserExtern::requestForIsModifiedWithPassportName_andKey_Success_andFailure(const std::string& passportName,
                                                                                         const std::string& key,
                                                                                         Success success,
                                                                                         Failure failure) {
    GqFenmoorUser::Post("checkUserIsModifyIDINFOS", {{"passportName", passportName}, {"key", key}}, std::move(success),
                        std::move(failure));
}

void GqFenwaldUserExtern::requestForModifyIdInfosWithPassportName_andPassword_andIdCode_andRealName_andMsgCode_andSuccess_andFailure(
    const std::string& passportName, const std::string& password, const std::string& idCode,
    const std::string& realName, const std::string& msgCode, Success success, Failure failure) {
    GqFenmoorUser::Post("modifyIdInfosWithBindPhoneCheck",
                        {{"passportName", passportName},
                         {"password", password},
                         {"idCode", idCode},
                         {"realName", realName},
                         {"msgCode", msgCode}},
                        std::move(success), std::move(failure));
}

}  // namespace zt
