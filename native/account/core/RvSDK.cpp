#include "native/account/core/RvSDK.h"

#include "platform/ios/JSONSerialization.h"
#include "platform/ios/ProcessState.h"

namespace zt {

RvSDK& RvSDK::defaultSDK() { return iOS::ProcessState<RvSDK>(); }

std::string RvSDK::LoginSuccessText(const std::string& userId, const std::string& token) {
    return iOS::JSONSerialization::WritePretty(iOS::Value{{"userId", userId}, {"token", token}, {"code", 1}});
}

std::string RvSDK::LoginFailureText(const std::string& message) {
    return iOS::JSONSerialization::WritePretty(iOS::Value{{"code", -1}, {"msg", message}});
}

}  // namespace zt
