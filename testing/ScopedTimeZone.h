#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace zt::testing {

// Pins the process time zone to a POSIX rule ("UTC0", "XST-3") for one scope,
// so tests of local dates and times hold on any machine.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* rule) { Pin(rule); }
    // A named zone of the zone database when it is installed, else the
    // equivalent POSIX rule.
    ScopedTimeZone(const char* zoneName, const char* posixRule) {
        struct stat info {};
        const std::string path = std::string("/usr/share/zoneinfo/") + zoneName;
        Pin(stat(path.c_str(), &info) == 0 ? zoneName : posixRule);
    }
    ~ScopedTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    void Pin(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }

    std::optional<std::string> previous_;
};

}  // namespace zt::testing
