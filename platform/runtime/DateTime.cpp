#include "platform/runtime/DateTime.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/runtime/Exceptions.h"

namespace runtime {

namespace {

constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::int64_t kDaysPer400Years = 146097;
constexpr std::int64_t kDaysPer100Years = 36524;
constexpr std::int64_t kDaysPer4Years = 1461;
constexpr std::int64_t kDaysPerYear = 365;
constexpr std::int64_t kMillisecondsPerDay = 86400000;
constexpr std::int64_t kDaysTo10000 = 3652059;
constexpr double kMaxAddMilliseconds = static_cast<double>(kDaysTo10000 * kMillisecondsPerDay);

constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const int* DaysToMonth(int year) {
    return DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
}

std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const int* days = DaysToMonth(year);
    if (day < 1 || day > days[month] - days[month - 1]) {
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const std::int64_t y = year - 1;
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * DateTime::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * DateTime::TicksPerSecond;
}

struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear;
};

DateParts GetDateParts(std::int64_t ticks) {
    std::int64_t n = ticks / DateTime::TicksPerDay;
    const std::int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    std::int64_t y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const std::int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    std::int64_t y1 = n / kDaysPerYear;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * kDaysPerYear;
    DateParts parts{};
    parts.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    parts.dayOfYear = static_cast<int>(n + 1);
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    int month = static_cast<int>(n >> 5) + 1;
    while (n >= days[month]) ++month;
    parts.month = month;
    parts.day = static_cast<int>(n - days[month - 1] + 1);
    return parts;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

std::int64_t Clamp(std::int64_t ticks) {
    if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

struct LocalInfo {
    long offsetSeconds;
    bool daylight;
};

// tzset() first so a TZ change in the environment takes effect, which
// localtime_r alone does not promise.
LocalInfo LocalAt(std::int64_t unixSeconds) {
    const auto instant = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    if (localtime_r(&instant, &parts) == nullptr) return {0, false};
    return {parts.tm_gmtoff, parts.tm_isdst > 0};
}

// The UTC offset of a local wall-clock time.
long LocalOffsetOfWallClock(std::int64_t localTicks) {
    tzset();
    const std::int64_t wall = FloorDiv(localTicks - DateTime::UnixEpochTicks, DateTime::TicksPerSecond);
    // Offsets in force a day either side bracket any transition near this time.
    const LocalInfo before = LocalAt(wall - 86400);
    const LocalInfo after = LocalAt(wall + 86400);
    const LocalInfo atBefore = LocalAt(wall - before.offsetSeconds);
    const LocalInfo atAfter = LocalAt(wall - after.offsetSeconds);
    const bool beforeFits = atBefore.offsetSeconds == before.offsetSeconds;
    const bool afterFits = atAfter.offsetSeconds == after.offsetSeconds;
    if (beforeFits && afterFits) {
        // Twice on the clock: standard time wins.
        if (before.offsetSeconds == after.offsetSeconds) return before.offsetSeconds;
        return atBefore.daylight ? after.offsetSeconds : before.offsetSeconds;
    }
    if (beforeFits) return before.offsetSeconds;
    if (afterFits) return after.offsetSeconds;
    // Skipped by the clock: read with the standard offset.
    return before.daylight ? after.offsetSeconds : before.offsetSeconds;
}

long LocalOffsetOfUtc(std::int64_t utcTicks) {
    tzset();
    return LocalAt(FloorDiv(utcTicks - DateTime::UnixEpochTicks, DateTime::TicksPerSecond)).offsetSeconds;
}

std::int64_t SystemUtcTicks() {
    std::timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return DateTime::UnixEpochTicks + static_cast<std::int64_t>(now.tv_sec) * DateTime::TicksPerSecond +
           now.tv_nsec / 100;
}

struct NowProvider {
    std::mutex mutex;
    std::shared_ptr<const std::function<std::int64_t()>> provider;
    std::atomic<bool> active{false};
};

NowProvider& TheNowProvider() {
    static NowProvider instance;
    return instance;
}

void AppendDigits(std::string& out, std::int64_t value, int minDigits) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

int RepeatCount(std::string_view format, std::size_t pos) {
    const char ch = format[pos];
    std::size_t end = pos + 1;
    while (end < format.size() && format[end] == ch) ++end;
    return static_cast<int>(end - pos);
}

void AppendOffset(std::string& out, long offsetSeconds, int tokenLength) {
    out += offsetSeconds < 0 ? '-' : '+';
    const long magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    const long hours = magnitude / 3600;
    const long minutes = magnitude / 60 % 60;
    if (tokenLength <= 1) {
        AppendDigits(out, hours, 1);
    } else {
        AppendDigits(out, hours, 2);
        if (tokenLength >= 3) {
            out += ':';
            AppendDigits(out, minutes, 2);
        }
    }
}

[[noreturn]] void BadFormat(std::string_view format, std::string_view why) {
    throw FormatException("Invalid date and time format \"" + std::string(format) + "\": " + std::string(why) + ".");
}

// Standard one-letter formats of the invariant culture.
const char* StandardPattern(char letter) {
    switch (letter) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'M':
        case 'm': return "MMMM dd";
        case 'o':
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'R':
        case 'r': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'Y':
        case 'y': return "yyyy MMMM";
        default: return nullptr;
    }
}

std::string FormatCustom(const DateTime& value, std::string_view format, std::string_view original) {
    std::string out;
    const DateParts date = GetDateParts(value.Ticks());
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char ch = format[pos];
        int tokenLength = 1;
        switch (ch) {
            case 'g':
                tokenLength = RepeatCount(format, pos);
                out += "A.D.";
                break;
            case 'h': {
                tokenLength = RepeatCount(format, pos);
                int hour = value.Hour() % 12;
                if (hour == 0) hour = 12;
                AppendDigits(out, hour, tokenLength <= 2 ? tokenLength : 2);
                break;
            }
            case 'H':
                tokenLength = RepeatCount(format, pos);
                AppendDigits(out, value.Hour(), tokenLength <= 2 ? tokenLength : 2);
                break;
            case 'm':
                tokenLength = RepeatCount(format, pos);
                AppendDigits(out, value.Minute(), tokenLength <= 2 ? tokenLength : 2);
                break;
            case 's':
                tokenLength = RepeatCount(format, pos);
                AppendDigits(out, value.Second(), tokenLength <= 2 ? tokenLength : 2);
                break;
            case 'f':
            case 'F': {
                tokenLength = RepeatCount(format, pos);
                if (tokenLength > 7) BadFormat(original, "more than seven fraction digits");
                std::int64_t fraction = value.Ticks() % DateTime::TicksPerSecond;
                for (int i = tokenLength; i < 7; ++i) fraction /= 10;
                std::string digits;
                AppendDigits(digits, fraction, tokenLength);
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // No fraction at all: the separator in front goes too.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                tokenLength = RepeatCount(format, pos);
                const char* designator = value.Hour() < 12 ? "AM" : "PM";
                if (tokenLength == 1) {
                    out += designator[0];
                } else {
                    out += designator;
                }
                break;
            }
            case 'd':
                tokenLength = RepeatCount(format, pos);
                if (tokenLength <= 2) {
                    AppendDigits(out, date.day, tokenLength);
                } else if (tokenLength == 3) {
                    out += kDayAbbreviations[static_cast<int>(value.DayOfWeek())];
                } else {
                    out += kDayNames[static_cast<int>(value.DayOfWeek())];
                }
                break;
            case 'M':
                tokenLength = RepeatCount(format, pos);
                if (tokenLength <= 2) {
                    AppendDigits(out, date.month, tokenLength);
                } else if (tokenLength == 3) {
                    out += kMonthAbbreviations[date.month - 1];
                } else {
                    out += kMonthNames[date.month - 1];
                }
                break;
            case 'y':
                tokenLength = RepeatCount(format, pos);
                if (tokenLength <= 2) {
                    AppendDigits(out, date.year % 100, tokenLength);
                } else {
                    AppendDigits(out, date.year, tokenLength);
                }
                break;
            case 'z': {
                tokenLength = RepeatCount(format, pos);
                const long offset = value.Kind() == DateTimeKind::Utc ? 0 : LocalOffsetOfWallClock(value.Ticks());
                AppendOffset(out, offset, tokenLength);
                break;
            }
            case 'K':
                if (value.Kind() == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (value.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, LocalOffsetOfWallClock(value.Ticks()), 3);
                }
                break;
            case ':':
            case '/':
                out += ch;
                break;
            case '\'':
            case '"': {
                std::size_t end = pos + 1;
                while (end < format.size() && format[end] != ch) {
                    if (format[end] == '\\' && end + 1 < format.size()) ++end;
                    out += format[end++];
                }
                if (end >= format.size()) BadFormat(original, "unclosed quoted text");
                tokenLength = static_cast<int>(end - pos + 1);
                break;
            }
            case '%':
                // "%d" formats one specifier on its own (a lone "d" is the standard format).
                if (pos + 1 >= format.size() || format[pos + 1] == '%') BadFormat(original, "'%' without a specifier");
                out += FormatCustom(value, format.substr(pos + 1, 1), original);
                tokenLength = 2;
                break;
            case '\\':
                if (pos + 1 >= format.size()) BadFormat(original, "'\\' at the end");
                out += format[pos + 1];
                tokenLength = 2;
                break;
            default:
                out += ch;
                break;
        }
        pos += static_cast<std::size_t>(tokenLength);
    }
    return out;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond > 999) {
        throw ArgumentOutOfRangeException("Millisecond must be between 0 and 999.");
    }
    ticks_ += millisecond * TicksPerMillisecond;
}

