#pragma once

#include <functional>
#include <optional>
#include <string>

#include "native/sdk/common/RvEncryptHelper.h"
#include "platform/ios/JSONSerialization.h"

namespace zt {

// One tracking event. A record read back from the local queue carries id,
// value, time and type only, and knows it came from there.
class RvTrackEvent {
public:
    static constexpr const char* Version = "1.2.1";

    // Id, time and SDK version filled; type and status are the caller's.
    static RvTrackEvent initWithValue(const std::optional<std::string>& value);
    // 17 local-time digits "yyyyMMddHHmmssSSS" and a number from 1000 to 9998.
    static std::string getEventId();
    // Milliseconds since 1970 without decimals.
    static std::string currentString();
    // "yyyy-MM-dd HH:mm:ss" in local time.
    static std::string stringFromDate(double secondsSince1970);

    TextMap dic() const;
    std::string description() const;

    std::optional<std::string> eventId, eventValue, eventTime, SDKVersion, eventType, eventStatus;
    bool fromQueue = false;
};

// The tracking configuration file "rvstatis.cfg" of the application package.
class RvConfigReader {
public:
    static std::optional<std::string> UxSDKGetConfigWithKey(const std::string& key);
};

// The uploader: an event goes out as Base64(AES(JSON)) with the tracking key
// as key and IV, to "data.url" or the statistics service's base, up to three
// posts back to back; it is accepted only on {"ok":"true"}. A new event is
// queued before its first post and leaves the queue once accepted. Every step
// and completion runs on the tracking queue.
class RvGameStatisticsNetwork {
public:
    using Success = std::function<void(const std::optional<iOS::Value>&)>;
    using Failure = std::function<void(const std::string&)>;
    static constexpr double TimeoutSeconds = 30.0;

    // The two handlers are accepted and never called.
    static void requestForUploadEvent_toPassport_success_failure(RvTrackEvent event, const std::string& type,
                                                                 const Success& success = {},
                                                                 const Failure& failure = {});
    static void sendEvent_toPassport_withNumberOfTimes_success_failure(const std::string& body,
                                                                       const std::string& type, int tries,
                                                                       Success success, Failure failure);
    // "getParameter" under the service's base; no retry, the failure handler is never called.
    static void requestForGetConfigSuccess_failure(Success success, const Failure& failure = {});

    static std::optional<iOS::Value> jsonToDictionary(const std::string& text);
    static std::optional<std::string> dataTojsonString(const iOS::Value& object);
    static std::string toPostStr(const TextMap& dictionary);
    // The body an event is posted with, before encryption.
    static iOS::Value Body(const RvTrackEvent& event, const std::string& type);
    // Base64(AES(text)) with the tracking key; nothing (logged by key name) without the setting.
    static std::optional<std::string> Encrypt(const std::string& text);
};

}  // namespace zt
