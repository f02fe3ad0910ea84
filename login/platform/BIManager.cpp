/*
 * Builds the game's analytics events and hands them to the native tracking function. A typical
 * Track method collects its arguments in an eventValue and passes it with an event name to Send,
 * which turns it into compact JSON. From there the text goes through UniformEventTrack, which logs
 * standard exceptions, to RvTrackEvent. Numbers travel as JSON strings. The state kept between
 * calls is the last entered pass and its enter time, so TrackOutPass reports nothing unless
 * TrackEnterPass ran before it with the same id.
 */
#include "login/platform/BIManager.h"

#include <chrono>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/RenderSettings.h"
#include "platform/ios/NativeExports.h"

namespace zt {

namespace {
namespace c = PlatformConstants;
// The {} format writes the shortest decimal text that reads back as the same double, so fractions
// of a second survive: 1700000000.25 becomes "1700000000.25".
std::string Time(double seconds) { return fmt::format("{}", seconds); }
}  // namespace

eventValue& eventValue::PushMessage(const std::string& key, const std::string& value) {
    // A repeated key is dropped silently: pushing "a" with "1" and then "a" with "2" leaves "1".
    // Both exits return the object itself, so a chain of calls carries on either way.
    for (const auto& member : members_)
        if (member.first == key) return *this;
    members_.emplace_back(key, value);
    return *this;
}

std::string eventValue::ToString() const {
    // Starting from object() makes an event without members come out as {} and not as null. The
    // ordered type keeps the push order, where plain nlohmann::json would sort the keys.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : members_) json[key] = value;
    // Indent -1 gives a single line, and false leaves non-ASCII text as UTF-8. The replace handler
    // turns invalid UTF-8, such as a name cut in mid-character, into U+FFFD. The strict default
    // would throw, and Send calls this before the try block of UniformEventTrack is entered.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// These events share one name and are told apart by their numbers: EventTrack(5, 0, "") sends pid
// "5", gid "0" and an empty description.
void BIManager::EventTrack(int event, int group, const std::string& text) {
    eventValue value;
    value.PushMessage("rv_track_event_pid", std::to_string(event))
        .PushMessage("rv_track_event_gid", std::to_string(group))
        .PushMessage("rv_track_event_desc", text);
    Send("rv_sdk_fixed_event", value);
}

void BIManager::TrackInit(const std::string& gameId, const std::string& appId, const std::string& channel,
                          const std::string& adId) {
    eventValue value;
    // The graphics values are read from engine::SystemInfo at the moment of the call, so they must
    // be filled in by then.
    value.PushMessage("rv_track_game_id", gameId)
        .PushMessage("rv_track_app_id", appId)
        .PushMessage("rv_track_channel_id", channel)
        .PushMessage("rv_track_ad_id", adId)
        .PushMessage(c::TrackPlatformKey, c::ConstantTextC)
        .PushMessage("rv_track_gpu_memory_size", std::to_string(engine::SystemInfo::graphicsMemorySize))
        .PushMessage("rv_track_gpu_version", engine::SystemInfo::graphicsDeviceVersion)
        .PushMessage("rv_track_gpu_model", engine::SystemInfo::graphicsDeviceName);
    Send("rv_sdk_active", value);
}

void BIManager::TrackLoginSuccess(const std::string& accountId, const std::string& userName,
                                  const std::string& accountType, const std::string& balance) {
    eventValue value;
    value.PushMessage("rv_track_passport_id", accountId)
        .PushMessage("rv_track_passport_name", userName)
        .PushMessage("rv_track_passport_type", accountType)
        .PushMessage("rv_track_passport_balance", balance);
    Send("rv_sdk_login_success", value);
}

void BIManager::TrackLoginFail(int code) {
    eventValue value;
    value.PushMessage("rv_track_error_code", std::to_string(code));
    Send("rv_sdk_login_failure", value);
}

// The text goes out as the event value exactly as given, with no eventValue to wrap or escape it,
// so the caller decides its form.
void BIManager::TrackLoginCancel(const std::string& text) { UniformEventTrack("rv_sdk_login_cancel", text); }

// OnApplicationQuit reports through here too, so quitting arrives under the same event name as a
// logout.
void BIManager::TrackLoginOut(const std::string& boundMoney, const std::string& money, const std::string& experience) {
    eventValue value;
    value.PushMessage("rv_track_money1", boundMoney)
        .PushMessage("rv_track_money2", money)
        .PushMessage("rv_track_exprience", experience);
    Send("rv_sdk_logout", value);
}

void BIManager::TrackCreateRole(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                                const std::string& roleName, const std::string& roleLevel,
                                const std::string& createTime, const std::string& fashion, const std::string& gender,
                                const std::string& occupation) {
    eventValue value;
    value.PushMessage("rv_track_server_id", serverId)
        .PushMessage("rv_track_server_name", serverName)
        .PushMessage("rv_track_role_id", roleId)
        .PushMessage("rv_track_role_name", roleName)
        .PushMessage("rv_track_role_level", roleLevel)
        .PushMessage("rv_track_role_create_time", createTime)
        .PushMessage("rv_track_role_fashion", fashion)
        .PushMessage("rv_track_role_gender", gender)
        .PushMessage("rv_track_role_career", occupation);
    Send("rv_sdk_create_role", value);
}

// The argument order differs from TrackCreateRole: the seventh text here is sent as the balance
// and fashion follows occupation, while there fashion is seventh. All are strings, so the compiler
// accepts a mix-up.
void BIManager::TrackEnterGame(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                               const std::string& roleName, const std::string& roleLevel,
                               const std::string& createTime, const std::string& placeholder,
                               const std::string& gender, const std::string& occupation, const std::string& fashion,
                               const std::string& extra) {
    eventValue value;
    value.PushMessage("rv_track_server_id", serverId)
        .PushMessage("rv_track_server_name", serverName)
        .PushMessage("rv_track_role_id", roleId)
        .PushMessage("rv_track_role_name", roleName)
        .PushMessage("rv_track_role_level", roleLevel)
        .PushMessage("rv_track_role_create_time", createTime)
        .PushMessage("rv_track_role_balance", placeholder)
        .PushMessage("rv_track_role_gender", gender)
        .PushMessage("rv_track_role_career", occupation)
        .PushMessage("rv_track_role_fashion", fashion)
        .PushMessage("rv_track_role_extra", extra);
    Send("rv_sdk_enter_game", value);
}

void BIManager::TrackRoleLevelUp(const std::string& level, const std::string& balance, const std::string& faction,
                                 const std::string& guild) {
    eventValue value;
    value.PushMessage("rv_track_role_level", level)
        .PushMessage("rv_track_role_balance", balance)
        .PushMessage("rv_track_role_faction", faction)
        .PushMessage("rv_track_role_union", guild);
    Send("rv_sdk_role_upgrade", value);
}

// Shared body of the three payment reports, which differ in the event name alone; a key added here
// reaches all of them.
void BIManager::TrackPay(const char* type, const std::string& price, const std::string& productName,
                         const std::string& productId) {
    eventValue value;
    value.PushMessage("rv_track_money_amount", price)
        .PushMessage("rv_track_product_name", productName)
        .PushMessage("rv_track_product_id", productId);
    Send(type, value);
}

void BIManager::TrackPaySuccess(const std::string& price, const std::string& productName,
                                const std::string& productId) {
    TrackPay("rv_sdk_purchase_success", price, productName, productId);
}

void BIManager::TrackPayFail(const std::string& price, const std::string& productName, const std::string& productId) {
    TrackPay("rv_sdk_purchase_failure", price, productName, productId);
}

void BIManager::TrackPayCancel(const std::string& price, const std::string& productName,
                               const std::string& productId) {
    TrackPay("rv_sdk_puchase_cancel", price, productName, productId);
}

void BIManager::TrackEnterPass(int passId, const std::string& key1, const std::string& key2, const std::string& key3) {
    // There is one slot for the current pass: after entering 7 and then 8, leaving 7 reports
    // nothing.
    passId_ = passId;
    passEnterTime_ = GetTimeSecondStamp();
    eventValue value;
    // Sending the stored time, not a second clock reading, makes this enter time match the one
    // sent later with the result.
    value.PushMessage("rv_track_enter_time", Time(passEnterTime_))
        .PushMessage("rv_track_pass_id", std::to_string(passId))
        .PushMessage("rv_track_key1", key1)
        .PushMessage("rv_track_key2", key2)
        .PushMessage("rv_track_key3", key3);
    Send("rv_sdk_pass_enter", value);
}

void BIManager::TrackOutPass(int passId, const std::string& key1, const std::string& key2, const std::string& key3) {
    // Zero is the initial value of passId_, so without the first test a call with 0 before any
    // enter would match and report an enter time of 0.
    if (passId == 0 || passId != passId_) return;
    eventValue value;
    // Both stamps are sent and no duration is computed: entering at 100.5 and leaving at 160.75
    // sends those two texts, not 60.25.
    value.PushMessage("rv_track_result_time", Time(GetTimeSecondStamp()))
        .PushMessage("rv_track_enter_time", Time(passEnterTime_))
        .PushMessage("rv_track_pass_id", std::to_string(passId))
        .PushMessage("rv_track_key1", key1)
        .PushMessage("rv_track_key2", key2)
        .PushMessage("rv_track_key3", key3)
        .PushMessage("rv_track_result_id", c::ConstantTextA);
    Send("rv_sdk_pass_result", value);
}

void BIManager::TrackActivity(const std::string& activityId, const std::string& operation, const std::string& type1,
                              const std::string& type2, const std::string& type3, const std::string& key1,
                              const std::string& key2, const std::string& key3) {
    eventValue value;
    // The operation is the second argument but is written after the three types.
    value.PushMessage("rv_track_product_activity_time", Time(GetTimeSecondStamp()))
        .PushMessage("rv_track_product_activity_id", activityId)
        .PushMessage("rv_track_product_activity_type1", type1)
        .PushMessage("rv_track_product_activity_type2", type2)
        .PushMessage("rv_track_product_activity_type3", type3)
        .PushMessage("rv_track_operation_type", operation)
        .PushMessage("rv_track_key1", key1)
        .PushMessage("rv_track_key2", key2)
        .PushMessage("rv_track_key3", key3);
    Send("rv_sdk_activity", value);
}

// A standard exception from tracking is logged and goes no further, so it does not interrupt the
// game action being reported. Exceptions not derived from std::exception still pass through.
void BIManager::UniformEventTrack(const std::string& type, const std::string& value) {
    try {
        RvTrackEvent(type, value);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error);
    }
}

// The leading :: selects the global native function. Without it the name would resolve to this
// method, since const char* converts to std::string, and the call would recurse without end.
void BIManager::RvTrackEvent(const std::string& type, const std::string& value) {
    ::RvTrackEvent(type.c_str(), value.c_str());
}

double BIManager::GetTimeSecondStamp() {
    using namespace std::chrono;
    // duration<double> counts seconds and keeps the fraction, so 1500 ms gives 1.5. The system
    // clock can be adjusted between two stamps.
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// No player entity is kept by this client yet, so the quit report carries the placeholder.
void BIManager::OnApplicationQuit() { TrackLoginOut(c::Placeholder, c::Placeholder, c::Placeholder); }

}  // namespace zt
