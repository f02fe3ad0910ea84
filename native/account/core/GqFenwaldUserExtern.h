#pragma once

#include <string>

#include "native/account/requests/GqFenmoorUser.h"

namespace zt {

// The account service's extra requests: the bound-phone and identity questions
// and the identity change. Replies arrive as dictionaries (empty when no JSON
// object) on the main thread.
class GqFenwaldUserExtern {
public:
    using Success = GqFenmoorUser::Success;
    using Failure = GqFenmoorUser::Failure;

    static void requestForIsBindPhoneNumWithPassportName_Success_andFailure(const std::string& passportName,
                                                                           Success success, Failure failure);
    static void requestForIsModifiedWithPassportName_andKey_Success_andFailure(const std::string& passportName,
                                                                              const std::string& key, Success success,
                                                                              Failure failure);
    static void requestForModifyIdInfosWithPassportName_andPassword_andIdCode_andRealName_andMsgCode_andSuccess_andFailure(
        const std::string& passportName, const std::string& password, const std::string& idCode,
        const std::string& realName, const std::string& msgCode, Success success, Failure failure);
};

}  // namespace zt
