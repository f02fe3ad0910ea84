#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/DateTime.h"

namespace zt {

// The server's clock as an offset from the device's, conversions between
// server timestamps (seconds since 1970 UTC) and date-times, and the texts of
// dates, count-downs and how-long-ago. The device's time zone is the only one
// used; the epochs take it once, on first use.
//
// "The local date-time of t" below is epoch + t seconds: a local wall-clock
// value. CurrenTime is a wall-clock value too, so spans between the two are
// exact elapsed times.
class TimeManager {
public:
    // Static-string group and keys of the time words.
    static constexpr int32_t TimeWordType = 19;
    static constexpr const char* KeyYearAgo = "time_year_ago";
    static constexpr const char* KeyMonthAgo = "time_month_ago";
    static constexpr const char* KeyWeekAgo = "time_week_ago";
    static constexpr const char* KeyHourAgo = "time_hour_ago";
    static constexpr const char* KeyMinuteAgo = "time_minute_ago";
    static constexpr const char* KeyJustNow = "time_just_now";
    static constexpr const char* KeyRemain = "time_remain";
    static constexpr const char* KeyYear = "time_year";
    static constexpr const char* KeyMonth = "time_month";
    static constexpr const char* KeyWeek = "time_week";
    static constexpr const char* KeyDay = "time_day";
    static constexpr const char* KeyHour = "time_hour";
    static constexpr const char* KeyMinute = "time_minute";
    static constexpr const char* KeyUnderAMinute = "time_under_a_minute";

    // (n, unit word)
    static constexpr const char* AgoFormat = "{0} {1} ago";
    // (prefix, n, unit word)
    static constexpr const char* RemainFormat = "{0} {1} {2}";
    // Components are formatted with NumberFormat first, except by GetTimeFormat(DateTime).
    static constexpr const char* MinuteSecondFormat = "{0}:{1}";
    static constexpr const char* HourMinuteSecondFormat = "{0}:{1}:{2}";
    static constexpr const char* NumberFormat = "D2";
    static constexpr const char* DurationFormat = "{0:D2}:{1:D2}:{2:D2}";
    static constexpr const char* DateFormat = "{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}";
    static constexpr const char* ShortDateFormat = "{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}";
    // Goes into file names: no separators a file system may refuse.
    static constexpr const char* StampFormat = "{0:D4}{1:D2}{2:D2}_{3:D2}{4:D2}{5:D2}";
    static constexpr const char* ResidueFinishedText = "Finished";
    static constexpr const char* ResidueFinishedText1 = "Finished";
    static constexpr const char* ResidueTimeFinishedText = "Finished";

    static runtime::DateTime stampEpoch();
    static runtime::DateTime epoch();
    static int32_t serverTimeOffset();

    // The server's seconds of the enter-game answer; 0 drops the offset.
    static void setServerTime(int32_t serverSeconds);
    // The server's current time as a local wall clock shows it (kind UTC).
    static runtime::DateTime get_CurrenTime();
    static runtime::DateTime CurrenTime() { return get_CurrenTime(); }
    // Milliseconds from stampEpoch to device UTC now: only differences mean anything.
    static int64_t GetTimeStamp();

    static runtime::DateTime ConvertServerTime2ClientTime(int64_t serverSeconds);
    static runtime::DateTime GetTime(int32_t serverSeconds);
    static int32_t ConvertDateTimeInt(runtime::DateTime time);
    static double GetCurTime();
    // hour * 100 + minute of the server's wall clock.
    static int32_t GetNowTime();
    static runtime::DayOfWeek GetWeekDay();
    static int64_t GetTimeTick(int64_t milliseconds);
    static runtime::TimeSpan GetTimeDiff(runtime::DateTime a, runtime::DateTime b);
    static runtime::DateTime GetCountDown(int32_t ticks);

    // Time left until a server timestamp; zero span / -1 once it has passed.
    static runtime::TimeSpan GetResidueTime2(int64_t serverSeconds);
    static int64_t GetResidueTime(int64_t serverSeconds);
    static int32_t GetResidueSeconds(int64_t serverSeconds);

    static std::string GetTimeDiff(int64_t serverSeconds);
    static std::string GetSurplusTimeFormat(int64_t serverSeconds);
    static std::string GetSurplusTimeFormatEx(int64_t serverSeconds);
    static std::string GetResidueTimeFormat(int64_t secondsFromNow);
    static std::string GetResidueTimeFormat1(int64_t secondsFromNow);
    static std::string GetResidueTime(int32_t serverSeconds);
    static std::string GetCountDownStr(int32_t secondsFromNow);
    static std::string GetTimeFormat(runtime::DateTime since);
    static std::string FormatTimeTo_HH_MM_SS(int64_t seconds);
    static std::string GetTimeFormat(int64_t serverSeconds);
    static std::string GetTimeFormate(int64_t serverSeconds);
    static std::string GetCurrentTimeFormate();
    // The device's own local clock, not the server's.
    static std::string GetCurrentTime();
};

}  // namespace zt