void DateTime::SetNowProviderForTest(std::function<std::int64_t()> utcTicks) {
    NowProvider& now = TheNowProvider();
    std::lock_guard lock(now.mutex);
    if (utcTicks) {
        now.provider = std::make_shared<const std::function<std::int64_t()>>(std::move(utcTicks));
        now.active = true;
    } else {
        now.provider.reset();
        now.active = false;
    }
}

DateTime DateTime::UtcNow() {
    NowProvider& now = TheNowProvider();
    if (now.active) {
        std::shared_ptr<const std::function<std::int64_t()>> provider;
        {
            std::lock_guard lock(now.mutex);
            provider = now.provider;
        }
        if (provider) return DateTime(Clamp((*provider)()), DateTimeKind::Utc);
    }
    return DateTime(SystemUtcTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("Year must be between 1 and 9999.");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("Month must be between one and twelve.");
    const int* days = DaysToMonth(year);
    return days[month] - days[month - 1];
}

int DateTime::Year() const {
    return GetDateParts(ticks_).year;
}

int DateTime::Month() const {
    return GetDateParts(ticks_).month;
}

int DateTime::Day() const {
    return GetDateParts(ticks_).day;
}

int DateTime::DayOfYear() const {
    return GetDateParts(ticks_).dayOfYear;
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    if (value > MaxTicks - ticks_ || value < MinTicks - ticks_) {
        throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
    }
    return DateTime(ticks_ + value, kind_);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    const std::int64_t span = value.Ticks();
    if (span > ticks_ - MinTicks || span < ticks_ - MaxTicks) {
        throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
    }
    return DateTime(ticks_ - span, kind_);
}

DateTime DateTime::AddScaled(double value, std::int64_t millisecondsPerUnit) const {
    const double milliseconds = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
    if (!(milliseconds > -kMaxAddMilliseconds && milliseconds < kMaxAddMilliseconds)) {
        throw ArgumentOutOfRangeException("Value to add was out of range.");
    }
    return AddTicks(static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(value, 1);
}

DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(value, 1000);
}

DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(value, 60000);
}

