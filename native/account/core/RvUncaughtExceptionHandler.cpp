/*
 * Saves a crash in the run that dies and reports it from a later one, because a failing process
 * can do little more than write a few bytes. The terminate and signal handlers share one entry
 * counter and both end in SaveCrash, which leaves a small text file. At the next install
 * RecordPendingCrash parses that file into a record in the user defaults, and
 * sendRequestForPutCrashInfo posts whatever record is stored there. The old file has to be read
 * before the handlers are armed, since a new crash truncates it. SaveCrash and RecordPendingCrash
 * must agree on the line order.
 */
#include "native/account/core/RvUncaughtExceptionHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <limits>

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/core/RvSDK.h"
#include "native/account/requests/RvNetworkManager.h"
#include "native/sdk/common/NativeSettings.h"
#include "platform/engine/Debug.h"
#include "platform/ios/Base64.h"
#include "platform/ios/Bundle.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileStore.h"
#include "platform/ios/ProcessState.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

namespace {

// Install and RestoreDefaults both walk this list, so a signal added here is caught and also put
// back to its default action.
constexpr int Signals[] = {SIGABRT, SIGILL, SIGSEGV, SIGFPE, SIGBUS, SIGPIPE};
constexpr std::size_t MaxCrashFileBytes = 64 * 1024;
// Written as the first line and compared on reading. If it changes, a file left by a build with
// the old text is logged as unreadable and dropped.
constexpr const char* FileMagic = "RVCRASH";

struct Installs {
    int count = 0;
};

// What the handlers touch, prepared at install: no allocation happens in them.
std::atomic<int> entries{0};
// A fixed buffer, so that the handler needs no string object. An empty first byte means that
// install has not prepared a path, and SaveCrash then writes nothing.
char crashPath[4096] = {};
// The terminate handler found at install, called at the end of ours. It stays null when there was
// none.
std::terminate_handler previousTerminate = nullptr;

// Loops because write may accept only part of the bytes. A result of zero or less ends the attempt
// silently and leaves the text cut short.
void WriteText(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        ssize_t written = ::write(fd, text, length);
        if (written <= 0) return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

void WriteText(int fd, const char* text) { WriteText(fd, text, std::strlen(text)); }

// Fills the buffer from its end, as the digits come out lowest first. For -305 the digits 5, 0 and
// 3 land at indexes 23, 22 and 21 and the sign at 20, and the four bytes from index 20 are
// written.
void WriteNumber(int fd, long long value) {
    char digits[24];
    int at = sizeof digits;
    bool negative = value < 0;
    // Subtracting in unsigned arithmetic avoids the signed overflow that negating the smallest
    // long long would cause; that value gives 9223372036854775808.
    unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // The body runs once even for zero, so 0 is written as "0" and not as an empty line. Stopping
    // at index 1 keeps a place for the sign.
    do {
        digits[--at] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0 && at > 1);
    if (negative) digits[--at] = '-';
    WriteText(fd, digits + at, sizeof digits - static_cast<std::size_t>(at));
}

// Must run before a handler raises or aborts again; otherwise the signal would come back to our
// handler and not end the process.
void RestoreDefaults() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int sig : Signals) ::sigaction(sig, &action, nullptr);
}

// Async-signal-safe: the crash file is "RVCRASH", the signal (0 for an
// exception), the time, the number of frames, the frames, then the reason.
void SaveCrash(int sig, const char* reason) {
    if (crashPath[0] == '\0') return;
    // O_TRUNC drops an older crash, so the file holds one at most. O_CREAT makes the file but not
    // its folder, which install has to provide.
    int fd = ::open(crashPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    void* frames[128];
    int count = ::backtrace(frames, 128);
    // The innermost calls come first in the array, so its head is SaveCrash and the handler that
    // called it. With 12 frames, 12 - 4 = 8 is cut to 5; with 3 frames, -1 becomes 0.
    int kept = count - RvUncaughtExceptionHandler::SkippedFrames;
    if (kept > RvUncaughtExceptionHandler::StackEntries) kept = RvUncaughtExceptionHandler::StackEntries;
    if (kept < 0) kept = 0;
    WriteText(fd, FileMagic);
    WriteText(fd, "\n");
    WriteNumber(fd, sig);
    WriteText(fd, "\n");
    WriteNumber(fd, static_cast<long long>(::time(nullptr)));
    WriteText(fd, "\n");
    // The reader uses this count to tell where the frames stop and the reason starts, so it must
    // be the number of frames written below.
    WriteNumber(fd, kept);
    WriteText(fd, "\n");
    // Writes one line per frame straight to the descriptor, without the malloc that
    // backtrace_symbols would need.
    if (kept > 0) ::backtrace_symbols_fd(frames + RvUncaughtExceptionHandler::SkippedFrames, kept, fd);
    // Comes last and without a length, so a reason may contain line breaks of its own. A signal
    // passes null and adds nothing here.
    if (reason) WriteText(fd, reason);
    ::close(fd);
}

// Empty for a moment the calendar cannot hold (the field is then left out).
std::string LocalTime(double seconds) {
    // 2^63 as a double: the first value past time_t's range.
    constexpr double TimeEnd = 9223372036854775808.0;
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // Casting a double outside time_t's range would be undefined behaviour.
    if (!(seconds >= -TimeEnd && seconds < TimeEnd)) return {};
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return {};
    // A year of more than four digits is no "yyyy-MM-dd" date.
    if (local.tm_year < 0 - 1900 || local.tm_year > 9999 - 1900) return {};
    // %Y writes a year below 1000 with fewer than four digits. Room for any int in each field.
    char text[80];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as "2024-01".
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                                     local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof text) return {};
    return text;
}

