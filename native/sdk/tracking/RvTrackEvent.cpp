#include "native/sdk/tracking/RvTrackEvent.h"

#include <cstdio>
#include <ctime>
#include <random>

#include "native/sdk/common/ConfigFileReader.h"
#include "native/sdk/common/NativeSettings.h"
#include "native/sdk/common/UxTools.h"
#include "native/sdk/tracking/RvEventsDB.h"
#include "native/sdk/tracking/RvTrackMessages.h"
#include "native/sdk/tracking/TrackingQueue.h"
#include "platform/engine/Debug.h"
#include "platform/ios/Base64.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

namespace {

std::string Milliseconds(double secondsSince1970) {
    char text[32];
    std::snprintf(text, sizeof text, "%0.f", secondsSince1970 * 1000.0);
    return text;
}

void Log(const std::string& line) { engine::Debug::Log(line); }

bool Accepted(const std::optional<iOS::Value>& reply) {
    if (!reply || !reply->is_object()) return false;
    auto ok = reply->find("ok");
    return ok != reply->end() && ok->is_string() && ok->get<std::string>() == "true";
}

// Queues a record that was refused or failed and has no row yet (after the size rule).
void Keep(const RvTrackEvent& event) {
    RvLocalDataHandle().clearLocalDataWhileBeyondSize();
    RvLocalDataHandle::Store(event);
}

}  // namespace

RvTrackEvent RvTrackEvent::initWithValue(const std::optional<std::string>& value) {
    RvTrackEvent event;
    event.eventId = getEventId();
    event.eventTime = currentString();
    event.SDKVersion = Version;
    event.eventValue = value;
    return event;
}

std::string RvTrackEvent::getEventId() {
    static thread_local std::mt19937 random{std::random_device{}()};
    for (;;) {
        std::string id = LocalTime::Digits(iOS::WallClock::now(), true) +
                         std::to_string(static_cast<int>(random() % 8999u) + 1000);
        if (id.size() == 21) return id;
    }
}

std::string RvTrackEvent::currentString() { return Milliseconds(iOS::WallClock::now()); }

std::string RvTrackEvent::stringFromDate(double secondsSince1970) {
    std::time_t seconds = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

TextMap RvTrackEvent::dic() const {
    TextMap map;
    if (eventId) map["eventId"] = *eventId;
    if (eventValue) map["eventValue"] = *eventValue;
    if (eventTime) map["eventTime"] = *eventTime;
    if (SDKVersion) map["SDKVersion"] = *SDKVersion;
    return map;
}

std::string RvTrackEvent::description() const {
    return eventId.value_or("(null)") + " ---- " + eventValue.value_or("(null)") + " ---- " +
           eventTime.value_or("(null)") + " ---- " + eventType.value_or("(null)");
}

std::optional<std::string> RvConfigReader::UxSDKGetConfigWithKey(const std::string& key) {
    return ConfigFileReader::ValueForKey("rvstatis", key, ConfigLinePolicy::Statis);
}

std::optional<iOS::Value> RvGameStatisticsNetwork::jsonToDictionary(const std::string& text) {
    return iOS::JSONSerialization::Parse(text);
}

std::optional<std::string> RvGameStatisticsNetwork::dataTojsonString(const iOS::Value& object) {
    try {
        return iOS::JSONSerialization::WritePretty(object);
    } catch (const std::exception& error) {
        Log(std::string("Got an error: ") + error.what());
        return std::nullopt;
    }
}

std::string RvGameStatisticsNetwork::toPostStr(const TextMap& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary) text += (text.empty() ? "" : "&") + key + "=" + value;
    return text;
}

iOS::Value RvGameStatisticsNetwork::Body(const RvTrackEvent& event, const std::string& type) {
    iOS::Value body = iOS::Value::object();
    body["eventId"] = type;
    if (event.eventValue)
        if (auto value = jsonToDictionary(*event.eventValue); value && value->is_object()) body["eventValue"] = *value;
    if (event.eventTime) body["eventTime"] = *event.eventTime;
    if (event.SDKVersion) body["SDKVersion"] = *event.SDKVersion;
    // The service reads the status of logins only; every other type says "1".
    if (type != "rv_sdk_login")
        body["status"] = "1";
    else if (event.eventStatus)
        body["status"] = *event.eventStatus;
    body["message"] = "";
    return body;
}

std::optional<std::string> RvGameStatisticsNetwork::Encrypt(const std::string& text) {
    auto key = NativeSettings::Require(NativeSettings::TrackingKey);
    if (!key) return std::nullopt;
    return AESEncryptor::AES128Encrypt_withKey_andGIv(text, *key, *key);
}

