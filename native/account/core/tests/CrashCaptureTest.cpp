#include <charconv>
#include <cstdio>
#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/core/RvSDK.h"
#include "native/account/core/RvUncaughtExceptionHandler.h"
#include "platform/engine/Application.h"
#include "platform/ios/Base64.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/JSONSerialization.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/UserDefaults.h"
#include "testing/LogRecorder.h"
#include "testing/ScopedTimeZone.h"
#include "testing/TempDataRoot.h"
#include "testing/native/AccountServiceFake.h"
#include "testing/native/BundleBuilder.h"
#include "testing/native/RecordingRvSDKDelegate.h"

namespace zt {
namespace {

using namespace iOS;
using Handler = RvUncaughtExceptionHandler;

// A death test's child runs the test again from its start in a new process:
// it finds the parent's data root here, so the crash lands where the parent reads.
constexpr const char* RootVariable = "ZT_CRASH_TEST_ROOT";

// An instant as the calendar writes it `offset` seconds east of UTC, by the
// C library's own form rather than the handler's.
std::string CalendarText(long long seconds, long long offset) {
    const std::time_t local = static_cast<std::time_t>(seconds + offset);
    std::tm fields{};
    if (!gmtime_r(&local, &fields)) return "?";
    // Four digits to every year, as the record writes it.
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", fields.tm_year + 1900, fields.tm_mon + 1,
                  fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
    return text;
}

class CrashCapture : public ::testing::Test {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        if (const char* root = std::getenv(RootVariable)) {
            engine::Application::SetDataRoot(root);
        } else {
            dataRoot.emplace();
            ::setenv(RootVariable, dataRoot->path().c_str(), 1);
            Package(true).Write();
            WriteInfo(true);
        }
        MainQueue::Attach();
    }
    void TearDown() override {
        HttpClient::WaitIdle();
        if (dataRoot) ::unsetenv(RootVariable);
    }
    testing::BundleBuilder Package(bool exceptions) {
        testing::BundleBuilder builder;
        builder.AccountService(fake.BaseUrl());
        std::string test = fake.BaseUrl();
        test.pop_back();
        builder.Setting(Handler::TestUrlSetting, test);
        builder.UxConfigLine(exceptions ? "isException=1" : "isException=0");
        return builder;
    }
    static void WriteInfo(bool withGameId) {
        std::string info = R"({"CFBundleIdentifier": "com.example.game", "CFBundleVersion": "17")";
        if (withGameId) info += R"(, "UxGameID": "1001")";
        std::ofstream(FileManager::applicationDirectory() / "Info.json", std::ios::binary) << info << "}";
    }
    static std::optional<Value> Stored() { return UserDefaults::standard().objectForKey(Handler::RecordKey); }
    // The next start's share of the install: the crash file into the record, then its upload.
    void NextStart() {
        UserDefaults::ReloadFromDisk();
        Handler::RecordPendingCrash();
        Handler().sendRequestForPutCrashInfo();
    }
    // Waits until `count` logs have arrived and their answers were handled.
    bool Posted(std::size_t count) {
        bool arrived = MainQueue::PumpUntil([&] { return fake.CrashLogs().size() >= count; }, 10.0);
        HttpClient::WaitIdle();
        MainQueue::RunPending();
        return arrived;
    }
    static std::string Decoded(const Value& record, const char* key) {
        return Base64::Decode(record.value(key, "")).value_or("not base64");
    }

    std::optional<testing::TempDataRoot> dataRoot;
    testing::AccountServiceFake fake;
};

TEST_F(CrashCapture, ASignalOnABackgroundThreadIsRecordedAndPostedAtTheNextStart) {
    // Three hours east of UTC: the record's time is the crash's local time.
    const testing::ScopedTimeZone zone("XST-3");
    // The line of stars goes straight to the standard error on the way down.
    EXPECT_EXIT(
        {
            Handler::InstallUncaughtExceptionHandler();
            std::thread([] { std::raise(SIGSEGV); }).join();
        },
        ::testing::KilledBySignal(SIGSEGV), "(^|\n)\\*{56}\n");
    ASSERT_TRUE(std::filesystem::exists(Handler::CrashFilePath()));
    // The crash file's third line is the moment of the crash, in seconds since 1970.
    std::string line;
    {
        std::ifstream file(Handler::CrashFilePath(), std::ios::binary);
        for (int i = 0; i < 3; ++i) std::getline(file, line);
    }
    long long crashedAt = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), crashedAt);
    ASSERT_TRUE(error == std::errc() && end == line.data() + line.size()) << "the crash time reads \"" << line << "\"";

    testing::LogRecorder log;
    NextStart();
    EXPECT_FALSE(std::filesystem::exists(Handler::CrashFilePath()));
    auto record = Stored();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->value("gameId", ""), "1001");
    EXPECT_EQ(record->value("versionCode", ""), "17");
    EXPECT_EQ(record->value("deviceId", ""), RvIADDDeviceIdentifier::getUniqueIdentifier());
    EXPECT_EQ(record->value("deviceModel", ""), "iPhone7,2");
    EXPECT_EQ(record->value("deviceOS", ""), "9.3.5");
    EXPECT_EQ(record->value("localTime", ""), CalendarText(crashedAt, 3 * 3600));
    EXPECT_EQ(record->value("breakReason", ""), "Signal 11 was raised.");
    EXPECT_EQ(record->value("platform", ""), "Rv");
    EXPECT_EQ(record->value("platformversion", ""), "UxSDK-V2.0.1.13");
    EXPECT_EQ(record->value("bundleid", ""), "com.example.game");
    std::string stack = Decoded(*record, "breakMessage");
    EXPECT_TRUE(std::regex_match(stack, std::regex("\\(\n(    \"[^\"\n]+\",\n){0,4}    \"[^\"\n]+\"\n\\)"))) << stack;

    ASSERT_TRUE(Posted(1));
    auto posted = fake.CrashLogs().front();
    EXPECT_EQ(posted.body.rfind("data=", 0), 0u);
    EXPECT_EQ(posted.body.back(), '&');
    ASSERT_TRUE(posted.record);
    EXPECT_EQ(*posted.record, *record);
    // The record where it is made, then the body as it is posted.
    EXPECT_EQ(log.Count(engine::LogType::Log, "崩溃信息 " + JSONSerialization::WriteCompact(*record)), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "params===" + posted.body), 1);
    // Answered "ok": gone, also from the file.
    UserDefaults::ReloadFromDisk();
    EXPECT_FALSE(Stored());
}