DateTime DateTime::AddHours(double value) const {
    return AddScaled(value, 3600000);
}

DateTime DateTime::AddDays(double value) const {
    return AddScaled(value, kMillisecondsPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) {
        throw ArgumentOutOfRangeException("Months value must be between +/-120000.");
    }
    const DateParts date = GetDateParts(ticks_);
    int year = date.year;
    int month = 0;
    const int i = date.month - 1 + months;
    if (i >= 0) {
        month = i % 12 + 1;
        year += i / 12;
    } else {
        month = 12 + (i + 1) % 12;
        year += (i - 11) / 12;
    }
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
    }
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) {
        throw ArgumentOutOfRangeException("Years value must be between +/-10000.");
    }
    return AddMonths(years * 12);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const std::int64_t local = ticks_ + static_cast<std::int64_t>(LocalOffsetOfUtc(ticks_)) * TicksPerSecond;
    return DateTime(Clamp(local), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    const std::int64_t utc = ticks_ - static_cast<std::int64_t>(LocalOffsetOfWallClock(ticks_)) * TicksPerSecond;
    return DateTime(Clamp(utc), DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    return FormatCustom(*this, "MM/dd/yyyy HH:mm:ss", "G");
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) return ToString();
    if (format.size() == 1) {
        const char letter = format[0];
        const char* pattern = StandardPattern(letter);
        if (pattern == nullptr) BadFormat(format, "not a standard format letter (use %c for a single specifier)");
        // These forms print universal time, so local values are converted first.
        if (letter == 'R' || letter == 'r' || letter == 'u') {
            const DateTime universal = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
            return FormatCustom(universal, pattern, format);
        }
        return FormatCustom(*this, pattern, format);
    }
    return FormatCustom(*this, format, format);
}

}  // namespace runtime
