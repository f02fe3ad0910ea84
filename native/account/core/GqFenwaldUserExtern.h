#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "native/account/requests/GqFenmoorUser.h"
#include "native/account/requests/GqFenmoorUserAPIClient.h"

namespace zt {

// The HTTP client of the extra requests: the same form client as the main
// account API's, with its own base chosen once, at its first use (safe from
// any thread), from the SDK's online flag of that moment.
class GqFenwaldUserExternAPIClient {
public:
    static GqFenmoorUserAPIClient& sharedClient();
};

// The account service's extra requests: the bound-phone and identity questions
// and the identity change. Replies arrive as dictionaries (empty when no JSON
// object) on the main thread.
class GqFenwaldUserExtern {
public:
    using Success = GqFenmoorUser::Success;
    using Failure = GqFenmoorUser::Failure;

    static constexpr const char* GqIsBindPhoneNum = "isBindPhoneNum";
    static constexpr const char* GqIsModified = "checkUserIsModifyIDINFOS";
    static constexpr const char* GqModifyIdInfos = "modifyIdInfosWithBindPhoneCheck";

    static void requestForIsBindPhoneNumWithPassportName_Success_andFailure(const std::string& passportName,
                                                                           Success success, Failure failure);
    static void requestForIsModifiedWithPassportName_andKey_Success_andFailure(const std::string& passportName,
                                                                              const std::string& key, Success success,
                                                                              Failure failure);
    static void requestForModifyIdInfosWithPassportName_andPassword_andIdCode_andRealName_andMsgCode_andSuccess_andFailure(
        const std::string& passportName, const std::string& password, const std::string& idCode,
        const std::string& realName, const std::string& msgCode, Success success, Failure failure);

    static iOS::Value gqUrlDecodeForUserWithJSONData(std::string_view data) {
        return GqFenmoorUser::gqUrlDecodeForUserWithJSONData(data);
    }
    static std::optional<std::string> gqUrlDecodeToNSStringForUserWithJSONData(std::string_view data) {
        return GqFenmoorUser::gqUrlDecodeToNSStringForUserWithJSONData(data);
    }

private:
    static void Post(const char* path, const GqFenmoorUserAPIClient::Parameters& parameters, Success success,
                     Failure failure);
};

}  // namespace zt
