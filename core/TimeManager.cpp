/*
 * Keeps the server's clock as one offset in seconds added to the device's UTC time, and derives
 * date-times, remaining times and texts from it. setServerTime measures the offset against an
 * epoch already shifted to local time, so the offset carries the time zone too and get_CurrenTime
 * gives a local wall clock. LocalOf shifts a timestamp by the same zone, which is why the two can
 * be subtracted directly. The offset and both cached epochs sit in one State object; setServerTime
 * has to run before the results follow the server.
 */
#include "core/TimeManager.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/engine/StaticState.h"
#include "platform/runtime/MathRound.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"

namespace zt {

using runtime::DateTime;
using runtime::DateTimeKind;
using runtime::TimeSpan;

namespace {

// Both epochs stay empty until first asked for, then keep their value until a reset replaces the
// whole struct.
struct TimeManagerState {
    std::optional<DateTime> stampEpoch;
    std::optional<DateTime> epoch;
    int32_t serverTimeOffset = 0;
};

TimeManagerState& State() {
    // The initialiser runs once, so the hook is registered once. The hook calls State() itself, so
    // it must not run while the initialiser is still working.
    static TimeManagerState state = [] {
        // A reset forgets the epochs too, so a test's time zone is taken up fresh.
        engine::StaticState::AddResetHook([] { State() = TimeManagerState(); });
        return TimeManagerState();
    }();
    return state;
}

// Midnight 1970 UTC as a local wall clock: in a zone two hours ahead of UTC it is 02:00 on that
// day.
DateTime LocalUnixEpoch() { return DateTime(1970, 1, 1, 0, 0, 0, 0).ToLocalTime(); }

DateTime LocalOf(int64_t serverSeconds) {
    return TimeManager::epoch().AddSeconds(static_cast<double>(serverSeconds));
}

std::string Word(const char* key) {
    return StaticStringMgr::GetInstance()->GetStaticString(TimeManager::TimeWordType, key);
}

// Pads to at least two digits and cuts nothing: 5 gives 05, 125 gives 125.
std::string Number(int64_t value) { return runtime::ToString(value, TimeManager::NumberFormat); }

// Whole minutes and the seconds left over; the minutes carry the hours and
// days, so a long span never reads as a short one.
std::string MinuteSecondText(int64_t totalSeconds) {
    // 3725 seconds give 62 and 5, so the text is 62:05.
    return runtime::Format(TimeManager::MinuteSecondFormat, Number(totalSeconds / 60), Number(totalSeconds % 60));
}

std::string HourMinuteSecondText(int64_t totalSeconds) {
    // The hours are not wrapped at 24: 90061 seconds read 25:01:01.
    return runtime::Format(TimeManager::HourMinuteSecondFormat, Number(totalSeconds / 3600),
                           Number(totalSeconds % 3600 / 60), Number(totalSeconds % 60));
}

int64_t WholeSeconds(TimeSpan span) { return span.Ticks() / TimeSpan::TicksPerSecond; }

int64_t Truncate(double value) { return static_cast<int64_t>(value); }

std::string Ago(int64_t n, const char* unitKey) { return runtime::Format(TimeManager::AgoFormat, n, Word(unitKey)); }

std::string Remain(int64_t n, const char* unitKey) {
    return runtime::Format(TimeManager::RemainFormat, Word(TimeManager::KeyRemain), n, Word(unitKey));
}

// The last two rows shared by both remaining-time ladders.
std::string UnderAMinuteOrEmpty(TimeSpan span) {
    // Exactly one minute passes neither this test nor the callers' > 1 test, so it gives empty
    // text.
    if (span.TotalMinutes() < 1.0) return Word(TimeManager::KeyUnderAMinute);
    return {};
}

}  // namespace

DateTime TimeManager::stampEpoch() {
    auto& state = State();
    if (!state.stampEpoch) state.stampEpoch = LocalUnixEpoch();
    return *state.stampEpoch;
}

DateTime TimeManager::epoch() {
    auto& state = State();
    if (!state.epoch) state.epoch = LocalUnixEpoch();
    return *state.epoch;
}

int32_t TimeManager::serverTimeOffset() { return State().serverTimeOffset; }

void TimeManager::setServerTime(int32_t serverSeconds) {
    if (serverSeconds == 0) {
        State().serverTimeOffset = 0;
        return;
    }
    // In a zone two hours ahead, stampEpoch lies 7200 seconds late, so the offset comes out 7200
    // larger and moves UTC to local time. With the server at 1000 and the device at 990 seconds
    // since 1970, deviceSeconds is 990 - 7200 = -6210 and the offset 7210.
    const double deviceSeconds = runtime::Math::Round((DateTime::UtcNow() - stampEpoch()).TotalSeconds());
    State().serverTimeOffset = static_cast<int32_t>(static_cast<int64_t>(serverSeconds) -
                                                    static_cast<int64_t>(deviceSeconds));
}

DateTime TimeManager::get_CurrenTime() { return DateTime::UtcNow().AddSeconds(State().serverTimeOffset); }

int64_t TimeManager::GetTimeStamp() {
    return static_cast<int64_t>(runtime::Math::Round((DateTime::UtcNow() - stampEpoch()).TotalMilliseconds()));
}

DateTime TimeManager::ConvertServerTime2ClientTime(int64_t serverSeconds) { return LocalOf(serverSeconds); }

DateTime TimeManager::GetTime(int32_t serverSeconds) {
    return DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).AddSeconds(serverSeconds).ToLocalTime();
}

