// The crash file of the last run as the next start finds it (a crash cut
// short, a disk that lost blocks, a file put there by hand). A file without
// its four head lines is refused and leaves the stored record as it was; any
// other becomes the record a model of the format gives: the signal's text or
// the rest of the file as the reason, at most five frames, and a time only
// in the calendar's form. The file is gone afterwards either way.
#include <cctype>
#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "native/account/core/RvUncaughtExceptionHandler.h"
#include "platform/ios/Base64.h"
#include "platform/ios/UserDefaults.h"

namespace {

using Handler = zt::RvUncaughtExceptionHandler;

struct Expected {
    std::string reason;
    std::vector<std::string> frames;
};

long long Decimal(const std::string& line) {
    // Anything but an optional '-' and digits within long long reads as 0.
    std::size_t i = line.size() > 1 && line[0] == '-' ? 1 : 0;
    if (i == line.size()) return 0;
    unsigned long long value = 0;
    for (; i < line.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) return 0;
        const unsigned digit = static_cast<unsigned>(line[i] - '0');
        if (value > (9223372036854775808ull - digit) / 10) return 0;
        value = value * 10 + digit;
    }
    if (line[0] == '-') return value == 9223372036854775808ull ? LLONG_MIN : -static_cast<long long>(value);
    return value > 9223372036854775807ull ? 0 : static_cast<long long>(value);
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
    return expected;
}

bool CalendarForm(const std::string& time) {
    static const std::string form = "dddd-dd-dd dd:dd:dd";
    if (time.size() != form.size()) return false;
    for (std::size_t i = 0; i < form.size(); ++i)
        if (form[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(time[i])) : time[i] != form[i]) return false;
    return true;
}

}  // namespace

ZT_FUZZ_TARGET(CrashRecordFuzz) {
    (void)zt::fuzz::ScratchFolder();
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
    if (record->contains("localTime")) ZT_FUZZ_CHECK(CalendarForm(record->value("localTime", std::string())));
    ZT_FUZZ_CHECK(record->value("platform", std::string()) == "Rv");
}
