/*
 * Builds, combines and prints signed durations held as one 64-bit tick count. Fractional amounts
 * of a unit share one helper that rounds to whole milliseconds, while integer components are
 * summed in 64 bits; both check the millisecond total before scaling it to ticks. Addition,
 * subtraction and sign changes test for overflow before a result is made, so a failing call throws
 * and leaves its operands unchanged.
 */
#include "platform/runtime/TimeSpan.h"

#include <cmath>
#include <limits>

#include "platform/runtime/Exceptions.h"

namespace runtime {

namespace {

constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";

TimeSpan Interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    // Half a millisecond is added away from zero because the cast below truncates: 1.5 becomes 2.0
    // and then 2, and -1.5 becomes -2.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double limit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // Must come before the cast, since converting an out-of-range double to an integer is
    // undefined. Infinities end here too.
    if (milliseconds > limit || milliseconds < -limit) throw OverflowException(kTooLong);
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

// Expects a value from 0 to 99; callers pass remainders that have already lost their sign.
void AppendTwoDigits(std::string& out, std::int64_t value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Widening to 64 bits before multiplying keeps even the largest int arguments from
    // overflowing, so the range check sees the true total.
    const std::int64_t totalMilliseconds =
        (static_cast<std::int64_t>(days) * 3600 * 24 + static_cast<std::int64_t>(hours) * 3600 +
         static_cast<std::int64_t>(minutes) * 60 + seconds) *
            1000 +
        milliseconds;
    constexpr std::int64_t limit = INT64_MAX / TicksPerMillisecond;
    if (totalMilliseconds > limit || totalMilliseconds < -limit) throw ArgumentOutOfRangeException(kTooLong);
    ticks_ = totalMilliseconds * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86400000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3600000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1.0);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) throw OverflowException(kTooLong);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) throw OverflowException(kTooLong);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) throw OverflowException("Negating the minimum value of a TimeSpan is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN) throw OverflowException("The duration cannot be returned for TimeSpan.MinValue.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

std::string TimeSpan::ToString() const {
    std::string out;
    // Splitting before negating lets INT64_MIN print: its two parts can each be negated, the whole
    // count cannot.
    std::int64_t days = ticks_ / TicksPerDay;
    std::int64_t time = ticks_ % TicksPerDay;
    if (ticks_ < 0) {
        out += '-';
        days = -days;
        time = -time;
    }
    if (days != 0) {
        out += std::to_string(days);
        out += '.';
    }
    AppendTwoDigits(out, time / TicksPerHour % 24);
    out += ':';
    AppendTwoDigits(out, time / TicksPerMinute % 60);
    out += ':';
    AppendTwoDigits(out, time / TicksPerSecond % 60);
    const std::int64_t fraction = time % TicksPerSecond;
    if (fraction != 0) {
        const std::string digits = std::to_string(fraction);
        out += '.';
        // Pads on the left to seven digits: 15000 ticks print as ".0015000". The remainder is
        // below 10,000,000, so the pad count cannot go negative.
        out.append(7 - digits.size(), '0');
        out += digits;
    }
    return out;
}

}  // namespace runtime
