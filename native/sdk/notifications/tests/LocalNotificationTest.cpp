/*
 * Drives the notification exports and reads the outcome back from the application's list of
 * scheduled notifications. The fixture pins what a fire date depends on, the wall clock and the
 * time zone, and writes the display name that ends up in a notification's user information.
 * Expected dates go through At(), which shares nothing with the calendar arithmetic being checked.
 * The scheduled list is shared state, so the tests that loop over scheduling cases cancel
 * everything at the start of a round, and index 0 then belongs to that round.
 */
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "native/sdk/bridge/UxNativeBridge.h"
#include "native/sdk/notifications/LocalNotification.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/NativeExports.h"
#include "platform/ios/UIApplication.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using iOS::UIApplication;

// Seconds since 1970 of a wall-clock text "YYYY-MM-DD HH:MM:SS" at UTC+8,
// worked out without the local calendar under test.
double At(const char* text) {
    std::tm parts{};
    std::sscanf(text, "%d-%d-%d %d:%d:%d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday, &parts.tm_hour,
                &parts.tm_min, &parts.tm_sec);
    // std::tm counts years from 1900 and months from 0, so a parsed 2026 and 12 become 126 and 11.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    // timegm reads the fields as UTC, and the same clock reading at UTC+8 comes eight hours
    // earlier: "2026-12-30 10:15:42" is the instant 02:15:42 UTC.
    return static_cast<double>(timegm(&parts)) - 8 * 3600;
}

// The exported functions as the game calls them, with the wall clock and
// the time zone (UTC+8, no daylight saving) fixed.
class LocalNotificationTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("TZ")) previousZone_ = old;
        // A POSIX zone gives the offset to add to local time to reach UTC, so "CST-8" lies eight
        // hours east of Greenwich. The old value has to be saved before this overwrites it.
        setenv("TZ", "CST-8", 1);
        tzset();
        const auto info = iOS::FileManager::applicationDirectory() / "Info.json";
        std::filesystem::create_directories(info.parent_path());
        std::ofstream(info) << R"({"CFBundleDisplayName":"Heroes"})";
        UxNativeBridge::Install();
        iOS::WallClock::Set(At("2026-12-30 10:15:42"));  // a Wednesday
    }
    void TearDown() override {
        iOS::WallClock::UseSystemTime();
        if (previousZone_)
            setenv("TZ", previousZone_->c_str(), 1);
        else
            unsetenv("TZ");
        // Without this second call the C library could keep working at UTC+8 in tests that run
        // later in the same process.
        tzset();
    }
    const std::vector<iOS::UILocalNotification>& Scheduled() {
        return UIApplication::sharedApplication().scheduledLocalNotifications();
    }

private:
    // Empty when TZ was not set at all; TearDown then removes the variable instead of giving it a
    // text.
    std::optional<std::string> previousZone_;
};

// A weekday is looked for forwards, zero to six days on, and today counts even if the time has
// gone by. Thursday 31 December to weekday 3 is six days, hence 6 January. Seconds are dropped:
// the 25 and 61 case keeps 10:15 but fires at :00, not at :42.
TEST_F(LocalNotificationTest, RepeatingFireDates) {
    struct Case {
        const char* now;
        int day, weekday, hour, minute;
        const char* fires;
    };
    const Case cases[] = {
        {"2026-12-30 10:15:42", 0, 3, 20, 30, "2026-12-30 20:30:00"},  // Wednesday on a Wednesday: today
        {"2026-12-30 10:15:42", 0, 3, 8, 0, "2026-12-30 08:00:00"},    // even when the time has passed
        {"2026-12-31 10:15:42", 0, 3, 20, 30, "2027-01-06 20:30:00"},  // on a Thursday: six days on
        {"2026-12-30 10:15:42", 0, 7, 9, 5, "2027-01-03 09:05:00"},    // 7 is Sunday
        {"2026-12-30 10:15:42", 0, 1, 9, 5, "2027-01-04 09:05:00"},    // 1 is Monday
        {"2027-01-02 23:59:59", 0, 6, 6, 0, "2027-01-02 06:00:00"},    // Saturday on a Saturday
        {"2027-01-03 08:00:00", 0, 6, 6, 0, "2027-01-09 06:00:00"},    // Saturday seen from a Sunday
        {"2026-12-30 10:15:42", 0, 0, 9, 5, "2026-12-30 09:05:00"},    // weekday 0 keeps the date
        {"2026-12-30 10:15:42", 0, 8, 9, 5, "2026-12-30 09:05:00"},    // and 8 too
        {"2026-12-30 10:15:42", 0, 0, 24, 0, "2026-12-31 00:00:00"},   // hour 24 carries into the next day
        {"2026-12-30 10:15:42", 0, 0, 25, 61, "2026-12-30 10:15:00"},  // 25 and 61 keep the present ones
        {"2026-12-30 10:15:42", 0, 0, 23, 60, "2026-12-31 00:00:00"},  // minute 60 carries over
        {"2026-12-30 10:15:42", 5, 0, 7, 0, "2026-12-05 07:00:00"},    // a day of the month
        {"2026-12-30 10:15:42", 32, 0, 7, 0, "2026-12-30 07:00:00"},   // day 32 keeps the day
        {"2026-12-30 10:15:42", 0, 3, 24, 0, "2026-12-31 00:00:00"},   // today's weekday, then the carry
    };
    for (const auto& c : cases) {
        iOS::WallClock::Set(At(c.now));
        UIApplication::sharedApplication().cancelAllLocalNotifications();
        createRepeatLocalNotification("7", "come back", c.day, c.weekday, c.hour, c.minute, 2);
        // ASSERT ends the test on a wrong count, before the next line indexes the list.
        ASSERT_EQ(Scheduled().size(), 1u) << c.now << " " << c.weekday;
        EXPECT_EQ(Scheduled()[0].fireDate, At(c.fires))
            << c.now << " day " << c.day << " weekday " << c.weekday << " " << c.hour << ":" << c.minute;
    }
}

