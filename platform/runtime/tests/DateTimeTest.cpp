/*
 * Pins down calendar arithmetic, text formatting, time zone conversion and the replaceable clock
 * of DateTime, together with the TimeSpan values it adds and subtracts. Equality looks at ticks
 * and not at the kind, so the tests check Kind separately wherever an operation should keep or
 * change it. Conversion tests install a process time zone first and hold it in a local until they
 * end. The clock test swaps in a fixed provider and relies on a guard to put the system clock
 * back.
 */
#include "platform/runtime/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>

#include "platform/runtime/Exceptions.h"
#include "testing/ScopedTimeZone.h"

namespace {

using runtime::DateTime;
using runtime::DateTimeKind;
using runtime::DayOfWeek;
using runtime::TimeSpan;

using zt::testing::ScopedTimeZone;

// In the POSIX form the sign counts hours west of Greenwich, so "CST-8" means UTC+8. There is no
// daylight saving rule in it, which lets the tests expect one offset for every date they use.
ScopedTimeZone Shanghai() {
    return ScopedTimeZone("Asia/Shanghai", "CST-8");
}

// The POSIX rule reads: five hours behind UTC, daylight time from the second Sunday in March to
// the first Sunday in November. In 2024 those are March 10 and November 3, the dates the daylight
// saving test is built around.
ScopedTimeZone NewYork() {
    return ScopedTimeZone("America/New_York", "EST5EDT,M3.2.0,M11.1.0");
}

// The provider is static state shared by the whole process. Resetting it in a destructor keeps a
// fixed clock from leaking into later tests even if the body leaves early.
class NowProviderGuard {
public:
    ~NowProviderGuard() { DateTime::SetNowProviderForTest(nullptr); }
};

// Shows the value down to the millisecond for comparisons and failure messages. Neither the kind
// nor smaller ticks appear, so two different values can give the same text.
std::string Describe(const DateTime& value) {
    return value.ToString("yyyy-MM-dd HH:mm:ss.fff");
}

// The sample is a leap day, so day-of-year must count all of January and February: 31 + 29 = 60.
TEST(DateTimeTest, ComponentsOfAKnownInstant) {
    const DateTime value(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Utc);
    EXPECT_EQ(value.Year(), 2024);
    EXPECT_EQ(value.Month(), 2);
    EXPECT_EQ(value.Day(), 29);
    EXPECT_EQ(value.Hour(), 13);
    EXPECT_EQ(value.Minute(), 45);
    EXPECT_EQ(value.Second(), 30);
    EXPECT_EQ(value.Millisecond(), 123);
    EXPECT_EQ(value.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(value.DayOfYear(), 60);
    EXPECT_EQ(value.Kind(), DateTimeKind::Utc);
    // The right side has an unspecified kind and still compares equal, which is why the next line
    // has to check that Date() keeps Utc.
    EXPECT_EQ(value.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(value.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 13, 45, 30, 123));

    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(Describe(DateTime::MaxValue()), "9999-12-31 23:59:59.999");
    // The largest value is the last tick of its day: midnight of 9999-12-31 plus one day, less one
    // tick.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime(9999, 12, 31).Ticks() + TimeSpan::TicksPerDay - 1);
}

TEST(DateTimeTest, EveryDayOfFourCenturiesRoundTrips) {
    // Walks 1600-03-01 to 2400-12-31 one day at a time: the date parts must
    // come back, days of the week cycle and day-of-year restarts each year.
    DateTime day(1600, 3, 1);
    // The starting weekday comes from the code under test, so the walk proves only that the cycle
    // never slips. The fixed Thursday and Monday in the test above anchor it to real dates.
    int dayOfWeek = static_cast<int>(day.DayOfWeek());
    int year = 1600;
    int expectedDayOfYear = day.DayOfYear();
    while (day.Year() <= 2400) {
        const int y = day.Year();
        const int m = day.Month();
        const int d = day.Day();
        // An assertion that stops the test is used here because one calendar error could otherwise
        // report a failure for each remaining day.
        ASSERT_EQ(DateTime(y, m, d), day) << Describe(day);
        ASSERT_EQ(static_cast<int>(day.DayOfWeek()), dayOfWeek) << Describe(day);
        // After December 31 the counter stands at 366 or 367, so it has to return to 1 before the
        // comparison below. The walk passes century years of both sorts: 1700, 1800, 1900, 2100,
        // 2200 and 2300 have no leap day, while 2000 and 2400 do.
        if (y != year) {
            year = y;
            expectedDayOfYear = 1;
        }
        ASSERT_EQ(day.DayOfYear(), expectedDayOfYear) << Describe(day);
        day = day.AddDays(1);
        dayOfWeek = (dayOfWeek + 1) % 7;
        ++expectedDayOfYear;
    }
    EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2100, 12, 31).DayOfYear(), 365);
}

