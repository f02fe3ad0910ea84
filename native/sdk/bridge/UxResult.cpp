/*
 * Turns result records into the JSON text the game receives. The builders here share Write and
 * differ in the line logged when writing fails.
 */
#include "native/sdk/bridge/UxResult.h"

#include "platform/engine/Debug.h"

namespace zt {

namespace {

// Null `failureLine`: the failure is silent.
std::string Write(const iOS::Value& record, const char* failureLine) {
    try {
        return iOS::JSONSerialization::WritePretty(record);
    } catch (const std::exception&) {
        if (failureLine) engine::Debug::Log(failureLine);
        // Callers get an empty text instead of an exception, so an answer can still go out when
        // writing fails.
        return {};
    }
}

}  // namespace

std::string UxResult::getInitStringWithDictionary(const iOS::Value& record) {
    return Write(record, "获取初始化信息失败！");
}

std::string UxResult::getLoginStringWithDictionary(const iOS::Value& record) {
    return Write(record, "获取登陆信息失败！");
}

std::string UxResult::getLoginFailedStringWithDictionary(const iOS::Value& record) {
    return Write(record, "登陆失败失败！");
}

std::string UxResult::getLogoutSuccessStringWithDictionary(const iOS::Value& record) { return Write(record, nullptr); }

std::string UxResult::getPayStringWithDictionary(const iOS::Value& record) {
    return Write(record, "获取支付信息失败！");
}

}  // namespace zt
