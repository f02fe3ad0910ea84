#pragma once

#include <string>
#include <vector>

#include "config/ConfNewServer.h"
#include "core/Singleton.h"

namespace zt {

// The game's local reminder notifications, from the configuration object
// "LocalNotificationConfig": repeating reminders (type 0) scheduled at
// start-up, one-shot reminders (type 1) scheduled when the application loses
// focus and withdrawn when it comes back, and the player's push switch.
// Only records with a repeat unit 0..4 (minute, hour, day, week, month) are
// ever scheduled or cancelled by type or group.
class NotificationManager : public Singleton<NotificationManager> {
public:
    static constexpr const char* ConfigName = "LocalNotificationConfig";

    // Loads the configuration, registers for notifications, cancels every
    // scheduled one, then schedules the repeating reminders.
    void Init();
    void UpdatePushMsg(int type);
    void ClearPushMsg(int type);
    // Cancels the group's repeating reminders and, when on, schedules them
    // again: a repeated switch-on never leaves two copies.
    void SwitchNotificationState(int msgType, bool on);
    void CreateNotification(const ConfNotificationInfo* info);
    void cancelOneLocalNotificationsEx(const ConfNotificationInfo* info);
    // Index of the first reminder with this text; -1 when none.
    int GetAlarmID(const std::string& text) const;
    std::vector<const ConfNotificationInfo*> GetNotificationListByMsgType(int msgType) const;

    // Direct wrappers of the native calls.
    void registerUserNotification();
    void cancelAllLocalNotifications();
    void cancelAllLocalNotificationsEx();
    void createRepeatLocalNotification(const std::string& id, const std::string& text, int day, int week, int hour,
                                       int minute, int repeatUnit);
    void createRepeatLocalNotificationEx(int id, const std::string& text, int day, int week, int hour, int minute,
                                         int repeatUnit);
    void createDisposableLocalNotification(const std::string& id, const std::string& text, double seconds);
    void createDisposableLocalNotificationEx(int id, const std::string& text, double seconds);
    void removeLocalNotifications(const std::string& id);
    void setUserData(double seconds);
    void setUserDataEx(double seconds);

private:
    // Fetched on each use rather than kept: the configuration manager owns the
    // object and may drop it (at quit) while this manager lives on.
    const ConfLocalNotificationConfig* Config() const;

    // Records of the list with a repeat unit 0..4 and the given type.
    template <class Action>
    void ForEachOfType(int type, Action action);
};

}  // namespace zt