TEST(DateTimeTest, LeapYearsAndMonthLengths) {
    // 1900 divides by 100 but not by 400 and so is a common year; 2000 divides by 400 and is a
    // leap year.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::IsLeapYear(0), runtime::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, InvalidComponentsAreRejected) {
    struct Row {
        int year, month, day, hour, minute, second, millisecond;
    };
    // Each row has exactly one component that is out of range, so a throw can be tied to that
    // component. February 29 of 2023 and April 31 show that the day is checked against the actual
    // month and not just against 31.
    const Row rows[] = {
        {0, 1, 1, 0, 0, 0, 0},      {10000, 1, 1, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0},
        {2024, 0, 1, 0, 0, 0, 0},   {2024, 1, 0, 0, 0, 0, 0},  {2024, 4, 31, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0},
        {2024, 1, 1, 0, 60, 0, 0},  {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000}, {2024, 1, 1, -1, 0, 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_THROW(DateTime(r.year, r.month, r.day, r.hour, r.minute, r.second, r.millisecond),
                     runtime::ArgumentOutOfRangeException)
            << r.year << "-" << r.month << "-" << r.day << " " << r.hour << ":" << r.minute << ":" << r.second;
    }
    // The tick constructor accepts 0 to MaxTicks inclusive; these are the nearest values outside
    // at either end.
    EXPECT_THROW(DateTime(-1), runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), runtime::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, AddMonthsClampsToTheEndOfTheMonth) {
    struct Row {
        DateTime start;
        int months;
        DateTime expected;
    };
    // The month is moved first and the day is then cut to the length of the month reached. January
    // 31, 2024 plus 13 months lands in February 2025 and becomes the 28th, while minus 13 lands in
    // December 2022 and keeps the 31st. The time of day passes through unchanged.
    const Row rows[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
        {DateTime(2024, 1, 31), 13, DateTime(2025, 2, 28)},
        {DateTime(2024, 1, 31), -13, DateTime(2022, 12, 31)},
        {DateTime(2024, 1, 15), -24, DateTime(2022, 1, 15)},
        {DateTime(2024, 3, 10, 17, 30, 5), 2, DateTime(2024, 5, 10, 17, 30, 5)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.start.AddMonths(row.months), row.expected) << Describe(row.start) << " + " << row.months;
    }
    // Years follow the same clamp: February 29 becomes the 28th in a common year and stays put
    // when the target is a leap year.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 31, DateTimeKind::Local).AddMonths(1).Kind(), DateTimeKind::Local);
    // December 9999 and January of year 1 are the last months available, so one step further
    // throws instead of clamping to MaxValue or MinValue.
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(1, 1, 1).AddMonths(-1), runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1).AddYears(10001), runtime::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, FractionalAddsRoundToTheMillisecond) {
    const DateTime start(2024, 6, 1, 12, 0, 0);
    EXPECT_EQ(start.AddDays(0.5), DateTime(2024, 6, 2, 0, 0, 0));
    EXPECT_EQ(start.AddHours(-1.5), DateTime(2024, 6, 1, 10, 30, 0));
    EXPECT_EQ(start.AddMinutes(1.25), DateTime(2024, 6, 1, 12, 1, 15));
    // 0.0004 seconds is 0.4 milliseconds and rounds to nothing. Half a millisecond rounds away
    // from zero in both directions, as the next two checks show, and AddTicks does no rounding at
    // all.
    EXPECT_EQ(start.AddSeconds(0.0004).Ticks(), start.Ticks());
    EXPECT_EQ(start.AddMilliseconds(0.5).Ticks(), start.Ticks() + TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(start.AddMilliseconds(-0.5).Ticks(), start.Ticks() - TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(start.AddTicks(7).Ticks(), start.Ticks() + 7);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddMilliseconds(-1), runtime::ArgumentOutOfRangeException);
    // An amount far too large for the calendar is reported as an argument error, although a
    // TimeSpan factory reports its own excess as an overflow.
    EXPECT_THROW(start.AddDays(1e10), runtime::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, ComparisonAndArithmeticIgnoreTheKind) {
    const DateTime utc(2024, 6, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local(2024, 6, 1, 0, 0, 0, DateTimeKind::Local);
    EXPECT_TRUE(utc == local);
    EXPECT_TRUE(utc < local.AddTicks(1));
    EXPECT_TRUE(local.AddTicks(1) > utc);
    // 2024 is a leap year, so February 29 lies between the two dates and the difference is two
    // days.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan::FromDays(2));
    EXPECT_EQ(DateTime(2024, 2, 28) - DateTime(2024, 3, 1), TimeSpan::FromDays(-2));
    EXPECT_EQ(utc + TimeSpan::FromHours(36), DateTime(2024, 6, 2, 12, 0, 0));
    // Adding a span keeps the kind of the left operand; the equality check above could not show
    // this.
    EXPECT_EQ((utc + TimeSpan::FromHours(36)).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc - TimeSpan::FromDays(1), DateTime(2024, 5, 31));
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), runtime::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, CustomFormats) {
    const DateTime afternoon(2024, 3, 5, 14, 7, 9, 45);
    const DateTime midnight(2005, 11, 20, 0, 30, 0);
    const DateTime noon(2024, 3, 5, 12, 0, 0);
    struct Row {
        DateTime value;
        const char* format;
        const char* expected;
    };
    // Fraction digits are cut, not rounded: 45 ms is .0450000, so f gives 0 and ff gives 04. F
    // drops trailing zeros, and drops the point before it too when nothing is left. Hours 0 and 12
    // both read 12 on the twelve-hour clock. Two quoted pieces side by side simply join, so
    // 'o''clock' prints oclock without an apostrophe.
    const Row rows[] = {
        {afternoon, "yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
        {afternoon, "yy/M/d h:m:s tt", "24/3/5 2:7:9 PM"},
        {afternoon, "ddd, dd MMM yyyy", "Tue, 05 Mar 2024"},
        {afternoon, "dddd d MMMM", "Tuesday 5 March"},
        {afternoon, "ss.fff", "09.045"},
        {afternoon, "f ff fffffff", "0 04 0450000"},
        {afternoon, "ss.FFFF", "09.045"},
        {midnight, "ss.FFF", "00"},
        {afternoon, "'Day' d", "Day 5"},
        {afternoon, "\"at\" H 'o''clock'", "at 14 oclock"},
        {afternoon, "\\d\\a\\y d", "day 5"},
        {afternoon, "%d", "5"},
        {afternoon, "%M", "3"},
        {afternoon, "HH:mm t", "14:07 P"},
        {midnight, "h:mm tt", "12:30 AM"},
        {midnight, "y yy yyy yyyyy", "5 05 2005 02005"},
        {noon, "hh tt", "12 PM"},
        {afternoon, "MM/dd/yyyy HH:mm:ss", "03/05/2024 14:07:09"},
        {afternoon, "yyyyMMdd-HHmmss #", "20240305-140709 #"},
        {afternoon, "gg", "A.D."},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.value.ToString(row.format), row.expected) << row.format;
    }
    // A format of one letter names a whole standard pattern: "d" gives the short date, whereas
    // "%d" in the table gives just the day number. The percent sign is what makes a lone letter
    // custom.
    EXPECT_EQ(afternoon.ToString(), "03/05/2024 14:07:09");
    EXPECT_EQ(afternoon.ToString("d"), "03/05/2024");
    EXPECT_EQ(afternoon.ToString("T"), "14:07:09");
    EXPECT_EQ(afternoon.ToString("s"), "2024-03-05T14:07:09");
    EXPECT_EQ(afternoon.ToString("D"), "Tuesday, 05 March 2024");
    // SpecifyKind relabels the value without shifting it, so the clock time stays 14:07:09. With
    // "o" the Z suffix appears for Utc and is left out for an unspecified kind.
    EXPECT_EQ(DateTime::SpecifyKind(afternoon, DateTimeKind::Utc).ToString("o"), "2024-03-05T14:07:09.0450000Z");
    EXPECT_EQ(afternoon.ToString("o"), "2024-03-05T14:07:09.0450000");
    EXPECT_EQ(DateTime::SpecifyKind(afternoon, DateTimeKind::Utc).ToString("u"), "2024-03-05 14:07:09Z");
    EXPECT_EQ(DateTime::SpecifyKind(afternoon, DateTimeKind::Utc).ToString("R"), "Tue, 05 Mar 2024 14:07:09 GMT");
}

TEST(DateTimeTest, MalformedFormatsThrow) {
    const DateTime value(2024, 3, 5);
    // These cover a quote left open, a backslash with nothing to escape, a percent sign without a
    // letter after it, more than seven fraction digits, and a single letter that names no standard
    // pattern.
    for (const char* format : {"'abc", "yyyy \"x", "dd\\", "%", "%%", "ffffffff", "q", "%"}) {
        EXPECT_THROW(value.ToString(format), runtime::FormatException) << format;
    }
}

TEST(DateTimeTest, ConversionsUseTheProcessTimeZone) {
    const ScopedTimeZone zone = Shanghai();
    const DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2024, 1, 1, 8, 0, 0));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Converting to the kind a value already has leaves it alone, so a repeated call does not add
    // the eight hours twice.
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(utc.ToUniversalTime(), utc);

    // Unspecified reads as UTC going to local time and as local going to UTC.
    const DateTime unspecified(2024, 1, 1, 8, 0, 0);
    // The same 08:00 moves in opposite directions: it becomes 16:00 when read as UTC and 00:00
    // when read as Shanghai time.
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 1, 1, 16, 0, 0));
    EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2024, 1, 1, 0, 0, 0));

    EXPECT_EQ(local.ToString("zzz K"), "+08:00 +08:00");
    EXPECT_EQ(utc.ToString("zz K"), "+00 Z");
    // The "u" format converts a Local value to UTC before printing, so 08:00 in Shanghai appears
    // as 00:00 with the Z.
    EXPECT_EQ(local.ToString("u"), "2024-01-01 00:00:00Z");
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().Ticks(), DateTime::MaxTicks);  // clamped, not thrown
}