TEST_F(CrashCapture, AnUncaughtExceptionIsRecordedWithItsTextAndEndsInTheRuntimesAbort) {
    EXPECT_EXIT(
        {
            Handler::InstallUncaughtExceptionHandler();
            std::thread([] { throw std::runtime_error("ledger broke"); }).join();
        },
        ::testing::KilledBySignal(SIGABRT), "\\*{56}\n.*ledger broke");
    NextStart();
    auto record = Stored();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->value("breakReason", ""), "ledger broke");
    EXPECT_EQ(record->value("gameId", ""), "1001");
}

TEST_F(CrashCapture, OnlyTheFirstEntrySavesALaterOneReRaisesAtOnce) {
    EXPECT_EXIT(
        {
            Handler::InstallUncaughtExceptionHandler();
            // The first entry's own signal waits, blocked, as inside a handler.
            sigset_t blocked;
            sigemptyset(&blocked);
            sigaddset(&blocked, SIGSEGV);
            pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
            Handler::unityUncaughtExceptionHandler(SIGSEGV);
            Handler::unityUncaughtExceptionHandler(SIGFPE);
        },
        ::testing::KilledBySignal(SIGFPE), "");
    NextStart();
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->value("breakReason", ""), "Signal 11 was raised.");
}

TEST_F(CrashCapture, ALaterCrashReplacesARecordNotYetDeliveredAndAMissingGameIdIsLeftOut) {
    WriteInfo(false);
    fake.Always("postClientLog", testing::AccountServiceFake::Reply{500, "busy"});
    EXPECT_EXIT(
        {
            Handler::InstallUncaughtExceptionHandler();
            std::thread([] { std::raise(SIGFPE); }).join();
        },
        ::testing::KilledBySignal(SIGFPE), "");
    EXPECT_EXIT(
        {
            Handler::InstallUncaughtExceptionHandler();
            std::thread([] { std::raise(SIGILL); }).join();
        },
        ::testing::KilledBySignal(SIGILL), "");
    NextStart();
    auto record = Stored();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->value("breakReason", ""), "Signal 4 was raised.");
    EXPECT_FALSE(record->contains("gameId"));
    for (const char* key : {"versionCode", "deviceId", "deviceModel", "deviceOS", "localTime", "breakMessage", "platform",
                            "platformversion", "bundleid"})
        EXPECT_TRUE(record->contains(key)) << key;
    ASSERT_TRUE(Posted(1));
    EXPECT_TRUE(Stored());
}

