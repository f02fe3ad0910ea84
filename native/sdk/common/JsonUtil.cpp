#include "native/sdk/common/JsonUtil.h"

#include <array>
#include <string>

#include "native/sdk/common/Log.h"
#include "platform/engine/Debug.h"

namespace zt {

bool JsonUtil::IsSecretKey(std::string_view key) {
    static constexpr std::array<std::string_view, 7> secrets{"password", "newPW",   "originalPW", "newPassword",
                                                             "token",    "idCode", "phoneNum"};
    for (auto secret : secrets)
        if (key == secret) return true;
    return false;
}

iOS::Value JsonUtil::MaskSecrets(const iOS::Value& value) {
    if (value.is_object()) {
        iOS::Value masked = iOS::Value::object();
        for (const auto& [key, element] : value.items())
            masked[key] = IsSecretKey(key) ? iOS::Value("***") : MaskSecrets(element);
        return masked;
    }
    if (value.is_array()) {
        iOS::Value masked = iOS::Value::array();
        for (const auto& element : value) masked.push_back(MaskSecrets(element));
        return masked;
    }
    return value;
}

std::string JsonUtil::MaskedBody(std::string_view data) {
    if (auto parsed = iOS::JSONSerialization::Parse(data)) return Log::descriptionWithLocale(MaskSecrets(*parsed));
    std::string text = "<";
    text += std::to_string(data.size());
    return text += " bytes>";
}

std::optional<iOS::Value> JsonUtil::jsonToDictionary(std::string_view data) {
    std::optional<iOS::Value> result;
    if (!data.empty()) result = iOS::JSONSerialization::Parse(data);
    if (!result || result->is_null()) {
        result.reset();
        engine::Debug::Log("从服务器获取的json串有误：" + MaskedBody(data));
    }
    engine::Debug::Log("json -> dic : " + (result ? Log::descriptionWithLocale(MaskSecrets(*result)) : std::string("(null)")));
    return result;
}

}  // namespace zt