// Unit 5 lies just past the known range and must give a notification that does not repeat, rather
// than none.
TEST_F(LocalNotificationTest, RepeatingNotificationContentAndUnits) {
    const std::pair<int, iOS::NSCalendarUnit> units[] = {
        {0, iOS::NSCalendarUnitMinute}, {1, iOS::NSCalendarUnitHour},         {2, iOS::NSCalendarUnitDay},
        {3, iOS::NSCalendarUnitWeekOfYear}, {4, iOS::NSCalendarUnitMonth}, {5, iOS::NSCalendarUnitNone},
    };
    for (const auto& [unit, interval] : units) {
        UIApplication::sharedApplication().cancelAllLocalNotifications();
        createRepeatLocalNotification("12", "daily gift", 0, 0, 20, 0, unit);
        ASSERT_EQ(Scheduled().size(), 1u);
        EXPECT_EQ(Scheduled()[0].repeatInterval, interval) << "unit " << unit;
    }
    // Refers into the scheduled list and shows the round of unit 5, so these checks must come
    // before the next cancel empties the list.
    const auto& n = Scheduled()[0];
    EXPECT_EQ(n.alertBody, "daily gift");
    EXPECT_EQ(n.soundName, iOS::UILocalNotificationDefaultSoundName);
    EXPECT_EQ(n.applicationIconBadgeNumber, 1);
    EXPECT_EQ(n.timeZone, "") << "the default zone";
    EXPECT_EQ(n.userInfo, (iOS::Value{{"12", "Heroes"}}));

    // An empty key or an empty message must schedule nothing, for repeating and one-time requests
    // alike.
    UIApplication::sharedApplication().cancelAllLocalNotifications();
    createRepeatLocalNotification("", "no key", 0, 0, 20, 0, 2);
    createRepeatLocalNotification("13", "", 0, 0, 20, 0, 2);
    createDisposableLocalNotification("", "no key", 60.0);
    createDisposableLocalNotification("14", "", 60.0);
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(LocalNotificationTest, RemovalByKeyTakesOnePerCall) {
    createRepeatLocalNotification("7", "first", 0, 0, 20, 0, 2);
    createRepeatLocalNotification("8", "other", 0, 0, 21, 0, 2);
    createRepeatLocalNotification("7", "second", 0, 0, 22, 0, 3);
    createDisposableLocalNotification("9", "once", 600.0);
    createDisposableLocalNotification("10", "twice", 1200.0);
    ASSERT_EQ(Scheduled().size(), 5u);

    // Each one-time request is its own scheduling, made at the wall clock.
    EXPECT_EQ(Scheduled()[3].fireDate, At("2026-12-30 10:25:42"));
    EXPECT_EQ(Scheduled()[4].fireDate, At("2026-12-30 10:35:42"));
    EXPECT_EQ(Scheduled()[3].repeatInterval, iOS::NSCalendarUnitNone);

    // Removal takes the earliest match and closes the gap: "first" goes, "other" moves to index 0
    // and "second" to 1. The next call takes "second"; the third finds no "7" left, and the empty
    // key matches nothing, so three remain.
    removeLocalNotifications("7");
    ASSERT_EQ(Scheduled().size(), 4u);
    EXPECT_EQ(Scheduled()[0].alertBody, "other");
    EXPECT_EQ(Scheduled()[1].alertBody, "second");
    removeLocalNotifications("7");
    removeLocalNotifications("7");
    removeLocalNotifications("");
    ASSERT_EQ(Scheduled().size(), 3u);

    // The game withdraws its one-time reminders by key too.
    removeLocalNotifications("9");
    ASSERT_EQ(Scheduled().size(), 2u);
    EXPECT_EQ(Scheduled()[1].alertBody, "twice");

    cancelAllLocalNotifications();
    EXPECT_TRUE(Scheduled().empty());
}

// 8.0 is the boundary for the kind of request: 8.0 itself asks the "user" way, 7.9 still the
// "remote" way. The requested types stay the same on both sides.
TEST_F(LocalNotificationTest, PermissionRequestBySystemVersion) {
    const std::pair<const char*, const char*> versions[] = {{"9.3.5", "user"}, {"8.0", "user"}, {"7.9", "remote"},
                                                           {"6.1.3", "remote"}};
    for (const auto& [version, kind] : versions) {
        iOS::DeviceProfile::current().systemVersion = version;
        registerUserNotification();
        const auto& registration = UIApplication::sharedApplication().registrations().back();
        EXPECT_EQ(registration.kind, kind) << version;
        EXPECT_EQ(registration.types, 7) << version;
    }
}

TEST_F(LocalNotificationTest, BackgroundReminderRearmsTheOneTimeNotification) {
    setUserData(300.0);
    EXPECT_EQ(LocalNotification::getInstance().userData, 300.0);
    LocalNotification::getInstance().enterBackground();
    EXPECT_TRUE(Scheduled().empty()) << "no one-time notification was made";

    createDisposableLocalNotification("9", "once", 60.0);
    // The re-armed date counts from this new clock with the 300 seconds of setUserData, giving
    // 11:05:00; the 60 seconds of the first request no longer matter.
    iOS::WallClock::Set(At("2026-12-30 11:00:00"));
    LocalNotification::getInstance().enterBackground();
    ASSERT_FALSE(Scheduled().empty());
    EXPECT_EQ(Scheduled().back().fireDate, At("2026-12-30 11:05:00"));
    EXPECT_EQ(Scheduled().back().alertBody, "once");
}

}  // namespace
}  // namespace zt
