#include "native/account/requests/RvDeviceActivation.h"

#include <cmath>

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/requests/RvDeviceMessage.h"
#include "native/account/requests/RvNetworkManager.h"
#include "native/sdk/common/NativeSettings.h"
#include "platform/engine/Debug.h"
#include "platform/ios/Bundle.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

using namespace iOS;

Value RvDeviceActivation::Record() {
    auto info = Bundle::mainBundle().infoDictionary();
    std::optional<std::string> gameId;
    if (info.is_object())
        if (auto it = info.find("UxGameID"); it != info.end() && it->is_string()) gameId = it->get<std::string>();
    engine::Debug::Log("bundleId : " + RvDeviceMessage::clientBundleid() + " , gameId : " + gameId.value_or("(null)"));
    if (!gameId) engine::Debug::Log("请在info.plist中配置UxGameID");

    Value record = Value::object();
    record["iosUID"] = RvIADDDeviceIdentifier::getUniqueIdentifier();
    record["sdkVersion"] = SdkVersion;
    record["sdkPlatform"] = "Rv";
    if (gameId) record["sdkGameID"] = *gameId;
    record["deviceName"] = RvDeviceMessage::platformString();
    record["deviceVersion"] = RvDeviceMessage::systemVersion();
    record["timestamp"] = std::to_string(static_cast<long long>(std::floor(WallClock::now())));
    record["netType"] = std::to_string(RvIADDDeviceIdentifier::judgeNet());
    // Reversed on purpose: the service takes "0" for a device with the signs.
    record["jailBroken"] = RvDeviceMessage::isJailBroken() ? "0" : "1";
    return record;
}

std::optional<std::string> RvDeviceActivation::toJSONData(const Value& record) {
    std::string text = JSONSerialization::WritePretty(record);
    if (text.empty()) return std::nullopt;
    return text;
}

void RvDeviceActivation::rvDeviceActivation() {
    if (UserDefaults::standard().boolForKey(ActivatedKey)) return;
    auto base = NativeSettings::Get(BaseUrlSetting);
    if (!base) {
        engine::Debug::Log(std::string("no SDK service address (") + BaseUrlSetting + "): the install report is not sent");
        return;
    }
    Value record = Record();
    auto json = toJSONData(record);
    std::string url = *base + Path + "?data=" + RvIADDDeviceIdentifier::urlValueEncode(json.value_or(""));
    RvNetworkManager::Params params;
    for (const auto& [name, value] : record.items()) params[name] = value.get<std::string>();
    RvNetworkManager::init()->sendMessageToBaseURL_WithParams_AndMethod_AndDataDictionary_FinishCallbackBlock(
        url, params, RvNetworkManager::MethodGet, {}, [](const std::optional<std::string>& reply) {
            auto& defaults = UserDefaults::standard();
            defaults.setBool(ActivatedKey, reply && *reply == "ok");
            defaults.synchronize();
            engine::Debug::Log(reply.value_or("(null)"));
        });
}

}  // namespace zt
