/*
 * Turns the records of one configuration object into native local notifications and withdraws them
 * again. The calls by type and the group switch fetch the configuration anew, pick the schedulable
 * records and pass each to CreateNotification or cancelOneLocalNotificationsEx. Both use the
 * record's id as decimal text for the native identifier, so what one schedules the other can
 * withdraw. Without a configuration the selecting methods do nothing, or return -1 or an empty
 * list.
 */
#include "login/platform/NotificationManager.h"

#include "config/XmlConfigManager.h"
#include "platform/ios/NativeExports.h"

namespace zt {

namespace {
bool SchedulableUnit(const ConfNotificationInfo& info) { return info.repeatinterval() >= 0 && info.repeatinterval() <= 4; }
}  // namespace

const ConfLocalNotificationConfig* NotificationManager::Config() const {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfLocalNotificationConfig>(ConfigName,
                                                                                             "NotificationManager");
}

// The cancel has to come before UpdatePushMsg(0); the other way round it would remove the
// reminders just scheduled.
void NotificationManager::Init() {
    registerUserNotification();
    cancelAllLocalNotifications();
    UpdatePushMsg(0);
}

template <class Action>
void NotificationManager::ForEachOfType(int type, Action action) {
    const ConfLocalNotificationConfig* config = Config();
    if (!config) return;
    for (const ConfNotificationInfo& info : config->notification_info())
        if (SchedulableUnit(info) && info.type() == type) action(info);
}

void NotificationManager::UpdatePushMsg(int type) {
    ForEachOfType(type, [this](const ConfNotificationInfo& info) { CreateNotification(&info); });
}

void NotificationManager::ClearPushMsg(int type) {
    ForEachOfType(type, [this](const ConfNotificationInfo& info) { cancelOneLocalNotificationsEx(&info); });
}

void NotificationManager::SwitchNotificationState(int msgType, bool on) {
    for (const ConfNotificationInfo* info : GetNotificationListByMsgType(msgType)) {
        if (!SchedulableUnit(*info) || info->type() == 1) continue;
        cancelOneLocalNotificationsEx(info);
        if (on) CreateNotification(info);
    }
}

// Type 0 passes the calendar fields on unchanged, type 1 turns them into one delay, and another
// type schedules nothing. The repeat unit is not tested here, so the callers in this class filter
// first.
void NotificationManager::CreateNotification(const ConfNotificationInfo* info) {
    if (!info) return;
    const std::string id = std::to_string(info->id());
    if (info->type() == 0) {
        createRepeatLocalNotification(id, info->text(), info->day(), info->week(), info->hour(), info->minute(),
                                      info->repeatinterval());
    } else if (info->type() == 1) {
        // Day, hour and minute are a length of time here, not a date: 1 day, 2 hours and 30
        // minutes give 86400 + 7200 + 1800 = 95400 seconds.
        const double seconds = info->day() * 86400.0 + info->hour() * 3600.0 + info->minute() * 60.0;
        createDisposableLocalNotification(id, info->text(), seconds);
    }
}

void NotificationManager::cancelOneLocalNotificationsEx(const ConfNotificationInfo* info) {
    if (info) removeLocalNotifications(std::to_string(info->id()));
}

// The result is a position in the list, not the id() under which the native side knows the
// reminder.
int NotificationManager::GetAlarmID(const std::string& text) const {
    const ConfLocalNotificationConfig* config = Config();
    if (!config) return -1;
    const auto& list = config->notification_info();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].text() == text) return static_cast<int>(i);
    return -1;
}

// Records with an unschedulable repeat unit are included, so SwitchNotificationState tests for
// that itself. The pointers lead into the configuration object and must not be kept beyond it.
std::vector<const ConfNotificationInfo*> NotificationManager::GetNotificationListByMsgType(int msgType) const {
    std::vector<const ConfNotificationInfo*> list;
    const ConfLocalNotificationConfig* config = Config();
    if (!config) return list;
    for (const ConfNotificationInfo& info : config->notification_info())
        if (info.msg_type() == msgType) list.push_back(&info);
    return list;
}

// The leading :: selects the native function. Without it the name would find the member itself,
// and the call would recurse without end.
void NotificationManager::registerUserNotification() { ::registerUserNotification(); }
void NotificationManager::cancelAllLocalNotifications() { ::cancelAllLocalNotifications(); }
void NotificationManager::cancelAllLocalNotificationsEx() { ::cancelAllLocalNotifications(); }

void NotificationManager::createRepeatLocalNotification(const std::string& id, const std::string& text, int day,
                                                        int week, int hour, int minute, int repeatUnit) {
    ::createRepeatLocalNotification(id.c_str(), text.c_str(), day, week, hour, minute, repeatUnit);
}

void NotificationManager::createRepeatLocalNotificationEx(int id, const std::string& text, int day, int week,
                                                          int hour, int minute, int repeatUnit) {
    createRepeatLocalNotification(std::to_string(id), text, day, week, hour, minute, repeatUnit);
}

void NotificationManager::createDisposableLocalNotification(const std::string& id, const std::string& text,
                                                            double seconds) {
    ::createDisposableLocalNotification(id.c_str(), text.c_str(), seconds);
}

void NotificationManager::createDisposableLocalNotificationEx(int id, const std::string& text, double seconds) {
    createDisposableLocalNotification(std::to_string(id), text, seconds);
}

void NotificationManager::removeLocalNotifications(const std::string& id) { ::removeLocalNotifications(id.c_str()); }
void NotificationManager::setUserData(double seconds) { ::setUserData(seconds); }
void NotificationManager::setUserDataEx(double seconds) { ::setUserData(seconds); }

}  // namespace zt
