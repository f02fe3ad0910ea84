// The crash file of the last run as the next start finds it (a crash cut
// short, a disk that lost blocks, a file put there by hand). A file without
// its four head lines is refused and leaves the stored record as it was; any
// other becomes the record a model of the format gives: the signal's text or
// the rest of the file as the reason, at most five frames, and the time as
// the calendar writes it in UTC, left out past the years 0 to 9999. The file
// is gone afterwards either way.
#include <cctype>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "native/account/core/RvUncaughtExceptionHandler.h"
#include "platform/ios/Base64.h"
#include "platform/ios/UserDefaults.h"
#include "testing/ScopedTimeZone.h"

namespace {

using Handler = zt::RvUncaughtExceptionHandler;

struct Expected {
    std::string reason;
    std::vector<std::string> frames;
    std::string time;  // empty: no time in the record
};

// An optional '-' and digits within long long; anything else is no number.
std::optional<long long> Number(const std::string& line) {
    std::size_t i = line.size() > 1 && line[0] == '-' ? 1 : 0;
    if (i == line.size()) return std::nullopt;
    unsigned long long value = 0;
    for (; i < line.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) return std::nullopt;
        const unsigned digit = static_cast<unsigned>(line[i] - '0');
        if (value > (9223372036854775808ull - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    if (line[0] == '-') return value == 9223372036854775808ull ? LLONG_MIN : -static_cast<long long>(value);
    if (value > 9223372036854775807ull) return std::nullopt;
    return static_cast<long long>(value);
}

long long Decimal(const std::string& line) { return Number(line).value_or(0); }

// "yyyy-MM-dd HH:mm:ss" in UTC by the days-to-civil-date rule, without the C
// library's calendar; empty outside the years 0 to 9999.
std::string UtcText(long long seconds) {
    long long days = seconds / 86400;
    long long second = seconds % 86400;
    if (second < 0) {
        second += 86400;
        --days;
    }
    days += 719468;  // from 1970-01-01 to 0000-03-01, where the rule's years begin
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const long long month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 0 || year > 9999) return {};
    char text[64];  // room for any field the compiler cannot bound
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", year, month, day, second / 3600,
                  second / 60 % 60, second % 60);
    return text;
}

std::optional<Expected> Model(const std::string& file) {
    std::size_t at = 0;
    auto line = [&](std::string& out) {
        const std::size_t end = file.find('\n', at);
        if (end == std::string::npos) return false;
        out = file.substr(at, end - at);
        at = end + 1;
        return true;
    };
    std::string magic, signal, time, count;
    if (!line(magic) || magic != "RVCRASH" || !line(signal) || !line(time) || !line(count)) return std::nullopt;
    Expected expected;
    // The count is an int: a larger one reads as no frames.
    long long frames = Decimal(count);
    if (frames > INT_MAX || frames < INT_MIN) frames = 0;
    for (long long i = 0; i < frames && i < Handler::StackEntries; ++i) {
        std::string frame;
        if (!line(frame)) break;
        expected.frames.push_back(frame);
    }
    const long long sig = Decimal(signal);
    expected.reason = sig != 0 ? "Signal " + std::to_string(sig) + " was raised." : file.substr(at);
    if (const std::optional<long long> seconds = Number(time)) expected.time = UtcText(*seconds);
    return expected;
}

}  // namespace

ZT_FUZZ_TARGET(CrashRecordFuzz) {
    (void)zt::fuzz::ScratchFolder();
    const zt::testing::ScopedTimeZone utc("UTC0");
    const std::string file(input.begin(), input.end());
    auto& defaults = zt::iOS::UserDefaults::standard();
    defaults.setObject(Handler::RecordKey, zt::iOS::Value("earlier"));
    zt::fuzz::WriteFile(Handler::CrashFilePath(), input);

    Handler::RecordPendingCrash();
    ZT_FUZZ_CHECK(!std::filesystem::exists(Handler::CrashFilePath()) || input.size() > 64 * 1024);
    const std::optional<zt::iOS::Value> record = defaults.objectForKey(Handler::RecordKey);
    ZT_FUZZ_CHECK(record.has_value());
    const std::optional<Expected> expected = input.size() > 64 * 1024 ? std::nullopt : Model(file);
    if (!expected) {
        ZT_FUZZ_CHECK(*record == zt::iOS::Value("earlier"));
        return;
    }
    ZT_FUZZ_CHECK(record->is_object());
    ZT_FUZZ_CHECK(record->value("breakReason", std::string()) == expected->reason);
    ZT_FUZZ_CHECK(zt::iOS::Base64::Decode(record->value("breakMessage", std::string())) ==
                  Handler::StackText(expected->frames));
    ZT_FUZZ_CHECK(record->value("localTime", std::string()) == expected->time);
    ZT_FUZZ_CHECK(record->value("platform", std::string()) == "Rv");
}
