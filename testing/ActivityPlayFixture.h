#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zt::testing {

// The weekly activity calendar (ConfActivityCalendar): one list of entries
// per day index, in order.
struct CalendarEntrySpec {
    std::int32_t index = 0;
    std::int32_t activityId = 0;
    std::string name{};
    std::string time{};
};
std::string ActivityCalendarBytes(const std::vector<std::vector<CalendarEntrySpec>>& days);

}  // namespace zt::testing
