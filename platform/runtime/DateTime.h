#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/TimeSpan.h"

namespace runtime {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// The managed runtime's date and time value: 100-nanosecond ticks since
// 0001-01-01 00:00:00 plus a kind. Local time is the process's time zone (the
// TZ environment variable), daylight saving included.
class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
    static constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;  // 1970-01-01 00:00:00

    constexpr DateTime() noexcept = default;
    // Out of range ticks or components throw ArgumentOutOfRangeException.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    static constexpr DateTime MinValue() noexcept { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Replaces the system clock for UtcNow/Now/Today with a source of UTC
    // ticks; an empty function restores the system clock.
    static void SetNowProviderForTest(std::function<std::int64_t()> utcTicks);

    std::int64_t Ticks() const noexcept { return ticks_; }
    DateTimeKind Kind() const noexcept { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const noexcept { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const noexcept { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const noexcept { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Millisecond() const noexcept { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    runtime::DayOfWeek DayOfWeek() const noexcept {
        return static_cast<runtime::DayOfWeek>((ticks_ / TicksPerDay + 1) % 7);
    }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const noexcept { return TimeSpan(ticks_ % TicksPerDay); }

    // All keep the kind; a result outside MinValue..MaxValue throws
    // ArgumentOutOfRangeException. The double forms round to the nearest
    // millisecond, as the managed runtime does.
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the target month's length (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime Subtract(TimeSpan value) const;

    // Utc and Unspecified are read as UTC; Local is returned as is.
    DateTime ToLocalTime() const;
    // Local and Unspecified are read as local time; Utc is returned as is. A
    // local time that occurs twice (clocks set back) is taken as standard
    // time, one skipped over (clocks set forward) is read with the standard
    // offset, as the managed runtime's time zone conversion does.
    DateTime ToUniversalTime() const;

    // "MM/dd/yyyy HH:mm:ss", the invariant culture's general form.
    std::string ToString() const;
    // Custom specifiers yyyy yy y MM M MMM MMMM dd d ddd dddd HH H hh h mm m
    // ss s f..fffffff F..FFFFFFF tt t z zz zzz K g, ':' '/', quoted literals,
    // backslash escapes and %c; or one standard letter (d D f F g G M o R s
    // t T u Y). A malformed format throws FormatException.
    std::string ToString(std::string_view format) const;

    friend DateTime operator+(DateTime value, TimeSpan span) { return value.Add(span); }
    friend DateTime operator-(DateTime value, TimeSpan span) { return value.Subtract(span); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

    // Compared by ticks alone, whatever the kinds, as the managed runtime does.
    friend bool operator==(const DateTime& a, const DateTime& b) noexcept { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) noexcept {
        return a.ticks_ <=> b.ticks_;
    }

private:
    DateTime AddScaled(double value, std::int64_t millisecondsPerUnit) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace runtime
