#include "native/sdk/notifications/LocalNotification.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/engine/Debug.h"
#include "platform/ios/Bundle.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/ProcessState.h"
#include "platform/ios/UIApplication.h"

namespace zt {

namespace {

// What the user information maps each key to. Without a display name the
// empty text stands in, so keys still find their notifications.
std::string DisplayName() { return iOS::Bundle::mainBundle().objectForInfoDictionaryKey("CFBundleDisplayName"); }

std::string DateText(double seconds) {
    const auto instant = static_cast<std::time_t>(std::floor(seconds));
    std::tm local{};
    localtime_r(&instant, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

LocalNotification& LocalNotification::getInstance() { return iOS::ProcessState<LocalNotification>(); }

void LocalNotification::Reset() { *this = LocalNotification(); }

void LocalNotification::registerUserNotification() {
    const double version = std::strtod(iOS::DeviceProfile::current().systemVersion.c_str(), nullptr);
    char line[64];
    std::snprintf(line, sizeof line, "registerUserNotification sysver=%f", version);
    engine::Debug::Log(line);
    constexpr int kAlertBadgeSound = iOS::UIUserNotificationTypeAlert | iOS::UIUserNotificationTypeBadge |
                                     iOS::UIUserNotificationTypeSound;
    auto& app = iOS::UIApplication::sharedApplication();
    if (version > 7.9)
        app.registerUserNotificationSettings(kAlertBadgeSound);
    else
        app.registerForRemoteNotificationTypes(kAlertBadgeSound);
}

iOS::NSCalendarUnit LocalNotification::RepeatInterval(int unit) {
    switch (unit) {
        case 0: return iOS::NSCalendarUnitMinute;
        case 1: return iOS::NSCalendarUnitHour;
        case 2: return iOS::NSCalendarUnitDay;
        case 3: return iOS::NSCalendarUnitWeekOfYear;
        case 4: return iOS::NSCalendarUnitMonth;
        // Another code does not repeat: it fires once at its date.
        default: return iOS::NSCalendarUnitNone;
    }
}

double LocalNotification::RepeatFireDate(double now, int day, int weekday, int hour, int minute) {
    tzset();
    const auto instant = static_cast<std::time_t>(std::floor(now));
    std::tm parts{};
    localtime_r(&instant, &parts);
    const int todayWeekday = parts.tm_wday + 1;  // the calendar's count: 1 is Sunday
    parts.tm_sec = 0;
    if (minute >= 0 && minute <= 60) parts.tm_min = minute;
    if (hour >= 0 && hour <= 24) parts.tm_hour = hour;
    if (day >= 1 && day <= 31) parts.tm_mday = day;
    parts.tm_isdst = -1;
    // mktime carries a minute of 60 or an hour of 24 over, as the calendar does.
    const double date = static_cast<double>(std::mktime(&parts));
    if (weekday < 1 || weekday > 7) return date;
    int days = (weekday % 7) + 1 - todayWeekday;
    if (days < 0) days += 7;
    return date + days * 86400.0;
}

void LocalNotification::createRepeatLocalNotification(const std::string& key, const std::string& message, int day,
                                                      int weekday, int hour, int minute, int unit) {
    if (key.empty() || message.empty()) return;
    iOS::UILocalNotification notification;
    notification.fireDate = RepeatFireDate(iOS::WallClock::now(), day, weekday, hour, minute);
    engine::Debug::Log("推送时间:" + DateText(notification.fireDate) + "，周：" + std::to_string(weekday));
    notification.alertBody = message;
    notification.soundName = iOS::UILocalNotificationDefaultSoundName;
    notification.repeatInterval = RepeatInterval(unit);
    notification.applicationIconBadgeNumber = 1;
    notification.userInfo[key] = DisplayName();
    iOS::UIApplication::sharedApplication().scheduleLocalNotification(notification);
}

void LocalNotification::createDisposableLocalNotification(const std::string& key, const std::string& message,
                                                          double seconds) {
    createOneDisposableLocalNotification(key, message, seconds);
}

void LocalNotification::createOneDisposableLocalNotification(const std::string& key, const std::string& message,
                                                             double seconds) {
    if (key.empty() || message.empty()) return;
    auto& shared = getInstance().localNotification_;
    if (!shared) shared.emplace();
    shared->fireDate = iOS::WallClock::now() + seconds;
    shared->timeZone.clear();
    shared->alertBody = message;
    shared->soundName = iOS::UILocalNotificationDefaultSoundName;
    shared->applicationIconBadgeNumber = 1;
    shared->userInfo = iOS::Value::object();
    shared->userInfo[key] = DisplayName();
    iOS::UIApplication::sharedApplication().scheduleLocalNotification(*shared);
}

void LocalNotification::setUserData(double seconds) { getInstance().setUserLocalData(seconds); }

void LocalNotification::cancelAllLocalNotifications() {
    iOS::UIApplication::sharedApplication().cancelAllLocalNotifications();
}

void LocalNotification::removeLocalNotifications(const std::string& key) {
    if (key.empty()) return;
    auto& app = iOS::UIApplication::sharedApplication();
    const std::string name = DisplayName();
    for (const auto& notification : app.scheduledLocalNotifications()) {
        const auto it = notification.userInfo.find(key);
        if (it != notification.userInfo.end() && it->is_string() && it->get<std::string>() == name) {
            const iOS::UILocalNotification found = notification;
            app.cancelLocalNotification(found);
            return;
        }
    }
}

void LocalNotification::enterBackground() {
    if (!localNotification_) return;
    auto& app = iOS::UIApplication::sharedApplication();
    if (userData < 61.0) {
        app.cancelLocalNotification(*localNotification_);
        return;
    }
    localNotification_->fireDate = iOS::WallClock::now() + userData;
    app.cancelLocalNotification(*localNotification_);
    app.scheduleLocalNotification(*localNotification_);
}

}  // namespace zt
