#include "native/account/core/GqFenwaldUserExtern.h"

#include <mutex>

#include "native/account/core/RvSDK.h"
#include "native/sdk/common/NativeSettings.h"
#include "platform/ios/ProcessState.h"

namespace zt {

namespace {

struct ExternClient {
    std::mutex mutex;
    std::optional<GqFenmoorUserAPIClient> client;
    void Reset() {
        std::lock_guard lock(mutex);
        client.reset();
    }
};

}  // namespace

GqFenmoorUserAPIClient& GqFenwaldUserExternAPIClient::sharedClient() {
    auto& shared = iOS::ProcessState<ExternClient>();
    std::lock_guard lock(shared.mutex);
    if (!shared.client) {
        const char* key =
            RvSDK::defaultSDK().isOnline() ? NativeSettings::AccountOnlineBaseUrl : NativeSettings::AccountTestBaseUrl;
        shared.client = GqFenmoorUserAPIClient::initWithBaseURL(NativeSettings::Require(key), key);
    }
    return *shared.client;
}

void GqFenwaldUserExtern::Post(const char* path, const GqFenmoorUserAPIClient::Parameters& parameters, Success success,
                               Failure failure) {
    GqFenmoorUserAPIClient::DataSuccess onData;
    if (success)
        onData = [success = std::move(success)](const std::string& body) {
            success(gqUrlDecodeForUserWithJSONData(body));
        };
    GqFenwaldUserExternAPIClient::sharedClient().POST(path, parameters, std::move(onData), std::move(failure));
}

void GqFenwaldUserExtern::requestForIsBindPhoneNumWithPassportName_Success_andFailure(const std::string& passportName,
                                                                                      Success success, Failure failure) {
    Post(GqIsBindPhoneNum, {{"passportName", passportName}}, std::move(success), std::move(failure));
}

void GqFenwaldUserExtern::requestForIsModifiedWithPassportName_andKey_Success_andFailure(const std::string& passportName,
                                                                                         const std::string& key,
                                                                                         Success success,
                                                                                         Failure failure) {
    Post(GqIsModified, {{"passportName", passportName}, {"key", key}}, std::move(success), std::move(failure));
}

void GqFenwaldUserExtern::requestForModifyIdInfosWithPassportName_andPassword_andIdCode_andRealName_andMsgCode_andSuccess_andFailure(
    const std::string& passportName, const std::string& password, const std::string& idCode,
    const std::string& realName, const std::string& msgCode, Success success, Failure failure) {
    Post(GqModifyIdInfos,
         {{"passportName", passportName},
          {"password", password},
          {"idCode", idCode},
          {"realName", realName},
          {"msgCode", msgCode}},
         std::move(success), std::move(failure));
}

}  // namespace zt
