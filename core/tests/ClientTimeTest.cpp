/*
 * Checks server-time arithmetic, time texts and the frame-driven client clock against time that
 * the tests control. One fixture replaces the now provider and the process time zone; a second
 * builds on it with loaded words and a server time equal to the device time. Calling setServerTime
 * fixes an offset from the device clock at that moment, so tests set the device first and advance
 * it afterwards. The last fixture runs on stepped frames instead of the replaced clock. Static
 * strings, the server offset and the client clock live in process-wide state, not in the fixtures.
 */
#include "core/ClientTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "core/ClientCommon.h"
#include "core/MgrBase.h"
#include "core/TimeManager.h"
#include "platform/runtime/DateTime.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/FrameStepper.h"

namespace {

using runtime::DateTime;
using runtime::TimeSpan;
using zt::ClientCommon;
using zt::ClientTime;
using zt::StaticStringMgr;
using zt::TimeManager;

constexpr int64_t Minute = 60;
constexpr int64_t Hour = 3600;
constexpr int64_t Day = 86400;
// 2020-09-13 12:26:40 UTC, 20:26:40 in Shanghai.
constexpr int64_t ServerNow = 1600000000;

// A device in Shanghai (UTC+8, no daylight saving) whose UTC clock the test sets.
class DeviceClock : public ::testing::Test {
protected:
    DeviceClock() {
        // Copy the old zone into a string before setenv, which may invalidate the pointer from
        // getenv. An unset TZ leaves the optional empty, so the destructor can tell it apart from
        // a TZ set to an empty value.
        if (const char* old = std::getenv("TZ")) previousZone_ = old;
        struct stat info {};
        // Without the zoneinfo file the POSIX form is used. Its sign counts hours west of
        // Greenwich, so CST-8 means UTC+8, the same offset as Asia/Shanghai.
        setenv("TZ", stat("/usr/share/zoneinfo/Asia/Shanghai", &info) == 0 ? "Asia/Shanghai" : "CST-8", 1);
        tzset();
        // The lambda reads deviceTicks_ through this, so later SetDevice and AdvanceDevice calls
        // take effect at once. It also means the provider must be removed before the fixture dies.
        DateTime::SetNowProviderForTest([this] { return deviceTicks_; });
        SetDevice(ServerNow);
    }
    ~DeviceClock() override {
        DateTime::SetNowProviderForTest(nullptr);
        if (previousZone_) {
            setenv("TZ", previousZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // The C library works from its own parsed copy of the zone, so it must reread TZ after the
        // restore just as after the change.
        tzset();
    }

    // The device's UTC clock, in Unix seconds.
    void SetDevice(double unixSeconds) {
        // The fraction survives until the cast to whole ticks, which lets a case put the device on
        // a half second.
        deviceTicks_ = DateTime::UnixEpochTicks + static_cast<int64_t>(unixSeconds * TimeSpan::TicksPerSecond);
    }
    void AdvanceDevice(double seconds) {
        deviceTicks_ += static_cast<int64_t>(seconds * TimeSpan::TicksPerSecond);
    }

    static std::string Wall(const DateTime& t) { return t.ToString("yyyy-MM-dd HH:mm:ss.fff"); }

private:
    int64_t deviceTicks_ = 0;
    std::optional<std::string> previousZone_;
};

// The server agrees with the device and the time words are loaded.
class TimeTexts : public DeviceClock {
protected:
    // The base constructor has already put the device at ServerNow, so the setServerTime call at
    // the end yields an offset of 0. The string manager outlives the test and keeps the first
    // entry of a key, so adding the same words again for the next test changes nothing.
    TimeTexts() {
        auto* texts = StaticStringMgr::GetInstance();
        const int32_t words = TimeManager::TimeWordType;
        texts->AddStaticString(words, TimeManager::KeyYearAgo, "years");
        texts->AddStaticString(words, TimeManager::KeyMonthAgo, "months");
        texts->AddStaticString(words, TimeManager::KeyWeekAgo, "weeks");
        texts->AddStaticString(words, TimeManager::KeyHourAgo, "hours");
        texts->AddStaticString(words, TimeManager::KeyMinuteAgo, "minutes");
        texts->AddStaticString(words, TimeManager::KeyJustNow, "just now");
        texts->AddStaticString(words, TimeManager::KeyRemain, "left:");
        texts->AddStaticString(words, TimeManager::KeyYear, "yr");
        texts->AddStaticString(words, TimeManager::KeyMonth, "mo");
        texts->AddStaticString(words, TimeManager::KeyWeek, "wk");
        texts->AddStaticString(words, TimeManager::KeyDay, "d");
        texts->AddStaticString(words, TimeManager::KeyHour, "h");
        texts->AddStaticString(words, TimeManager::KeyMinute, "min");
        texts->AddStaticString(words, TimeManager::KeyUnderAMinute, "under a minute");
        const int32_t left = ClientCommon::LeftTimeType;
        texts->AddStaticString(left, ClientCommon::KeyDayHourMinuteSecond, "{0}d {1}h {2}m {3}s");
        texts->AddStaticString(left, ClientCommon::KeyHourMinuteSecond, "{0}h {1}m {2}s");
        texts->AddStaticString(left, ClientCommon::KeyMinuteSecond, "{0}m {1}s");
        texts->AddStaticString(left, ClientCommon::KeySecond, "{0}s");
        TimeManager::setServerTime(static_cast<int32_t>(ServerNow));
    }
};

TEST_F(DeviceClock, ServerClockShowsTheServersWallClockWhateverTheDeviceClock) {
    struct Case {
        double deviceUnix;
        const char* currenTime;
    };
    // The offset is rounded half to even: .5 goes down from an even and up from an odd second.
    const Case cases[] = {
        {1600000000.0, "2020-09-13 20:26:40.000"},  // device agrees with the server
        {1600000300.0, "2020-09-13 20:26:40.000"},  // device 300 s fast
        {1599999000.0, "2020-09-13 20:26:40.000"},  // device slow
        {1600000300.5, "2020-09-13 20:26:40.500"},
        {1600000301.5, "2020-09-13 20:26:39.500"},
    };
    // The device is set first because setServerTime takes the offset from it. At 1600000300.5 the
    // offset is -300.5, rounded to -300, and the clock reads ServerNow + 0.5. At 1600000301.5 it
    // is -301.5, rounded to -302, and the clock reads ServerNow - 0.5.
    for (const Case& c : cases) {
        SetDevice(c.deviceUnix);
        TimeManager::setServerTime(static_cast<int32_t>(ServerNow));
        EXPECT_EQ(Wall(TimeManager::get_CurrenTime()), c.currenTime) << c.deviceUnix;
    }
    SetDevice(1600000300.0);
    TimeManager::setServerTime(static_cast<int32_t>(ServerNow));
    EXPECT_EQ(Wall(TimeManager::ConvertServerTime2ClientTime(ServerNow)), "2020-09-13 20:26:40.000");
    EXPECT_EQ(TimeManager::GetTimeFormate(ServerNow), "2020-09-13 20:26:40");
    EXPECT_EQ(TimeManager::GetCurrentTimeFormate(), "2020-09-13 20:26");
    // The offset stays at -300 while the device moves to 1600000305.5, so server time advances by
    // the same 5.5 s.
    AdvanceDevice(5.5);
    EXPECT_DOUBLE_EQ(TimeManager::GetCurTime(), ServerNow + 5.5);
    // The stamp of object dumps follows the device, not the server.
    EXPECT_EQ(TimeManager::GetCurrentTime(), "20200913_203145");

    // Zero means no server time: the device's UTC clock again.
    TimeManager::setServerTime(0);
    EXPECT_EQ(TimeManager::serverTimeOffset(), 0);
    EXPECT_EQ(TimeManager::get_CurrenTime(), DateTime::UtcNow());
}

TEST_F(DeviceClock, ConversionsBetweenServerSecondsAndDateTimes) {
    const DateTime local = TimeManager::GetTime(static_cast<int32_t>(ServerNow));
    EXPECT_EQ(Wall(local), "2020-09-13 20:26:40.000");
    EXPECT_EQ(local.Kind(), runtime::DateTimeKind::Local);
    EXPECT_EQ(TimeManager::ConvertDateTimeInt(local), ServerNow);
    // Milliseconds are dropped, not rounded.
    EXPECT_EQ(TimeManager::ConvertDateTimeInt(local.AddMilliseconds(999)), ServerNow);
    EXPECT_EQ(Wall(ClientTime::GetDateTime(static_cast<uint32_t>(ServerNow))), "2020-09-13 20:26:40.000");
    EXPECT_EQ(TimeManager::GetTimeFormat(ServerNow), "09/13/2020 20:26:40");
    // The argument is taken as ticks, not as seconds.
    EXPECT_EQ(TimeManager::GetCountDown(123).Ticks(), 123);

    // The stamp counts from the epoch as a Shanghai wall clock shows it.
    const int64_t stamp = TimeManager::GetTimeStamp();
    // As a number that starting point lies eight hours later, so the stamp is 28,800,000 ms
    // smaller than Unix time in milliseconds.
    EXPECT_EQ(stamp, ServerNow * 1000 - 8 * Hour * 1000);
    AdvanceDevice(1.25);
    EXPECT_EQ(TimeManager::GetTimeStamp() - stamp, 1250);

    // The clock now stands at ServerNow + 1.25 and the fraction is cut, so ServerNow counts as
    // reached and ServerNow + 2 does not.
    EXPECT_EQ(ClientTime::GetSecondsSince1970(), static_cast<uint32_t>(ServerNow + 1));
    EXPECT_TRUE(ClientTime::ReachedTime(static_cast<uint32_t>(ServerNow)));
    EXPECT_FALSE(ClientTime::ReachedTime(static_cast<uint32_t>(ServerNow + 2)));
}

TEST_F(TimeTexts, WallClockFieldsOfTheServerTime) {
    // 2020-09-14 01:07 UTC is Monday 09:07 in Shanghai.
    SetDevice(1600045620.0);
    TimeManager::setServerTime(1600045620);
    // Hour and minute are packed into one number: 9 * 100 + 7 = 907.
    EXPECT_EQ(TimeManager::GetNowTime(), 907);
    EXPECT_EQ(TimeManager::GetWeekDay(), runtime::DayOfWeek::Monday);
    // The argument is in milliseconds, at 10,000 ticks each. Two separate reads of the time
    // compare exactly because the device clock stands still between them.
    EXPECT_EQ(TimeManager::GetTimeTick(1500) - TimeManager::get_CurrenTime().Ticks(), 1500 * 10000);
}

// Whole units are counted and the remainder cut, so 40 days read as 1 month and 90 minutes as 1
// hour. There is no day step between weeks and hours, which is why 3 days read as 72 hours. A
// moment that is now or still ahead gives an empty text.
TEST_F(TimeTexts, HowLongAgo) {
    struct Case {
        int64_t secondsAgo;
        const char* text;
    };
    const Case cases[] = {
        {400 * Day, "1 years ago"},  {40 * Day, "1 months ago"}, {10 * Day, "1 weeks ago"},
        {3 * Day, "72 hours ago"},   {90 * Minute, "1 hours ago"}, {30 * Minute, "30 minutes ago"},
        {30, "just now"},            {0, ""},                     {-60, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeManager::GetTimeDiff(ServerNow - c.secondsAgo), c.text) << c.secondsAgo;
}

// Both functions share the steps from hours down, but the Ex form counts days where the plain one
// uses years, months and weeks: 10 days are "1 wk" or "10 d". It also has a day step where the
// plain form stays in hours, as 3 days show. A unit starts only above its own length, so exactly
// one hour is still "60 min".
TEST_F(TimeTexts, RemainingTimeLadders) {
    struct Case {
        int64_t secondsAhead;
        const char* text;
        const char* textEx;
    };
    const Case cases[] = {
        {400 * Day, "left: 1 yr", "left: 400 d"},
        {40 * Day, "left: 1 mo", "left: 40 d"},
        {10 * Day, "left: 1 wk", "left: 10 d"},
        {3 * Day, "left: 72 h", "left: 3 d"},
        {90 * Minute, "left: 1 h", "left: 1 h"},
        {Hour, "left: 60 min", "left: 60 min"},
        {45 * Minute + 30, "left: 45 min", "left: 45 min"},
        {30, "under a minute", "under a minute"},
        {Minute, "", ""},
        {-Hour, "under a minute", "under a minute"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeManager::GetSurplusTimeFormat(ServerNow + c.secondsAhead), c.text) << c.secondsAhead;
        EXPECT_EQ(TimeManager::GetSurplusTimeFormatEx(ServerNow + c.secondsAhead), c.textEx) << c.secondsAhead;
    }
}

// The largest unit absorbs the overflow instead of wrapping: 3700 s are 61 * 60 + 40, shown as
// 61:40, and 90000 s are 25 hours. Zero still formats as a time; the residue formats switch to
// their finished text at -1, while GetCountDownStr holds negative input at 00:00:00.
TEST_F(TimeTexts, CountDownTextsKeepTheLargerUnits) {
    EXPECT_EQ(TimeManager::GetResidueTimeFormat(3700), "61:40");
    EXPECT_EQ(TimeManager::GetResidueTimeFormat(65), "01:05");
    EXPECT_EQ(TimeManager::GetResidueTimeFormat(0), "00:00");
    EXPECT_EQ(TimeManager::GetResidueTimeFormat(-1), TimeManager::ResidueFinishedText);

    EXPECT_EQ(TimeManager::GetResidueTimeFormat1(90000), "25:00:00");
    EXPECT_EQ(TimeManager::GetResidueTimeFormat1(3661), "01:01:01");
    EXPECT_EQ(TimeManager::GetResidueTimeFormat1(-1), TimeManager::ResidueFinishedText1);

    EXPECT_EQ(TimeManager::GetCountDownStr(90000), "25:00:00");
    EXPECT_EQ(TimeManager::GetCountDownStr(-90), "00:00:00");
    EXPECT_EQ(TimeManager::FormatTimeTo_HH_MM_SS(90061), "25:01:01");

    // The cast to int32_t selects the overload that returns text; an int64_t argument selects the
    // one that returns ticks.
    EXPECT_EQ(TimeManager::GetResidueTime(static_cast<int32_t>(ServerNow + 75)), "01:15");
    EXPECT_EQ(TimeManager::GetResidueTime(static_cast<int32_t>(ServerNow + 2 * Hour)), "120:00");
    EXPECT_EQ(TimeManager::GetResidueTime(static_cast<int32_t>(ServerNow - 1)), TimeManager::ResidueTimeFinishedText);

    // Elapsed since a moment, as plain numbers.
    EXPECT_EQ(TimeManager::GetTimeFormat(TimeManager::get_CurrenTime().AddSeconds(-65)), "1:5");
}

TEST_F(TimeTexts, TimeLeftUntilAServerTimestamp) {
    EXPECT_EQ(TimeManager::GetResidueSeconds(ServerNow + 2 * Day + 5), 2 * Day + 5);
    EXPECT_EQ(TimeManager::GetResidueSeconds(ServerNow), 0);
    EXPECT_EQ(TimeManager::GetResidueSeconds(ServerNow - 1), -1);
    // The int64_t overload returns ticks: 90 s are 900,000,000. One second past the moment it
    // returns plain -1, not a negative tick count, whereas GetResidueTime2 stops at zero.
    EXPECT_EQ(TimeManager::GetResidueTime(ServerNow + 90), 90 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(TimeManager::GetResidueTime(ServerNow - 1), -1);
    EXPECT_EQ(TimeManager::GetResidueTime2(ServerNow + 90), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeManager::GetResidueTime2(ServerNow - 90), TimeSpan::Zero());

    const DateTime a = TimeManager::GetTime(0);
    // With two DateTimes the result is the second minus the first, so the later moment goes last.
    EXPECT_EQ(TimeManager::GetTimeDiff(a, a.AddSeconds(5)), TimeSpan(0, 0, 5));
}

// The next unit appears only above its full length: 60 stays "60s" and 61 becomes "1m 1s". The
// same holds at 3600 and 86400, so even the day form shows "24h 0m 0s". Above that the two differ:
// 90061 is 86400 + 3600 + 60 + 1, giving 25 hours in one and 1 day 1 hour in the other.
TEST_F(TimeTexts, LeftTimeFromSeconds) {
    struct Case {
        int32_t seconds;
        const char* hms;
        const char* dhms;
    };
    const Case cases[] = {
        {59, "59s", "59s"},
        {60, "60s", "60s"},
        {61, "1m 1s", "1m 1s"},
        {3600, "60m 0s", "60m 0s"},
        {3661, "1h 1m 1s", "1h 1m 1s"},
        {86400, "24h 0m 0s", "24h 0m 0s"},
        {90061, "25h 1m 1s", "1d 1h 1m 1s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClientCommon::GetLeftTimeFormatHourMinuteSecond(c.seconds), c.hms) << c.seconds;
        EXPECT_EQ(ClientCommon::GetLeftTimeFormatDayHourMinuteSecond(c.seconds), c.dhms) << c.seconds;
    }
}

TEST_F(TimeTexts, MissingStaticStringsComeBackAsTheirKeys) {
    StaticStringMgr::GetInstance()->RemoveGroup(TimeManager::TimeWordType);
    // The unrelated entry brings the group back into being. Without it the lookup would hit an
    // unloaded group and return an empty text instead of the key.
    StaticStringMgr::GetInstance()->AddStaticString(TimeManager::TimeWordType, "unrelated", "x");
    EXPECT_EQ(TimeManager::GetTimeDiff(ServerNow - 30), TimeManager::KeyJustNow);
    EXPECT_EQ(StaticStringMgr::GetInstance()->GetStaticString(TimeManager::TimeWordType, ""), "");
    // A group that was never loaded gives nothing.
    EXPECT_EQ(StaticStringMgr::GetInstance()->GetStaticString(4711, "key"), "");
}

TEST(StaticStringMgr, FirstEntryOfAKeyWins) {
    auto* texts = StaticStringMgr::GetInstance();
    texts->AddStaticString(19, "k", "first");
    texts->AddStaticString(19, "k", "second");
    EXPECT_EQ(texts->GetStaticString(19, "k"), "first");
}

class ClientTimeTest : public ::testing::Test {
protected:
    // One frame of real time, then the manager walk that refreshes the tick.
    void Frame(float seconds) {
        // The stall has to come before the walk, since the managers read the time that has passed
        // when they update.
        stepper.Stall(seconds);
        zt::MgrBase::UpdateAll(seconds);
    }

    ClientTime& clock() { return *ClientTime::GetInstance(); }
    zt::testing::FrameStepper stepper;
};

TEST_F(ClientTimeTest, TickAndRealFrameLength) {
    // Fetching the instance here makes sure the manager exists before the first walk.
    clock();
    Frame(1.0f);
    EXPECT_EQ(clock().get_TickTime(), 1000);
    EXPECT_EQ(clock().get_DeltaTime(), 0.0f);  // nothing to measure against yet
    Frame(0.25f);
    EXPECT_EQ(clock().get_TickTime(), 1250);
    EXPECT_FLOAT_EQ(clock().get_DeltaTime(), 0.25f);

    // Back to login: the ticks restart, the first frame after measures nothing.
    clock().Clear();
    EXPECT_EQ(clock().get_TickTime(), 0);
    EXPECT_EQ(clock().get_DeltaTime(), 0.0f);
    Frame(0.5f);
    // The tick is the whole running time, 1.0 + 0.25 + 0.5 s, not a sum begun again at Clear,
    // which zeroes it only until the next frame.
    EXPECT_EQ(clock().get_TickTime(), 1750);
    EXPECT_EQ(clock().get_DeltaTime(), 0.0f);
    Frame(0.1f);
    // The tolerance is just over one millisecond, the resolution of the tick.
    EXPECT_NEAR(clock().get_DeltaTime(), 0.1f, 0.0011f);
}

TEST_F(ClientTimeTest, ServerTimeCountsOnTheTick) {
    clock();
    Frame(1.0f);
    // The server second is tied to the current tick, 1000. At tick 3999 only two whole seconds
    // have passed, giving 102; the next millisecond completes the third and gives 103.
    clock().SetServerTime(100);
    Frame(2.999f);
    EXPECT_EQ(clock().get_TickTime(), 3999);
    EXPECT_EQ(clock().GetCurServerTime(), 102);
    Frame(0.001f);
    EXPECT_EQ(clock().GetCurServerTime(), 103);
    EXPECT_EQ(ClientTime::GetServerDeltaTime(90), TimeSpan(0, 0, 13));

    // A return to login keeps the server time, but the tick restarts below it.
    clock().Clear();
    // The tick is 0 while the server time is still tied to tick 1000, so the difference is -1 s.
    EXPECT_EQ(clock().GetCurServerTime(), 100 - 1);
}

}  // namespace
