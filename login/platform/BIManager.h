/*
 * Declares a builder for event values and the manager that sends them. Track methods other than
 * TrackLoginCancel fill an eventValue and go through the private helper Send, which turns it into
 * text for UniformEventTrack; a caller with finished text can use UniformEventTrack directly. Of
 * the hooks, some send numbered EventTrack steps, quitting sends a logout, and the rest do
 * nothing.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "login/platform/PlatformConstants.h"

namespace zt {

// The value of one tracking event: text keys to text values, written as a
// JSON object in the order they were pushed; the first value of a key wins.
class eventValue {
public:
    // Returns a reference to the same object, so calls can be chained.
    eventValue& PushMessage(const std::string& key, const std::string& value);
    std::string ToString() const;

private:
    // A vector keeps the push order, which a std::map would replace with key order. PushMessage
    // searches it from the start, which is cheap for the handful of keys in one event.
    std::vector<std::pair<std::string, std::string>> members_;
};

// Analytics: turns game happenings into (type, JSON value) events for the
// native tracking SDK.
//   BIManager::GetInstance()->EventTrack(2, 0, "");
class BIManager : public MonoBehaviourSingle<BIManager> {
public:
    static constexpr const char* AppId = PlatformConstants::AppId;

    void EventTrack(int event, int group, const std::string& text);
    void TrackInit(const std::string& gameId, const std::string& appId, const std::string& channel,
                   const std::string& adId);
    void TrackLoginSuccess(const std::string& accountId, const std::string& userName, const std::string& accountType,
                           const std::string& balance);
    void TrackLoginFail(int code);
    void TrackLoginCancel(const std::string& text);
    void TrackLoginOut(const std::string& boundMoney, const std::string& money, const std::string& experience);
    void TrackCreateRole(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                         const std::string& roleName, const std::string& roleLevel, const std::string& createTime,
                         const std::string& fashion, const std::string& gender, const std::string& occupation);
    void TrackEnterGame(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                        const std::string& roleName, const std::string& roleLevel, const std::string& createTime,
                        const std::string& placeholder, const std::string& gender, const std::string& occupation,
                        const std::string& fashion, const std::string& extra);
    void TrackRoleLevelUp(const std::string& level, const std::string& balance, const std::string& faction,
                          const std::string& guild);
    void TrackPaySuccess(const std::string& price, const std::string& productName, const std::string& productId);
    void TrackPayFail(const std::string& price, const std::string& productName, const std::string& productId);
    void TrackPayCancel(const std::string& price, const std::string& productName, const std::string& productId);
    // Call this before TrackOutPass with the same non-zero id.
    void TrackEnterPass(int passId, const std::string& key1, const std::string& key2, const std::string& key3);
    void TrackOutPass(int passId, const std::string& key1, const std::string& key2, const std::string& key3);
    void TrackActivity(const std::string& activityId, const std::string& operation, const std::string& type1,
                       const std::string& type2, const std::string& type3, const std::string& key1,
                       const std::string& key2, const std::string& key3);

    void UniformEventTrack(const std::string& type, const std::string& value);
    // Has no try block of its own, so an exception from the native call reaches whoever calls this
    // directly.
    static void RvTrackEvent(const std::string& type, const std::string& value);
    // Seconds since 1970-01-01 00:00:00 UTC.
    static double GetTimeSecondStamp();

    // The empty hooks from here to TrackCunstom can be called but send nothing.
    void BIInit() {}
    void OnPause() {}
    void OnResume() {}
    void OnQuitGame() {}
    void TrackCunstom() {}
    // Each begin and end has its own number under group 0: 5 and 6 for copying resources, 12 and
    // 13 for the update.
    void OnCopyResourceBegain() { EventTrack(5, 0, ""); }
    void OnCopyResourceEnd() { EventTrack(6, 0, ""); }
    void OnBegainUpdateBegain() { EventTrack(12, 0, ""); }
    void OnBegainUpdateEnd() { EventTrack(13, 0, ""); }
    void OnApplicationPause(bool) override {}
    void OnApplicationQuit() override;

private:
    // The type must not be null, because it is converted to a std::string on the way.
    void Send(const char* type, const eventValue& value) { UniformEventTrack(type, value.ToString()); }
    void TrackPay(const char* type, const std::string& price, const std::string& productName,
                  const std::string& productId);

    // Id given to the latest TrackEnterPass; 0 means no pass has been entered yet.
    int passId_ = 0;
    // Seconds from GetTimeSecondStamp, set together with passId_; changing one without the other
    // would pair a pass with the wrong enter time.
    double passEnterTime_ = 0.0;
};

}  // namespace zt
