#pragma once

#include <optional>
#include <string>

#include "platform/ios/LocalNotifications.h"

namespace zt {

// The local reminders the game schedules: repeating ones at a wall-clock
// time and one-time ones after a delay, handed to the application's
// scheduler (iOS::UIApplication). Every notification carries {key: display
// name} in its user information, so `removeLocalNotifications` finds it by
// the game's key; the one-time notification too, because the game withdraws
// its one-time reminders by key. Nothing is answered to the game. Main
// thread only.
class LocalNotification {
public:
    // The shared instance, which holds the background reminder's delay.
    static LocalNotification& getInstance();

    // The exported functions.
    static void registerUserNotification();
    // weekday 1..7 is Monday..Sunday (else the date stays); minute 0..60,
    // hour 0..24, day 1..31 replace the present ones (else kept), carried
    // over by the calendar; unit 0..4 repeats every minute, hour, day, week
    // or month.
    static void createRepeatLocalNotification(const std::string& key, const std::string& message, int day,
                                              int weekday, int hour, int minute, int unit);
    static void createDisposableLocalNotification(const std::string& key, const std::string& message, double seconds);
    static void createOneDisposableLocalNotification(const std::string& key, const std::string& message,
                                                     double seconds);
    static void setUserData(double seconds);
    static void cancelAllLocalNotifications();
    // Cancels the first scheduled notification made under the key.
    static void removeLocalNotifications(const std::string& key);

    // The fire date (seconds since 1970) of a repeating notification made
    // at `now`, in the process's time zone (TZ).
    static double RepeatFireDate(double now, int day, int weekday, int hour, int minute);
    static iOS::NSCalendarUnit RepeatInterval(int unit);

    void setUserLocalData(double seconds) { userData = seconds; }
    // Re-arms the one-time notification with `userData`; nothing calls it.
    void enterBackground();

    double userData = 0.0;
    std::string userKey;
    std::string userMsg;

    void Reset();

private:
    // The one-time notification shared by every one-time request.
    std::optional<iOS::UILocalNotification> localNotification_;
};

}  // namespace zt
