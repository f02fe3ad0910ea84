#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/DateTime.h"

namespace zt {

class UIItemNormalScr;

// The tabs of the inter-guild challenge hub; the single argument of its
// opening and the parameter of event 8404.
enum EKickTabType : std::int32_t { KickTabMatch = 0, KickTabInvite = 1, KickTabReceived = 2 };

// How every challenge window prints a challenge time (seconds since 1970
// UTC, shown in local time): month, day, weekday name, hour and minute.
struct KickDateText {
    static constexpr int TextType = 14;
    static constexpr const char* DateKey = "kickguild_date";
    static constexpr int WeekdayTextType = 19;
    static std::string Of(std::int32_t competitionTime);
    // The configured name of the weekday `at` falls on.
    static std::string Weekday(const runtime::DateTime& at);
};

// The challenge's cost, the first entry of the guild's challenge cost, in a
// cost slot; without an entry the slot stays as it was.
void ShowKickChallengeCost(UIItemNormalScr* slot);

}  // namespace zt