TEST(DateTimeTest, DaylightSavingChangesAreFollowed) {
    const ScopedTimeZone zone = NewYork();
    struct Row {
        DateTime utc;
        DateTime local;
    };
    // The offset depends on the instant. One second after 06:59:59 UTC on March 10 it changes from
    // -5 to -4 hours, and the clock jumps from 01:59:59 to 03:00:00. In November, 05:30 UTC at -4
    // and 06:30 UTC at -5 both show 01:30.
    const Row rows[] = {
        {DateTime(2024, 1, 15, 17, 0, 0, DateTimeKind::Utc), DateTime(2024, 1, 15, 12, 0, 0)},
        {DateTime(2024, 7, 1, 16, 0, 0, DateTimeKind::Utc), DateTime(2024, 7, 1, 12, 0, 0)},
        // Spring forward at 02:00 EST.
        {DateTime(2024, 3, 10, 6, 59, 59, DateTimeKind::Utc), DateTime(2024, 3, 10, 1, 59, 59)},
        {DateTime(2024, 3, 10, 7, 0, 0, DateTimeKind::Utc), DateTime(2024, 3, 10, 3, 0, 0)},
        // Fall back at 02:00 EDT: 01:30 happens twice.
        {DateTime(2024, 11, 3, 5, 30, 0, DateTimeKind::Utc), DateTime(2024, 11, 3, 1, 30, 0)},
        {DateTime(2024, 11, 3, 6, 30, 0, DateTimeKind::Utc), DateTime(2024, 11, 3, 1, 30, 0)},
        {DateTime(2024, 11, 3, 7, 0, 0, DateTimeKind::Utc), DateTime(2024, 11, 3, 2, 0, 0)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Describe(row.utc.ToLocalTime()), Describe(row.local)) << Describe(row.utc);
    }

    // Goes the other way, from wall clock to UTC, where some local times have no instant or have
    // two. The Local kind is set explicitly so that the conversion does not rest on how an
    // unspecified value is read.
    auto toUtc = [](int month, int day, int hour, int minute) {
        return Describe(DateTime(2024, month, day, hour, minute, 0, DateTimeKind::Local).ToUniversalTime());
    };
    EXPECT_EQ(toUtc(1, 15, 12, 0), "2024-01-15 17:00:00.000");
    EXPECT_EQ(toUtc(7, 1, 12, 0), "2024-07-01 16:00:00.000");
    EXPECT_EQ(toUtc(3, 10, 1, 59), "2024-03-10 06:59:00.000");
    EXPECT_EQ(toUtc(3, 10, 3, 0), "2024-03-10 07:00:00.000");
    EXPECT_EQ(toUtc(3, 10, 2, 30), "2024-03-10 07:30:00.000");  // skipped hour: standard offset
    // Because the later reading is chosen, the round trip is not exact here: 05:30 UTC shows as
    // 01:30 and comes back as 06:30 UTC.
    EXPECT_EQ(toUtc(11, 3, 1, 30), "2024-11-03 06:30:00.000");  // twice on the clock: standard time
    EXPECT_EQ(toUtc(11, 3, 0, 59), "2024-11-03 04:59:00.000");
    EXPECT_EQ(toUtc(11, 3, 2, 0), "2024-11-03 07:00:00.000");

    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local).ToString("zzz"), "-04:00");
    // A single z prints the hours without a leading zero, and needs the percent sign because it
    // stands alone.
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Local).ToString("%z"), "-5");
}

