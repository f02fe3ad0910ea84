#pragma once

#include <string>
#include <vector>

#include "platform/ios/JSONSerialization.h"

namespace zt::iOS {

// Calendar units as repeat intervals of local notifications.
enum NSCalendarUnit {
    NSCalendarUnitNone = 0,
    NSCalendarUnitMonth = 1 << 3,
    NSCalendarUnitDay = 1 << 4,
    NSCalendarUnitHour = 1 << 5,
    NSCalendarUnitMinute = 1 << 6,
    NSCalendarUnitWeekOfYear = 1 << 13,
};

inline constexpr const char* UILocalNotificationDefaultSoundName = "UILocalNotificationDefaultSoundName";

// A local notification as the application schedules it. Nothing is ever
// delivered: the scheduled list is what tests inspect.
struct UILocalNotification {
    // Seconds since 1970 on the wall clock.
    double fireDate = 0.0;
    // Empty: the default time zone.
    std::string timeZone;
    std::string alertBody;
    std::string soundName;
    int applicationIconBadgeNumber = 0;
    NSCalendarUnit repeatInterval = NSCalendarUnitNone;
    Value userInfo = Value::object();
};

// User-notification types asked for.
enum UIUserNotificationType {
    UIUserNotificationTypeNone = 0,
    UIUserNotificationTypeBadge = 1 << 0,
    UIUserNotificationTypeSound = 1 << 1,
    UIUserNotificationTypeAlert = 1 << 2,
};

}  // namespace zt::iOS
