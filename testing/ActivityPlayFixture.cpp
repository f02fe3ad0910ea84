/*
 * Encodes a calendar as one field 11 message per day, with that day's entries nested in field 1.
 */
#include "testing/ActivityPlayFixture.h"

#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

std::string ActivityCalendarBytes(const std::vector<std::vector<CalendarEntrySpec>>& days) {
    RowMessage calendar;
    for (const std::vector<CalendarEntrySpec>& day : days) {
        RowMessage entries;
        for (const CalendarEntrySpec& e : day)
            entries.Message(1, RowMessage().Int32(1, e.index).Int32(2, e.activityId).String(3, e.name).String(4, e.time));
        // Added even for a day without entries, so later days keep their index.
        calendar.Message(11, entries);
    }
    return calendar.bytes();
}

}  // namespace zt::testing
