/*
 * Declares a duration value type whose whole state is one signed tick count, so copies are cheap
 * and comparison is plain integer comparison. Component accessors cut that count into
 * calendar-like parts, while the total accessors express all of it in one unit as a double.
 * Arithmetic operators forward to the named methods and so share their overflow checks.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace runtime {

// A signed duration in 100-nanosecond ticks, with the managed runtime's component
// and total accessors and its "[-][d.]hh:mm:ss[.fffffff]" text.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() noexcept = default;
    // Explicit, so a bare integer does not silently turn into a duration. Any tick count is
    // accepted.
    constexpr explicit TimeSpan(std::int64_t ticks) noexcept : ticks_(ticks) {}
    // Out of range components throw ArgumentOutOfRangeException.
    TimeSpan(int hours, int minutes, int seconds);
    // Components need not stay within their usual ranges, as just the combined total is checked:
    // 90 minutes reads back as 1 hour and 30 minutes. Signs may be mixed as well.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() noexcept { return TimeSpan(0); }
    // Reachable through raw ticks but not through the component constructors or the double
    // factories, which stop at the last whole millisecond that fits.
    static constexpr TimeSpan MaxValue() noexcept { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() noexcept { return TimeSpan(INT64_MIN); }

    // Rounded to the nearest millisecond; NaN throws
    // ArgumentException, too large a value OverflowException.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    // Exact, with no rounding or range check, unlike the factories taking a double.
    static constexpr TimeSpan FromTicks(std::int64_t ticks) noexcept { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const noexcept { return ticks_; }
    constexpr int Days() const noexcept { return static_cast<int>(ticks_ / TicksPerDay); }
    // Division and remainder both truncate toward zero, so a negative duration gives negative or
    // zero parts: minus 90 minutes has Hours -1 and Minutes -30.
    constexpr int Hours() const noexcept { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const noexcept { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const noexcept { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const noexcept { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    // The whole duration in one unit, so 36 hours gives 1.5 here but 1 from Days. Tick counts
    // beyond 2^53 may lose precision in the double.
    double TotalDays() const noexcept { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const noexcept { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const noexcept { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const noexcept { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const noexcept { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Overflowing arithmetic throws OverflowException.
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;
    TimeSpan Duration() const;

    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan operator-() const { return Negate(); }
    // Add throws before the assignment happens, so on overflow this object keeps its old value.
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    constexpr bool operator==(const TimeSpan&) const noexcept = default;
    constexpr auto operator<=>(const TimeSpan&) const noexcept = default;

    std::string ToString() const;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace runtime