// A decimal line of the crash file; none when it is no number within T.
template <class T>
std::optional<T> Decimal(const std::string& line) {
    // The whole line has to be the number: "12x" parses as 12 but stops before the end and gives
    // none, as does an empty line. from_chars also takes no leading blank or plus sign.
    T value{};
    const char* end = line.data() + line.size();
    auto [stop, error] = std::from_chars(line.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The line the entries write before anything else: write(2) only.
void WriteStars() {
    static constexpr char stars[] = "********************************************************\n";
    // Checks the length while compiling: 56 asterisks, the line break and the terminating zero
    // make 58. The write leaves the zero out.
    static_assert(sizeof stars == 56 + 2);
    WriteText(STDERR_FILENO, stars, sizeof stars - 1);
}

// Leaves the key out for an empty value, so the record holds no empty strings from here.
void Put(iOS::Value& record, const char* key, const std::string& value) {
    if (!value.empty()) record[key] = value;
}

}  // namespace

// The steps depend on their order: the file of the last run becomes a record, the stored record is
// posted, and only then can a new crash overwrite the file. The post also picks up a record that
// an earlier run could not deliver. Calling this again is allowed and arms the handlers anew.
void RvUncaughtExceptionHandler::InstallUncaughtExceptionHandler() {
    ++iOS::ProcessState<Installs>().count;
    RecordPendingCrash();
    RvUncaughtExceptionHandler().sendRequestForPutCrashInfo();

    // The error is not looked at: without the folder, open fails in SaveCrash and the crash merely
    // goes unsaved.
    std::error_code error;
    // The handler cannot make folders: the user defaults' one may not exist yet.
    std::filesystem::create_directories(CrashFilePath().parent_path(), error);
    std::string path = CrashFilePath().string();
    // The terminating zero needs a place too, so 4095 characters is the longest path that fits. A
    // longer one returns before any handler is set.
    if (path.size() >= sizeof crashPath) {
        engine::Debug::LogError("crash capture: the crash file's path is too long");
        return;
    }
    std::memcpy(crashPath, path.c_str(), path.size() + 1);
    // The first backtrace loads the unwinder, which a handler must not do.
    void* warmUp[4];
    ::backtrace(warmUp, 4);
    // Reset before the handlers go in, so each install allows one crash to be saved.
    entries.store(0);
    std::terminate_handler previous = std::set_terminate(&ocUncaughtExceptionHandler);
    // On a second install the handler found is our own. Keeping it as the previous one would make
    // ocUncaughtExceptionHandler call itself without end.
    if (previous != &ocUncaughtExceptionHandler) previousTerminate = previous;
    // The flags stay zero. Without SA_NODEFER a signal is blocked while its own handler runs,
    // which is why the raise in that handler takes effect only after it returns.
    struct sigaction action {};
    action.sa_handler = &unityUncaughtExceptionHandler;
    sigemptyset(&action.sa_mask);
    for (int sig : Signals) {
        struct sigaction current {};
        // A signal the program ignores (SIGPIPE in the client) ends nothing without
        // the handler, so it ends nothing with it either.
        if (::sigaction(sig, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        ::sigaction(sig, &action, nullptr);
    }
}

int RvUncaughtExceptionHandler::installCount() { return iOS::ProcessState<Installs>().count; }

void RvUncaughtExceptionHandler::ocUncaughtExceptionHandler() {
    // fetch_add returns the old value, so exactly one caller sees 0 even when two threads fail
    // together.
    if (entries.fetch_add(1) == 0) {
        WriteStars();
        const char* reason = "unknown exception";
        try {
            // Rethrowing is the way to reach the text of the active exception. terminate can also
            // be called with none active; then, and for a thrown type not derived from
            // std::exception, the default reason stays.
            if (auto current = std::current_exception()) std::rethrow_exception(current);
        } catch (const std::exception& error) {
            reason = error.what();
        } catch (...) {
        }
        // Signal 0 tells RecordPendingCrash to keep the reason text as written.
        SaveCrash(0, reason);
    }
    // The abort that follows raises SIGABRT, which now ends the process directly without passing
    // through our signal handler.
    RestoreDefaults();
    std::set_terminate(previousTerminate);
    // The runtime's own ending: its message and the abort.
    if (previousTerminate) previousTerminate();
    // Reached when there was no previous handler or when it returned; a terminate handler must not
    // return.
    std::abort();
}

// Saves only the number. The sentence about the signal is built in the next run, where allocating
// and looking up localised text are possible.
void RvUncaughtExceptionHandler::unityUncaughtExceptionHandler(int sig) {
    if (entries.fetch_add(1) == 0) {
        WriteStars();
        SaveCrash(sig, nullptr);
    }
    RestoreDefaults();
    // Delivered once this handler returns (a fault re-runs into the default action).
    ::raise(sig);
}

std::vector<std::string> RvUncaughtExceptionHandler::backtrace() {
    void* frames[128];
    int count = ::backtrace(frames, 128);
    std::vector<std::string> entries;
    // Allocates, so this method is for ordinary code and not for the handlers. The strings lie in
    // the same block as the array, and the single free below releases both after the entries have
    // been copied.
    char** symbols = ::backtrace_symbols(frames, count);
    if (!symbols) return entries;
    // Takes indexes 4 to 8 as far as they exist: a stack of 6 frames gives two entries, one of 4
    // or fewer gives none.
    for (int i = SkippedFrames; i < count && i < SkippedFrames + StackEntries; ++i) entries.emplace_back(symbols[i]);
    std::free(symbols);
    return entries;
}

std::string RvUncaughtExceptionHandler::StackText(const std::vector<std::string>& entries) {
    std::string text = "(\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        text += "    \"";
        text += entries[i];
        // The last entry gets no comma. An empty list gives just the two brackets on separate
        // lines.
        text += i + 1 < entries.size() ? "\",\n" : "\"\n";
    }
    text += ")";
    return text;
}

std::filesystem::path RvUncaughtExceptionHandler::CrashFilePath() {
    return iOS::UserDefaults::FilePath().parent_path() / "last_crash.raw";
}

// Reads the application and device facts at the time of the call, which for a crash is the run
// after it. The local time likewise uses the time zone in force now.
iOS::Value RvUncaughtExceptionHandler::Record(const std::string& reason, const std::vector<std::string>& stack,
                                              double secondsSince1970) {
    const auto& bundle = iOS::Bundle::mainBundle();
    const auto& device = iOS::DeviceProfile::current();
    iOS::Value record = iOS::Value::object();
    Put(record, "gameId", bundle.objectForInfoDictionaryKey("UxGameID"));
    Put(record, "versionCode", bundle.objectForInfoDictionaryKey("CFBundleVersion"));
    Put(record, "deviceId", RvIADDDeviceIdentifier::getUniqueIdentifier());
    Put(record, "deviceModel", device.hwMachine);
    Put(record, "deviceOS", device.systemVersion);
    Put(record, "localTime", LocalTime(secondsSince1970));
    Put(record, "breakReason", reason);
    // Base64 turns the stack text with its quotes and line breaks into one plain run of
    // characters.
    Put(record, "breakMessage", base64StringWithString(StackText(stack)));
    Put(record, "platform", "Rv");
    Put(record, "platformversion", PlatformVersion);
    Put(record, "bundleid", bundle.bundleIdentifier());
    return record;
}

void RvUncaughtExceptionHandler::RecordPendingCrash() {
    auto path = CrashFilePath();
    auto bytes = iOS::FileStore::Read(path, MaxCrashFileBytes);
    // Without a file there is nothing new to record, and a record still waiting in the defaults
    // stays as it is.
    if (!bytes) return;
    std::error_code error;
    // Removed before parsing, so that a damaged file is reported once and not at every start.
    std::filesystem::remove(path, error);
    // Lines: magic, signal, time, frame count, the frames; the rest is the reason.
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Moves the shared position only when a line break is found. A last line without one returns
    // false and remains part of the rest.
    auto nextLine = [&](std::string& line) {
        std::size_t end = bytes->find('\n', at);
        if (end == std::string::npos) return false;
        line = bytes->substr(at, end - at);
        at = end + 1;
        return true;
    };
    std::string magic, sigText, timeText, countText;
    if (!nextLine(magic) || magic != FileMagic || !nextLine(sigText) || !nextLine(timeText) || !nextLine(countText)) {
        engine::Debug::LogError("crash capture: the crash file of the last run is unreadable");
        return;
    }
    // Numbers that do not read count as 0 (no signal, no frames); a time
    // that does not read or that the calendar cannot hold leaves out only
    // the record's time.
    const long long sig = Decimal<long long>(sigText).value_or(0);
    const std::optional<long long> time = Decimal<long long>(timeText);
    // NaN stands for an unreadable time: LocalTime turns it into an empty text, and Put then
    // leaves the field out.
    const double seconds = time ? static_cast<double>(*time) : std::numeric_limits<double>::quiet_NaN();
    const int count = Decimal<int>(countText).value_or(0);
    std::vector<std::string> stack;
    // Bounded by StackEntries whatever count the file gives, and ended early when the file stops
    // in the middle of the frames.
    for (int i = 0; i < count && i < StackEntries; ++i) {
        std::string frame;
        if (!nextLine(frame)) break;
        stack.push_back(frame);
    }
    std::string reason = bytes->substr(at);
    if (sig != 0) {
        // The format may be reworded by a localisation of the main bundle.
        std::string format = iOS::Bundle::mainBundle().localizedString("Signal %d was raised.", "");
        reason = format;
        // Replaced by hand, so a localised text is never used as a printf format. For signal 11,
        // "%d" is found at index 7 and the result is "Signal 11 was raised."; a text without "%d"
        // is used unchanged.
        if (auto slot = format.find("%d"); slot != std::string::npos) reason.replace(slot, 2, std::to_string(sig));
    }
    auto record = Record(reason, stack, seconds);
    std::string line = "---------- handleException  error:";
    line += reason;
    line += " ";
    line += StackText(stack);
    engine::Debug::Log(line);
    engine::Debug::Log("崩溃信息 " + iOS::JSONSerialization::WriteCompact(record));
    auto& defaults = iOS::UserDefaults::standard();
    // The file is already gone, so this record is now the only copy of the crash.
    defaults.setObject(RecordKey, record);
    defaults.synchronize();
}

// The record travels as readable JSON, then Base64, then the single parameter "data". Each early
// return leaves the record in the defaults, so the next install tries again.
void RvUncaughtExceptionHandler::sendRequestForPutCrashInfo() {
    auto& defaults = iOS::UserDefaults::standard();
    auto record = defaults.objectForKey(RecordKey);
    if (!record) return;
    std::string line = "上次崩溃信息 ------ ";
    line += iOS::JSONSerialization::WriteCompact(*record);
    engine::Debug::Log(line);
    auto json = toJSONData(*record);
    if (!json) return;
    RvNetworkManager::Params params{{"data", base64StringWithString(*json)}};
    engine::Debug::Log("params===" + RvNetworkManager::PairText(params));
    bool online = RvSDK::defaultSDK().isOnline();
    std::optional<std::string> url;
    if (online) {
        // No slash is inserted here, so the configured base has to end with one; the test address
        // below gets its slash added.
        if (auto base = NativeSettings::Get(OnlineBaseUrlSetting)) url = *base + Path;
    } else if (auto test = NativeSettings::Get(TestUrlSetting)) {
        url = *test;
        *url += "/";
        *url += Path;
    }
    engine::Debug::Log(std::string("ISONLINE==") + (online ? "1" : "0") + "==");
    if (!url) {
        engine::Debug::Log("crash capture: no address of the log service; the record stays");
        return;
    }
    line = "CRASHURL===:";
    line += *url;
    engine::Debug::Log(line);
    // The callback captures nothing and fetches the defaults itself, because install calls this
    // method on a temporary object that is gone before a later answer arrives.
    RvNetworkManager::init()->sendMessageToBaseURL_WithParams_AndMethod_AndDataDictionary_FinishCallbackBlock(
        *url, params, RvNetworkManager::MethodPost, {}, [](const std::optional<std::string>& answer) {
            auto& defaults = iOS::UserDefaults::standard();
            // Only the exact text "ok" removes the record. Any other answer, or none, keeps it for
            // another attempt.
            if (answer && *answer == "ok") defaults.removeObjectForKey(RecordKey);
            defaults.synchronize();
            std::string line = "crash_collect_returncode===";
            line += answer.value_or("(null)");
            engine::Debug::Log(line);
        });
}

// Gives none for a value that is not an object or that serialises to nothing, and the caller then
// posts nothing.
std::optional<std::string> RvUncaughtExceptionHandler::toJSONData(const iOS::Value& record) {
    if (!record.is_object()) return std::nullopt;
    std::string text = iOS::JSONSerialization::WritePretty(record);
    if (text.empty()) return std::nullopt;
    return text;
}

std::string RvUncaughtExceptionHandler::base64StringWithString(const std::string& text) {
    return iOS::Base64::Encode(text);
}

}  // namespace zt
