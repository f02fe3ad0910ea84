#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "testing/ScopedEnvironment.h"

namespace zt::testing {

// Pins the process time zone to a POSIX rule ("UTC0", "XST-3") for one scope,
// so tests of local dates and times hold on any machine.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* rule) : tz_(std::in_place, "TZ", rule) { tzset(); }
    // A named zone of the zone database when it is installed, else the
    // equivalent POSIX rule.
    ScopedTimeZone(const char* zoneName, const char* posixRule)
        : tz_(std::in_place, "TZ", Installed(zoneName) ? zoneName : posixRule) {
        tzset();
    }
    ~ScopedTimeZone() {
        tz_.reset();
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    static bool Installed(const char* zoneName) {
        struct stat info {};
        const std::string path = std::string("/usr/share/zoneinfo/") + zoneName;
        return stat(path.c_str(), &info) == 0;
    }

    // Reset before tzset, so the zone read again is the one restored.
    std::optional<ScopedEnvironment> tz_;
};

}  // namespace zt::testing