// The inverse of LocalOf for a local wall-clock value; the fraction is dropped toward zero, and
// the result has to fit 32 bits.
int32_t TimeManager::ConvertDateTimeInt(DateTime time) {
    return static_cast<int32_t>(Truncate((time - LocalUnixEpoch()).TotalSeconds()));
}

// Once setServerTime has run, both sides carry the same zone shift, so it cancels and leaves the
// server's seconds since 1970, with a fraction.
double TimeManager::GetCurTime() { return (get_CurrenTime() - epoch()).TotalSeconds(); }

int32_t TimeManager::GetNowTime() {
    const DateTime now = get_CurrenTime();
    // 09:05 gives 905 and 00:07 gives 7: values compare in time order within a day, but their
    // difference is not a number of minutes.
    return now.Hour() * 100 + now.Minute();
}

runtime::DayOfWeek TimeManager::GetWeekDay() { return get_CurrenTime().DayOfWeek(); }

int64_t TimeManager::GetTimeTick(int64_t milliseconds) {
    return get_CurrenTime().AddMilliseconds(static_cast<double>(milliseconds)).Ticks();
}

TimeSpan TimeManager::GetTimeDiff(DateTime a, DateTime b) { return b - a; }

DateTime TimeManager::GetCountDown(int32_t ticks) { return DateTime(ticks); }

TimeSpan TimeManager::GetResidueTime2(int64_t serverSeconds) {
    const TimeSpan span = LocalOf(serverSeconds) - get_CurrenTime();
    return span < TimeSpan::Zero() ? TimeSpan::Zero() : span;
}

int64_t TimeManager::GetResidueTime(int64_t serverSeconds) {
    const TimeSpan span = LocalOf(serverSeconds) - get_CurrenTime();
    // -1 cannot be mistaken for a real span, because the ticks returned here are zero or more.
    return span < TimeSpan::Zero() ? -1 : span.Ticks();
}

int32_t TimeManager::GetResidueSeconds(int64_t serverSeconds) {
    const TimeSpan span = LocalOf(serverSeconds) - get_CurrenTime();
    if (span < TimeSpan::Zero()) return -1;
    // Days count too: a target two days ahead is not a few hours away.
    const int64_t seconds = WholeSeconds(span);
    // Caps instead of wrapping: a target more than about 68 years ahead gives the largest int32_t.
    return seconds > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                          : static_cast<int32_t>(seconds);
}

