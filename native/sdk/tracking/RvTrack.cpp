#include "native/sdk/tracking/RvTrack.h"

#include <cstdio>

#include "native/sdk/common/JsonUtil.h"
#include "native/sdk/common/StartedState.h"
#include "native/sdk/tracking/RvEventsDB.h"
#include "native/sdk/tracking/RvTrackDeviceMessage.h"
#include "native/sdk/tracking/RvTrackEvent.h"
#include "native/sdk/tracking/RvTrackMessages.h"
#include "native/sdk/tracking/TrackingQueue.h"
#include "platform/engine/Debug.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

namespace {

void Merge(TextMap& into, const TextMap& record) {
    for (const auto& [key, value] : record) into[key] = value;
}

// A value member as text: a missing member (or a value that is no object) reads as "".
std::string Member(const std::optional<iOS::Value>& value, const char* key) {
    if (!value || !value->is_object()) return "";
    auto it = value->find(key);
    if (it == value->end() || it->is_null()) return "";
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::string Now() { return RvTrack::stringFromDate(iOS::WallClock::now()); }

}  // namespace

RvTrack& RvTrack::shareInstance() { return StartedState<RvTrack>(); }

void RvTrack::Start() {
    TrackingQueue::async([] { RvLocalDataHandle().clearLocalDataWhileOverdue(); });
}

std::optional<iOS::Value> RvTrack::jsonToDictionary(const std::string& text) {
    auto value = iOS::JSONSerialization::Parse(text);
    engine::Debug::Log("jsontoDict : " + (value ? iOS::JSONSerialization::WriteCompact(JsonUtil::MaskSecrets(*value))
                                                 : std::string("(null)")));
    return value;
}

std::optional<std::string> RvTrack::toJSONData(const TextMap& dictionary) {
    iOS::Value object = iOS::Value::object();
    for (const auto& [key, value] : dictionary) object[key] = value;
    try {
        std::string text = iOS::JSONSerialization::WriteCompact(object);
        if (text.empty()) return std::nullopt;
        return text;
    } catch (const std::exception&) {
        return std::nullopt;  // a value that is not UTF-8
    }
}

std::string RvTrack::stringFromDate(double secondsSince1970) {
    char text[32];
    std::snprintf(text, sizeof text, "%0.f", secondsSince1970 * 1000.0);
    return text;
}

void RvTrack::eventTrackWithEventType_andEventValue(const std::optional<std::string>& type,
                                                    const std::string& value) {
    engine::Debug::Log(std::string("-[RvTrack eventTrackWithEventType:andEventValue:]  ") +
                       JsonUtil::MaskedBody(value) + ",");
    if (!type) {
        TrackingQueue::async([] { engine::Debug::Log("传入eventType参数为空."); });
        return;
    }
    TrackingQueue::async([this, type = *type, value] { Dispatch(type, value); });
}

void RvTrack::Dispatch(const std::string& type, const std::string& text) {
    auto value = jsonToDictionary(text);
    auto read = [&](const char* key) { return Member(value, key); };
    CPInfo cp;
    UserInfo user;
    PayInfo pay;
    auto& game = RvTrackGameMessage::currentGame();
    auto& device = RvTrackDeviceMessage::currentDevice();
    auto& logoutUser = RvTrackLogoutUserMessage::currentUser();
    auto& extra = AdditionalMessage::currentAdditional();
    auto roleFields = [&] {
        user.setServerId(read("rv_track_server_id"));
        user.setServerName(read("rv_track_server_name"));
        user.setRoleId(read("rv_track_role_id"));
        user.setRoleName(read("rv_track_role_name"));
        user.setRoleLevel(read("rv_track_role_level"));
        user.setCreateRoleTime(read("rv_track_role_create_time"));
        user.setRoleBanlance(read("rv_track_role_balance"));
        user.setRoleUnion(read("rv_track_role_union"));
        user.setRoleCareer(read("rv_track_role_career"));
        user.setRoleGender(read("rv_track_role_gender"));
        user.setRoleFaction(read("rv_track_role_faction"));
    };
    auto keys = [&] {
        extra.key1 = read("rv_track_key1");
        extra.key2 = read("rv_track_key2");
        extra.key3 = read("rv_track_key3");
    };
    auto login = [&](const char* status) {
        user.setPassportId(read("rv_track_passport_id"));
        user.setPassportName(read("rv_track_passport_name"));
        user.setPassportType(read("rv_track_passport_type"));
        user.setPassportBalance(read("rv_track_passport_balance"));
        loginTrackWithStatus(status);
    };
    auto purchase = [&](const char* status) {
        pay.setProductId(read("rv_track_product_id"));
        pay.setProductName(read("rv_track_product_name"));
        pay.setMoneyAmount(read("rv_track_money_amount"));
        purchaseTrackWithStatus(status);
    };
    auto itemOrReward = [&] {
        user.setPassportName(read("rv_track_passport_name"));
        user.setRoleId(read("rv_track_role_id"));
        user.setRoleName(read("rv_track_role_name"));
        user.setServerId(read("rv_track_server_id"));
    };

    if (type == "rv_sdk_active") {
        cp.setRvAdId(read("rv_track_ad_id"));
        cp.setChannelId(read("rv_track_channel_id"));
        device.gpuModle = read("rv_track_gpu_model");
        device.gpuMemorySize = read("rv_track_gpu_memory_size");
        device.gpuVersion = read("rv_track_gpu_version");
        game.setRvAppId(read("rv_track_app_id"));
        game.setGameId(read("rv_track_game_id"));
        activeTrack();
        updateConfig();
    } else if (type == "rv_sdk_login_success") {
        login("1");
    } else if (type == "rv_sdk_login_failure") {
        login("0");
    } else if (type == "rv_sdk_login_cancel") {
        login("2");
    } else if (type == "rv_sdk_logout") {
        logoutUser.money1 = read("rv_track_money1");
        logoutUser.money2 = read("rv_track_money2");
        logoutUser.experience = read("rv_track_exprience");
        logoutTrack();
    } else if (type == "rv_sdk_create_role") {
        roleFields();
        createRoleTrack();
    } else if (type == "rv_sdk_enter_game") {
        roleFields();
        enterGameTrack();
    } else if (type == "rv_sdk_role_upgrade") {
        user.setRoleLevel(read("rv_track_role_level"));
        user.setRoleBanlance(read("rv_track_role_balance"));
        user.setRoleFaction(read("rv_track_role_faction"));
        user.setRoleUnion(read("rv_track_role_union"));
        roleUpgradeTrack();
    } else if (type == "rv_sdk_purchase_success") {
        purchase("1");
    } else if (type == "rv_sdk_purchase_failure") {
        purchase("0");
    } else if (type == "rv_sdk_puchase_cancel") {
        purchase("2");
    } else if (type == "rv_sdk_use_item") {
        itemOrReward();
        useItemTrack();
    } else if (type == "rv_sdk_reward") {
        itemOrReward();
        rewardTrack();
    } else if (type == "rv_sdk_custom") {
        std::string whole = value && value->is_object() ? iOS::JSONSerialization::WriteCompact(*value) : "";
        customTrackWithEvent_withCustomInfo(whole, read("rv_track_customInfo"));
    } else if (type == "rv_sdk_pass_enter") {
        extra.enterTime = read("rv_track_enter_time");
        extra.passId = read("rv_track_pass_id");
        keys();
        passEnter();
    } else if (type == "rv_sdk_pass_result") {
        extra.resultTime = read("rv_track_result_time");
        extra.resultId = read("rv_track_result_id");
        keys();
        passResult();
    } else if (type == "rv_sdk_fixed_event") {
        extra.eventGid = read("rv_track_event_gid");
        extra.eventPid = read("rv_track_event_pid");
        extra.eventDesc = read("rv_track_event_desc");
        keys();
        fixedEvent();
    } else if (type == "rv_sdk_activity") {
        extra.activityTime = read("rv_track_product_activity_time");
        extra.activityId = read("rv_track_product_activity_id");
        extra.activityType1 = read("rv_track_product_activity_type1");
        extra.activityType2 = read("rv_track_product_activity_type2");
        extra.activityType3 = read("rv_track_product_activity_type3");
        extra.operationType = read("rv_track_operation_type");
        keys();
        sdkActivity();
    } else {
        engine::Debug::Log("传入事件类型有误");
    }
}

void RvTrack::Send(const TextMap& value, const std::string& type, const std::optional<std::string>& status) {
    RvTrackEvent event = RvTrackEvent::initWithValue(toJSONData(value));
    event.eventType = type;
    event.eventStatus = status;
    RvGameStatisticsNetwork::requestForUploadEvent_toPassport_success_failure(std::move(event), type);
}

void RvTrack::activeTrack() {
    if (iOS::UserDefaults::standard().boolForKey("rv_sdk_active")) {
        engine::Debug::Log("设备已成功激活。");
        return;
    }
    TextMap value;
    Merge(value, RvTrackGameMessage::currentGame().dic());
    Merge(value, RvTrackDeviceMessage::currentDevice().dic());
    Merge(value, RvTrackPackageMessage::currentPackage().dic());
    Send(value, "rv_sdk_active");
}

void RvTrack::loginTrackWithStatus(const std::string& status) {
    RvTrackLogoutUserMessage::currentUser().loginTime = Now();
    TextMap value;
    Merge(value, RvTrackGameMessage::currentGame().dic());
    Merge(value, RvTrackDeviceMessage::currentDevice().dic());
    Merge(value, RvTrackUserMessage::currentUser().dic());
    Merge(value, RvTrackPackageMessage::currentPackage().dic());
    Send(value, "rv_sdk_login", status);
}

void RvTrack::logoutTrack() {
    auto& logoutUser = RvTrackLogoutUserMessage::currentUser();
    logoutUser.setLogoutTime(Now());
    TextMap value;
    Merge(value, RvTrackGameMessage::currentGame().dic());
    Merge(value, RvTrackDeviceMessage::currentDevice().dic());
    Merge(value, RvTrackUserMessage::currentUser().dic());
    Merge(value, RvTrackRoleMessage::currentRole().dic());
    Merge(value, RvTrackPackageMessage::currentPackage().dic());
    Merge(value, logoutUser.dic());
    Send(value, "rv_sdk_logout");
}

namespace {
TextMap RoleValue() {
    const auto& user = RvTrackUserMessage::currentUser();
    TextMap value;
    Merge(value, RvTrackGameMessage::currentGame().dic());
    Merge(value, RvTrackDeviceMessage::currentDevice().dic());
    value["passportId"] = user.passportId;
    value["passportName"] = user.passportName;
    Merge(value, RvTrackRoleMessage::currentRole().dic());
    Merge(value, RvTrackPackageMessage::currentPackage().dic());
    return value;
}

TextMap ItemValue() {
    const auto& role = RvTrackRoleMessage::currentRole();
    return {{"gameId", RvTrackGameMessage::currentGame().gameId()},
            {"dvid/idfa", RvTrackDeviceMessage::currentDevice().idfa()},
            {"passportName", RvTrackUserMessage::currentUser().passportName},
            {"roleId", role.roleId},
            {"roleName", role.roleName},
            {"serverId", role.serverId}};
}

TextMap PassValue() {
    const auto& role = RvTrackRoleMessage::currentRole();
    const auto& extra = AdditionalMessage::currentAdditional();
    TextMap value;
    Merge(value, RvTrackGameMessage::currentGame().dic());
    value["serverId"] = role.serverId;
    value["roleId"] = role.roleId;
    value["passportId"] = RvTrackUserMessage::currentUser().passportId;
    value["ip"] = RvTrackDeviceMessage::currentDevice().ip();
    value["roleLevel"] = role.roleLevel;
    value["enterTime"] = extra.enterTime;
    value["passId"] = extra.passId;
    value["key1"] = extra.key1;
    value["key2"] = extra.key2;
    value["key3"] = extra.key3;
    return value;
}

// The game, user, role and package records with the device's address and id.
TextMap SharedValue() {
    const auto& device = RvTrackDeviceMessage::currentDevice();
    TextMap value;
    Merge(value, RvTrackGameMessage::currentGame().dic());
    Merge(value, RvTrackUserMessage::currentUser().dic());
    Merge(value, RvTrackRoleMessage::currentRole().dic());
    Merge(value, RvTrackPackageMessage::currentPackage().dic());
    value["ip"] = device.ip();
    value["dvid"] = device.idfa();
    return value;
}
}  // namespace

void RvTrack::createRoleTrack() { Send(RoleValue(), "rv_sdk_create_role"); }
void RvTrack::enterGameTrack() { Send(RoleValue(), "rv_sdk_enter_game"); }
void RvTrack::roleUpgradeTrack() { Send(RoleValue(), "rv_sdk_role_upgrade"); }

void RvTrack::purchaseTrackWithStatus(const std::string& status) {
    const auto& device = RvTrackDeviceMessage::currentDevice();
    const auto& product = RvTrackProductMessage::currentProduct();
    const auto& user = RvTrackUserMessage::currentUser();
    TextMap value;
    Merge(value, RvTrackGameMessage::currentGame().dic());
    value["dvid"] = device.idfa();
    value["ip"] = device.ip();
    value["amount"] = product.amount;
    value["productId"] = product.productId;
    value["productName"] = product.productName;
    value["passportId"] = user.passportId;
    value["passportName"] = user.passportName;
    Merge(value, RvTrackRoleMessage::currentRole().dic());
    Send(value, "rv_sdk_purchase", status);
}

void RvTrack::useItemTrack() { Send(ItemValue(), "rv_sdk_use_item"); }
void RvTrack::rewardTrack() { Send(ItemValue(), "rv_sdk_reward"); }

void RvTrack::customTrackWithEvent_withCustomInfo(const std::string&, const std::string& customInfo) {
    TextMap value = SharedValue();
    value["customInfo"] = customInfo;
    Send(value, "rv_sdk_custom");
}

void RvTrack::passEnter() { Send(PassValue(), "rv_sdk_pass_enter"); }

void RvTrack::passResult() {
    const auto& extra = AdditionalMessage::currentAdditional();
    TextMap value = PassValue();
    value["resultId"] = extra.resultId;
    value["resultTime"] = extra.resultTime;
    Send(value, "rv_sdk_pass_result");
}

void RvTrack::fixedEvent() {
    const auto& extra = AdditionalMessage::currentAdditional();
    TextMap value{{"eventGid", extra.eventGid}, {"eventPid", extra.eventPid}, {"eventDesc", extra.eventDesc}};
    Merge(value, SharedValue());
    Send(value, "rv_sdk_fixed_event");
}

void RvTrack::sdkActivity() {
    const auto& extra = AdditionalMessage::currentAdditional();
    TextMap value;
    Merge(value, RvTrackRoleMessage::currentRole().dic());
    Merge(value, RvTrackGameMessage::currentGame().dic());
    value["passportId"] = RvTrackUserMessage::currentUser().passportId;
    value["activityTime"] = extra.activityTime;
    value["activityId"] = extra.activityId;
    value["activityType1"] = extra.activityType1;
    value["activityType2"] = extra.activityType2;
    value["activityType3"] = extra.activityType3;
    value["operationType"] = extra.operationType;
    value["ip"] = RvTrackDeviceMessage::currentDevice().ip();
    value["key1"] = extra.key1;
    value["key2"] = extra.key2;
    value["key3"] = extra.key3;
    Send(value, "rv_sdk_activity");
}

void RvTrack::updateConfig() {
    RvGameStatisticsNetwork::requestForGetConfigSuccess_failure([](const std::optional<iOS::Value>& reply) {
        if (!reply || !reply->is_object()) return;
        auto ok = reply->find("ok");
        if (ok == reply->end() || !ok->is_string() || ok->get<std::string>() != "true") return;
        auto& defaults = iOS::UserDefaults::standard();
        if (auto method = reply->find("logoutSendMethod"); method != reply->end())
            defaults.setObject("logoutSendMethod", *method);
        else
            defaults.removeObjectForKey("logoutSendMethod");
        defaults.synchronize();
    });
}

void RvTrack::applicationDidEnterBackground() {
    TrackingQueue::async([this] { logoutTrack(); });
}

void RvTrack::applicationDidBecomeActive() {
    TrackingQueue::async([] { RvTrackLogoutUserMessage::currentUser().loginTime = Now(); });
}

}  // namespace zt
