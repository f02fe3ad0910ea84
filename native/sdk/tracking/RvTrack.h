#pragma once

#include <optional>
#include <string>

#include "native/sdk/common/RvEncryptHelper.h"
#include "platform/ios/JSONSerialization.h"

namespace zt {

// The entry of event tracking. The game reports an event type and a JSON
// text of values; the dispatch writes the values into the shared records,
// builds the event's value from them and hands it to the uploader. All of
// it, the life-cycle hooks included, runs on the tracking queue; the typed
// operations expect to be called there.
class RvTrack {
public:
    // Made once per process state; its start clears overdue queued events.
    static RvTrack& shareInstance();

    // Returns at once; a missing type is logged and dropped.
    void eventTrackWithEventType_andEventValue(const std::optional<std::string>& type, const std::string& value);

    void activeTrack();
    void loginTrackWithStatus(const std::string& status);
    void logoutTrack();
    void createRoleTrack();
    void enterGameTrack();
    void roleUpgradeTrack();
    void purchaseTrackWithStatus(const std::string& status);
    void useItemTrack();
    void rewardTrack();
    void customTrackWithEvent_withCustomInfo(const std::string& eventData, const std::string& customInfo);
    void passEnter();
    void passResult();
    void fixedEvent();
    void sdkActivity();
    // Asks the service for its parameters and keeps "logoutSendMethod".
    void updateConfig();

    bool application_didFinishLaunchingWithOptions() { return true; }
    bool application_openURL_sourceApplication_annotation() { return true; }
    void applicationDidEnterBackground();
    void applicationDidBecomeActive();
    void applicationWillTerminate() {}

    static std::optional<iOS::Value> jsonToDictionary(const std::string& text);
    static std::optional<std::string> toJSONData(const TextMap& dictionary);
    // Milliseconds since 1970 without decimals.
    static std::string stringFromDate(double secondsSince1970);

    void Reset() { started_ = false; }

private:
    template <class T>
    friend T& StartedState();
    void Start();
    void Dispatch(const std::string& type, const std::string& value);
    void Send(const TextMap& value, const std::string& type, const std::optional<std::string>& status = {});
    bool started_ = false;
};

}  // namespace zt