std::string TimeManager::GetTimeDiff(int64_t serverSeconds) {
    const TimeSpan span = get_CurrenTime() - LocalOf(serverSeconds);
    const double days = span.TotalDays();
    // Tested from the largest unit down with strict comparisons, so a boundary value falls to a
    // lower row: 400 days read 1 year, exactly 7 days read 168 hours. There is no day row, so 3
    // days read 72 hours. A timestamp at or after the current time gives empty text.
    if (days > 365) return Ago(Truncate(days / 365), KeyYearAgo);
    if (days > 30) return Ago(Truncate(days / 30), KeyMonthAgo);
    if (days > 7) return Ago(Truncate(days / 7), KeyWeekAgo);
    if (span.TotalHours() > 1) return Ago(Truncate(span.TotalHours()), KeyHourAgo);
    if (span.TotalMinutes() > 1) return Ago(Truncate(span.TotalMinutes()), KeyMinuteAgo);
    if (span.TotalSeconds() > 0) return Word(KeyJustNow);
    return {};
}

std::string TimeManager::GetSurplusTimeFormat(int64_t serverSeconds) {
    const TimeSpan span = LocalOf(serverSeconds) - get_CurrenTime();
    const double days = span.TotalDays();
    if (days > 365) return Remain(Truncate(days / 365), KeyYear);
    if (days > 30) return Remain(Truncate(days / 30), KeyMonth);
    if (days > 7) return Remain(Truncate(days / 7), KeyWeek);
    if (span.TotalHours() > 1) return Remain(Truncate(span.TotalHours()), KeyHour);
    // Whole minutes, so exactly one hour reads 60 minutes, not 0.
    if (span.TotalMinutes() > 1) return Remain(Truncate(span.TotalMinutes()), KeyMinute);
    return UnderAMinuteOrEmpty(span);
}

std::string TimeManager::GetSurplusTimeFormatEx(int64_t serverSeconds) {
    const TimeSpan span = LocalOf(serverSeconds) - get_CurrenTime();
    // Days are the largest unit here, so 10 days read as 10 days, where GetSurplusTimeFormat says
    // 1 week.
    if (span.TotalDays() > 1) return Remain(Truncate(span.TotalDays()), KeyDay);
    if (span.TotalHours() > 1) return Remain(Truncate(span.TotalHours()), KeyHour);
    if (span.TotalMinutes() > 1) return Remain(Truncate(span.TotalMinutes()), KeyMinute);
    return UnderAMinuteOrEmpty(span);
}

std::string TimeManager::GetResidueTimeFormat(int64_t secondsFromNow) {
    if (secondsFromNow < 0) return ResidueFinishedText;
    return MinuteSecondText(secondsFromNow);
}

std::string TimeManager::GetResidueTimeFormat1(int64_t secondsFromNow) {
    if (secondsFromNow < 0) return ResidueFinishedText1;
    return HourMinuteSecondText(secondsFromNow);
}

std::string TimeManager::GetResidueTime(int32_t serverSeconds) {
    const DateTime target = GetTime(serverSeconds);
    const DateTime now = get_CurrenTime();
    // Tested first, so the difference below is never negative; a target equal to now reads 00:00.
    if (target < now) return ResidueTimeFinishedText;
    return MinuteSecondText(WholeSeconds(target - now));
}

std::string TimeManager::GetCountDownStr(int32_t secondsFromNow) {
    // A count-down that has run out stays at zero rather than showing minus signs.
    return HourMinuteSecondText(secondsFromNow < 0 ? 0 : secondsFromNow);
}

std::string TimeManager::GetTimeFormat(DateTime since) {
    const int64_t seconds = WholeSeconds(get_CurrenTime() - since);
    // The numbers go in unpadded, so 65 seconds read 1:5.
    return runtime::Format(MinuteSecondFormat, seconds / 60, seconds % 60);
}

std::string TimeManager::FormatTimeTo_HH_MM_SS(int64_t seconds) {
    return runtime::Format(DurationFormat, seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string TimeManager::GetTimeFormat(int64_t serverSeconds) {
    return runtime::Format(LocalOf(serverSeconds).ToString());
}

std::string TimeManager::GetTimeFormate(int64_t serverSeconds) {
    const DateTime t = LocalOf(serverSeconds);
    return runtime::Format(DateFormat, t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second());
}

std::string TimeManager::GetCurrentTimeFormate() {
    const DateTime t = get_CurrenTime();
    return runtime::Format(ShortDateFormat, t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute());
}

std::string TimeManager::GetCurrentTime() {
    const DateTime t = DateTime::Now();
    return runtime::Format(StampFormat, t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second());
}

}  // namespace zt
