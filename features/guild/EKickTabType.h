#pragma once

#include <cstdint>
#include <string>

namespace zt {

// The tabs of the inter-guild challenge hub; the single argument of its
// opening and the parameter of event 8404.
enum EKickTabType : std::int32_t { KickTabMatch = 0, KickTabInvite = 1, KickTabReceived = 2 };

// How every challenge window prints a challenge time (seconds since 1970
// UTC, shown in local time): month, day, weekday name, hour and minute.
struct KickDateText {
    static constexpr int TextType = 14;
    static constexpr const char* DateKey = "kickguild_date";
    static constexpr int WeekdayTextType = 19;
    static constexpr const char* NumberFormat = "D2";
    static std::string Of(std::int32_t competitionTime);
};

}  // namespace zt
