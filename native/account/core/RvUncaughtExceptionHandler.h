#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ios/JSONSerialization.h"

namespace zt {

// Crash capture of the native side. Installed at SDK start when
// "isException" is on: it first turns a crash left by the previous run into
// the record "last_crash_info" of the user defaults and posts the record to
// the SDK service's "postClientLog" (removed only on the answer "ok"), then
// catches uncaught C++ exceptions (the terminate path) and SIGABRT, SIGILL,
// SIGSEGV, SIGFPE, SIGBUS and SIGPIPE.
//
// A crash is written from the failing thread with nothing but write(2): a
// line of 56 asterisks to the standard error, then into a file beside the
// user defaults, prepared at install, the signal number or the exception's
// text, the time and five symbolised frames; the handler
// then restores the default actions and lets the crash end the process as it
// would have. Only the first entry saves: a nested or later one (a fault in
// the handler, a second thread crashing) restores the defaults and re-raises.
class RvUncaughtExceptionHandler {
public:
    static constexpr const char* RecordKey = "last_crash_info";
    static constexpr const char* Path = "postClientLog";
    // The SDK service's base (ends with "/") when online; the test server's
    // address (no final "/") otherwise.
    static constexpr const char* OnlineBaseUrlSetting = "sdk.service.baseUrl";
    static constexpr const char* TestUrlSetting = "sdk.test.url";
    static constexpr const char* PlatformVersion = "UxSDK-V2.0.1.13";
    static constexpr int StackEntries = 5;
    static constexpr int SkippedFrames = 4;

    static void InstallUncaughtExceptionHandler();
    static int installCount();

    // The entries: the terminate handler and the signal handler.
    static void ocUncaughtExceptionHandler();
    static void unityUncaughtExceptionHandler(int signal);

    // Entries 5 to 9 of this thread's stack, symbolised.
    static std::vector<std::string> backtrace();
    // "(", each entry on its own line as `    "entry"` with commas between, ")".
    static std::string StackText(const std::vector<std::string>& entries);

    // Turns the crash file of an earlier run into "last_crash_info"
    // (replacing an older record) and removes the file.
    static void RecordPendingCrash();
    void sendRequestForPutCrashInfo();
    static std::optional<std::string> toJSONData(const iOS::Value& record);
    static std::string base64StringWithString(const std::string& text);

    // Where a crash is written: beside the user defaults.
    static std::filesystem::path CrashFilePath();
    // The record of a crash: device and application facts, the reason and
    // the stack; a missing value leaves out only its field.
    static iOS::Value Record(const std::string& reason, const std::vector<std::string>& stack, double secondsSince1970);
};

}  // namespace zt
