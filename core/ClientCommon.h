#pragma once

#include <cstdint>
#include <string>

namespace zt {

// Remaining-time texts from a number of seconds, in the shapes the static
// strings of group 0 give them.
class ClientCommon {
public:
    static constexpr int32_t LeftTimeType = 0;
    // Formats of (d, h, m, s), (h, m, s), (m, s) and (s).
    static constexpr const char* KeyDayHourMinuteSecond = "left_time_day_hour_minute_second";
    static constexpr const char* KeyHourMinuteSecond = "left_time_hour_minute_second";
    static constexpr const char* KeyMinuteSecond = "left_time_minute_second";
    static constexpr const char* KeySecond = "left_time_second";

    // One scratch buffer for whoever asks; callers clear it before use.
    static std::string& get_tempStrBuilder();

    static std::string GetLeftTimeFormatHourMinuteSecond(int32_t seconds);
    static std::string GetLeftTimeFormatDayHourMinuteSecond(int32_t seconds);
};

}  // namespace zt