TEST_F(CrashCapture, ACrashTimeTheCalendarCannotHoldLeavesOutOnlyTheRecordsTime) {
    // In UTC the edges of the years 0 to 9999 are known to the second.
    std::optional<testing::ScopedTimeZone> zone(std::in_place, "UTC0");
    // Past time_t both ways, past long long, the first second of the year
    // 10000 and a day in it, the last second of the year -1 and a day in it,
    // no number, nothing.
    const char* times[] = {"9223372036854775807", "-9223372036854775808", "99999999999999999999",
                           "253402300800",        "253402387200",         "-62167219201",
                           "-62183030400",        "1767000000x",          ""};
    for (const char* time : times) {
        SCOPED_TRACE(time);
        std::filesystem::create_directories(Handler::CrashFilePath().parent_path());
        std::ofstream(Handler::CrashFilePath(), std::ios::binary)
            << "RVCRASH\n11\n" << time << "\n1\nframe one\n";
        UserDefaults::standard().removeObjectForKey(Handler::RecordKey);
        NextStart();
        auto record = Stored();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->value("localTime", "(none)"), "(none)");
        EXPECT_EQ(record->value("breakReason", ""), "Signal 11 was raised.");
        EXPECT_EQ(Decoded(*record, "breakMessage"), "(\n    \"frame one\"\n)");
        EXPECT_EQ(record->value("gameId", ""), "1001");
    }
    // Every field its own value, so a field moved or off by one shows; the
    // first and last seconds held, four digits to the year; the local year
    // decides, not UTC's.
    struct Held {
        const char* zone;
        const char* time;
        const char* text;
    };
    for (const Held held : {Held{"UTC0", "1798971821", "2027-01-03 10:23:41"},
                            Held{"XST-3", "1798971821", "2027-01-03 13:23:41"},
                            Held{"YST+4:30", "1827388156", "2027-11-28 03:19:16"},
                            Held{"XST-3", "946679415", "2000-01-01 01:30:15"},
                            Held{"UTC0", "253402300799", "9999-12-31 23:59:59"},
                            Held{"UTC0", "-55871640000", "0199-07-01 12:00:00"},
                            Held{"UTC0", "-62119915200", "0001-07-01 12:00:00"},
                            Held{"UTC0", "-62167219200", "0000-01-01 00:00:00"},
                            Held{"XST-3", "-62167219201", "0000-01-01 02:59:59"}}) {
        SCOPED_TRACE(std::string(held.zone) + " " + held.time);
        zone.reset();
        zone.emplace(held.zone);
        std::ofstream(Handler::CrashFilePath(), std::ios::binary)
            << "RVCRASH\n0\n" << held.time << "\n0\nledger broke";
        UserDefaults::standard().removeObjectForKey(Handler::RecordKey);
        NextStart();
        ASSERT_TRUE(Stored());
        EXPECT_EQ(Stored()->value("localTime", ""), held.text);
        EXPECT_EQ(Stored()->value("breakReason", ""), "ledger broke");
    }
}

TEST_F(CrashCapture, OnlyTheExactAnswerOkRemovesTheRecord) {
    UserDefaults::standard().setObject(Handler::RecordKey, Handler::Record("Signal 6 was raised.", {"frame a"}, 1767000000));
    // A length folded onto a second line would read "okay" as "ok": the answer is refused.
    testing::AccountServiceFake::Reply folded;
    folded.raw = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n 0\r\nConnection: close\r\n\r\nokay";
    const testing::AccountServiceFake::Reply kept[] = {{200, "OK"}, {200, "ok\n"}, {200, "ok "}, {500, ""}, folded};
    std::size_t posts = 0;
    for (const auto& reply : kept) {
        fake.Script("postClientLog", reply);
        Handler().sendRequestForPutCrashInfo();
        ASSERT_TRUE(Posted(++posts));
        EXPECT_TRUE(Stored()) << reply.body;
    }
    // A connection that fails reaches the completion as its error text.
    {
        testing::AccountServiceFake::Reply reset;
        reset.reset = true;
        fake.Script("postClientLog", reset);
    }
    Handler().sendRequestForPutCrashInfo();
    ASSERT_TRUE(Posted(++posts));
    EXPECT_TRUE(Stored());

    Handler().sendRequestForPutCrashInfo();
    ASSERT_TRUE(Posted(++posts));
    EXPECT_FALSE(Stored());
    // Nothing stored: nothing sent.
    Handler().sendRequestForPutCrashInfo();
    HttpClient::WaitIdle();
    EXPECT_EQ(fake.CrashLogs().size(), posts);
}

TEST_F(CrashCapture, WithCaptureOffAStoredRecordIsNotSentAndARecordThatIsNoObjectNeither) {
    UserDefaults::standard().setObject(Handler::RecordKey, Handler::Record("Signal 6 was raised.", {}, 1767000000));
    UserDefaults::standard().synchronize();
    Package(false).Write();
    testing::RecordingRvSDKDelegate game;
    int installs = Handler::installCount();
    RvSDK::defaultSDK().RvSDKInitWithGameId_withDelegate("G", game.delegate());
    HttpClient::WaitIdle();
    MainQueue::RunPending();
    EXPECT_EQ(Handler::installCount(), installs);
    EXPECT_TRUE(fake.CrashLogs().empty());
    EXPECT_TRUE(Stored());

    UserDefaults::standard().setObject(Handler::RecordKey, Value("not a record"));
    Handler().sendRequestForPutCrashInfo();
    HttpClient::WaitIdle();
    EXPECT_TRUE(fake.CrashLogs().empty());
}

TEST_F(CrashCapture, TheStackTextQuotesEachEntryOnItsOwnLine) {
    EXPECT_EQ(Handler::StackText({"a (+0x1) [0x2]", "b"}), "(\n    \"a (+0x1) [0x2]\",\n    \"b\"\n)");
    EXPECT_EQ(Handler::StackText({}), "(\n)");
    EXPECT_LE(Handler::backtrace().size(), 5u);
    EXPECT_FALSE(Handler::backtrace().empty());
}

}  // namespace
}  // namespace zt