void RvGameStatisticsNetwork::requestForUploadEvent_toPassport_success_failure(RvTrackEvent event,
                                                                            const std::string& type,
                                                                            const Success&, const Failure&) {
    iOS::Value body = Body(event, type);
    // The body carries passport and device ids: the log names the event only.
    Log("统计SDK上传数据：" + type + " " + event.eventId.value_or(""));

    if (type == "rv_sdk_logout" && iOS::UserDefaults::standard().integerForKey("logoutSendMethod") == 1 &&
        !event.fromQueue) {
        RvLocalDataHandle::Store(event);
        Log("登出事件先缓存到本地.");
        return;
    }

    // A new event is queued before its first post and leaves the queue once accepted, so a client
    // stopped while the posts are out still has it; the drain leaves a row alone while it is out.
    bool queued = false;
    if (!event.fromQueue) {
        if (auto id = RvLocalDataHandle::Store(event)) {
            event.eventId = *id;
            RvLocalDataHandle::PostStarted(*id);
            queued = true;
        }
    }

    auto done = [event, type, queued](bool accepted) {
        if (event.fromQueue) RvLocalDataHandle::DrainFinished();
        // A refused new event keeps its row: the size rule passes over it while it is still marked out.
        if (!accepted && queued) RvLocalDataHandle().clearLocalDataWhileBeyondSize();
        if (!accepted && !queued) Keep(event);
        if (queued) RvLocalDataHandle::PostFinished(*event.eventId);
        if (!accepted) return;
        if (event.fromQueue || queued) {
            RvEventsDBController db;
            if (db.eventIsExist(event)) db.deleteEventWithId(*event.eventId);
        }
        if (!RvEventsDBController().queryAllEvents().empty()) RvLocalDataHandle().uploadLocalData();
        if (type == "rv_sdk_active") {
            iOS::UserDefaults::standard().setBool("rv_sdk_active", true);
            iOS::UserDefaults::standard().synchronize();
        }
    };

    auto json = dataTojsonString(body);
    auto encrypted = json ? Encrypt(*json) : std::nullopt;
    if (!encrypted) {
        done(false);
        return;
    }
    sendEvent_toPassport_withNumberOfTimes_success_failure(
        *encrypted, type, 3, [done](const std::optional<iOS::Value>& reply) { done(Accepted(reply)); },
        [done](const std::string&) { done(false); });
}

void RvGameStatisticsNetwork::sendEvent_toPassport_withNumberOfTimes_success_failure(const std::string& body,
                                                                                  const std::string& type,
                                                                                  int tries, Success success,
                                                                                  Failure failure) {
    if (tries <= 0) {
        if (failure) failure("失败三次, 自动缓存");
        return;
    }
    auto url = RvConfigReader::UxSDKGetConfigWithKey("data.url");
    if (!url || url->empty()) {
        Log("没有在rvstatis.cfg文件中配置服务器地址,默认使用国内统计地址.");
        url = NativeSettings::Require(NativeSettings::StatisticsBaseUrl);
        if (!url) {
            if (failure) failure("no statistics address");
            return;
        }
    }
    Log("当前访问服务器地址 : " + *url);
    iOS::HttpRequest request;
    request.url = *url;
    request.method = "POST";
    request.body = body;
    request.timeoutSeconds = TimeoutSeconds;
    iOS::HttpClient::dataTask(
        std::move(request), iOS::CompletionQueue::Global,
        [body, type, tries, success, failure](const iOS::HttpResponse& response) {
            TrackingQueue::async([=] {
                if (!response.error && response.status == 200) {
                    Log("sendEventTo : " + type + "  ===== result : " + response.body);
                    if (success) success(jsonToDictionary(response.body));
                    return;
                }
                if (response.error && response.error->code == iOS::NSURLErrorTimedOut)
                    Log("send event to " + type + " error : request timeout");
                else if (!response.error)
                    Log("send event to " + type + " error:" + std::to_string(response.status));
                else
                    Log("send event to " + type + " error : data is nil");
                sendEvent_toPassport_withNumberOfTimes_success_failure(body, type, tries - 1, success, failure);
            });
        });
}

void RvGameStatisticsNetwork::requestForGetConfigSuccess_failure(Success success, const Failure&) {
    iOS::Value body = iOS::Value::object();
    const std::string appId = RvTrackGameMessage::currentGame().rvAppId;
    if (!appId.empty()) body["appId"] = appId;
    auto json = dataTojsonString(body);
    auto encrypted = json ? Encrypt(*json) : std::nullopt;
    auto base = NativeSettings::Require(NativeSettings::StatisticsBaseUrl);
    if (!encrypted || !base) return;
    iOS::HttpRequest request;
    request.url = *base + "getParameter";
    request.method = "POST";
    request.body = *encrypted;
    request.timeoutSeconds = TimeoutSeconds;
    iOS::HttpClient::dataTask(std::move(request), iOS::CompletionQueue::Global,
                              [success](const iOS::HttpResponse& response) {
                                  TrackingQueue::async([=] {
                                      if (!response.error && response.status == 200) {
                                          Log("getConfig : ===== result : " + response.body);
                                          if (success) success(jsonToDictionary(response.body));
                                      } else if (response.error &&
                                                 response.error->code == iOS::NSURLErrorTimedOut) {
                                          Log("getConfig error : request timeout");
                                      } else if (!response.error) {
                                          Log("getConfig error:" + std::to_string(response.status));
                                      } else {
                                          Log("getConfig error : data is nil");
                                      }
                                  });
                              });
}

}  // namespace zt
