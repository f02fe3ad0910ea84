#include "testing/ScopedTimeZone.h"

#include <ctime>

#include <gtest/gtest.h>

namespace zt::testing {
namespace {

// Seconds east of UTC that localtime_r reads for one fixed instant, so a
// zone's summer time cannot move it between readings.
long Offset() {
    const std::time_t at = 1798971821;
    std::tm local{};
    localtime_r(&at, &local);
    return local.tm_gmtoff;
}

// localtime_r reads TZ only when tzset runs: each scope's end must bring back
// the zone the C library uses, not only the variable. Offsets no real zone
// has, so the machine's own zone never passes for one of them.
TEST(ScopedTimeZoneTest, EachScopesEndBringsBackTheZoneBeforeIt) {
    tzset();
    const long unpinned = Offset();
    constexpr long East = 5 * 3600 + 17 * 60;
    constexpr long West = -(3 * 3600 + 41 * 60);
    {
        const ScopedTimeZone outer("AAA-5:17");
        EXPECT_EQ(Offset(), East);
        {
            const ScopedTimeZone inner("BBB+3:41");
            EXPECT_EQ(Offset(), West);
        }
        EXPECT_EQ(Offset(), East);
    }
    EXPECT_EQ(Offset(), unpinned);
}

}  // namespace
}  // namespace zt::testing