TEST(DateTimeTest, NowFollowsTheTestClock) {
    const ScopedTimeZone zone = Shanghai();
    const NowProviderGuard guard;
    // The provider supplies bare ticks that are read as UTC. At 23:30 Shanghai is already at 07:30
    // on the following day, so a Today() taken from the UTC date would give June 1 and fail below.
    const std::int64_t fixed = DateTime(2024, 6, 1, 23, 30, 0).Ticks();
    DateTime::SetNowProviderForTest([fixed] { return fixed; });
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 23, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 6, 2, 7, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 6, 2));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);

    // Passing null puts the system clock back within the test, so the checks that follow read real
    // time.
    DateTime::SetNowProviderForTest(nullptr);
    const std::int64_t system =
        DateTime::UnixEpochTicks + static_cast<std::int64_t>(std::time(nullptr)) * TimeSpan::TicksPerSecond;
    // std::time counts whole seconds and is read slightly before UtcNow, so the two can differ by
    // more than a second on a busy machine; five seconds leaves room for that.
    EXPECT_LT(std::llabs(DateTime::UtcNow().Ticks() - system), 5 * TimeSpan::TicksPerSecond);
}

TEST(TimeSpanTest, ComponentsTotalsAndText) {
    // Five arguments are days, hours, minutes, seconds and milliseconds. The total is 86,400,000 +
    // 7,200,000 + 180,000 + 4,000 + 5 = 93,784,005 ms.
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26 + 3 / 60.0 + 4.005 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 93784005);
    // Components carry the sign of the whole span; they are not wrapped into a positive hour with
    // a smaller day count.
    EXPECT_EQ((-span).Hours(), -2);

    struct Row {
        TimeSpan value;
        const char* text;
    };
    // The day part and the seven-digit fraction appear only when they are not zero, and a single
    // minus sign covers the whole text. MinValue is one tick larger in size than MaxValue, so
    // formatting cannot simply negate it first: the result would not fit in 64 bits.
    const Row rows[] = {
        {TimeSpan(), "00:00:00"},
        {span, "1.02:03:04.0050000"},
        {-span, "-1.02:03:04.0050000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::FromHours(25), "1.01:00:00"},
        {TimeSpan::FromMinutes(-90), "-01:30:00"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.value.ToString(), row.text);
    }
}

TEST(TimeSpanTest, FactoriesRoundToTheMillisecondAndGuardRange) {
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 2 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1.5).Ticks(), -2 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.4).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
    EXPECT_EQ(TimeSpan::FromSeconds(90), TimeSpan(0, 1, 30));
    // Not-a-number is a bad argument, while a finite amount that is too large is an overflow;
    // callers can tell the two apart.
    EXPECT_THROW(TimeSpan::FromDays(std::nan("")), runtime::ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), runtime::OverflowException);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), runtime::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), runtime::OverflowException);
    // The positive counterpart of MinValue is one tick beyond MaxValue, so this negation throws
    // instead of wrapping round.
    EXPECT_THROW(TimeSpan::MinValue().Negate(), runtime::OverflowException);
    EXPECT_EQ(TimeSpan(-5).Duration(), TimeSpan(5));
    EXPECT_TRUE(TimeSpan(1) > TimeSpan(0));
}

}  // namespace
