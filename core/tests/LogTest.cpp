/*
 * Follows log messages from the calls of Log, Logger and LoggerHelper to where they end up: the
 * engine's log, subscriber callbacks and a daily text file. EngineLogRecorder subscribes to the
 * engine's log and keeps what arrives, while the LogTest fixture also subscribes to Log's own
 * event. LoggerHelper both writes its own records and copies engine messages into the file, so its
 * tests log by either route and then read the file back as text. Clock, console switch and
 * subscriptions are shared static state, which the fixtures set before a test logs anything.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/Log.h"
#include "core/Logger.h"
#include "core/LoggerHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Exceptions.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"

namespace {

using engine::Application;
using engine::LogType;
using zt::Log;
using zt::LoggerHelper;
using zt::LogWriter;

struct EngineMessage {
    std::string condition;
    std::string stackTrace;
    LogType type;
};

// Records what reaches the engine's log, on any thread, with the console quiet.
class EngineLogRecorder {
public:
    EngineLogRecorder() {
        engine::Debug::SetConsoleEnabled(false);
        // The delegate holds this object's address, so the recorder must stay where it was built,
        // and the destructor has to remove an equal delegate before the members go away.
        Application::logMessageReceivedThreaded += ZT_DELEGATE(this, &EngineLogRecorder::OnMessage);
    }
    ~EngineLogRecorder() {
        Application::logMessageReceivedThreaded -= ZT_DELEGATE(this, &EngineLogRecorder::OnMessage);
        engine::Debug::SetConsoleEnabled(true);
    }
    void OnMessage(const std::string& condition, const std::string& stackTrace, LogType type) {
        // The threaded event calls back on whichever thread logged, so the list is guarded here
        // and in Take.
        std::lock_guard lock(mutex);
        messages.push_back({condition, stackTrace, type});
    }
    // Hands over the messages and leaves the list empty, so each call returns only what arrived
    // since the previous one.
    std::vector<EngineMessage> Take() {
        std::lock_guard lock(mutex);
        return std::exchange(messages, {});
    }

    std::mutex mutex;
    std::vector<EngineMessage> messages;
};

struct Received {
    int32_t frame;
    Log::LogType type;
    std::string tag;
    std::string message;
    std::string stackTrace;
};

class LogTest : public ::testing::Test {
public:
    void SetUp() override {
        Log::add_logCallBackEvent(ZT_DELEGATE(this, &LogTest::OnLog));
    }
    void OnLog(const runtime::DateTime&, int32_t frame, Log::LogType type, const runtime::Box& tag,
               const std::string& message, const std::string& stackTrace) {
        // The tag arrives boxed and may be of another type than string; formatting it lets the
        // tests compare plain text.
        received.push_back({frame, type, runtime::Format("{0}", tag), message, stackTrace});
    }

    EngineLogRecorder engineLog;
    std::vector<Received> received;
};

TEST_F(LogTest, LineCarriesTimeFrameTagAndMessage) {
    // 2024-03-05 10:20:30.250 UTC
    runtime::DateTime::SetNowProviderForTest(
        [] { return runtime::DateTime(2024, 3, 5, 10, 20, 30, 250, runtime::DateTimeKind::Utc).Ticks(); });
    // Two steps bring the frame count to the [2] expected in the line and in the callback.
    zt::testing::FrameStepper().StepFrames(2);
    // The stamp is rendered from the fixed clock instead of being written out, so the expectation
    // holds in whatever time zone the machine uses.
    const std::string stamp = runtime::DateTime::Now().ToString("HH:mm:ss.fff");

    Log::d("net", "connected");
    auto messages = engineLog.Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, LogType::Log);
    EXPECT_EQ(messages[0].condition, "[" + stamp + "][2][net] connected");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].frame, 2);
    EXPECT_EQ(received[0].tag, "net");
    EXPECT_EQ(received[0].message, "connected");
}

TEST_F(LogTest, EachFamilyReachesItsEngineLevelAndFormatsItsArguments) {
    auto* context = engine::GameObject::Create("ctx");
    // The suffixes combine: t adds a tag and f formats the arguments, so wtf is a tagged,
    // formatted warning. A leading game object is passed as context and does not show in the text.
    // Without a tag the brackets stay but are empty.
    Log::df("{0}+{1}", 1, 2);
    Log::wtf("tag", "w{0}", 3);
    Log::errf(context, "e{0}", "x");
    Log::err("plain");
    // The box marks 7 as a tag that is not a string; it is rendered as [7].
    Log::wt(runtime::Box(7), "typed tag");
    Log::d(context, "with context");
    auto messages = engineLog.Take();
    ASSERT_EQ(messages.size(), 6u);
    const std::vector<std::pair<LogType, std::string>> expected = {
        {LogType::Log, "[] 1+2"},        {LogType::Warning, "[tag] w3"}, {LogType::Error, "[] ex"},
        {LogType::Error, "[] plain"},    {LogType::Warning, "[7] typed tag"}, {LogType::Log, "[] with context"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(messages[i].type, expected[i].first) << i;
        // Only the end is compared, since the line begins with the time and the frame.
        EXPECT_TRUE(messages[i].condition.ends_with(expected[i].second)) << messages[i].condition;
    }
    ASSERT_EQ(received.size(), 6u);
    EXPECT_EQ(received[1].type, Log::LogType::Warning);
    EXPECT_EQ(received[2].type, Log::LogType::Error);
}

TEST_F(LogTest, ExceptionAsMessageGivesItsTextAndItsOwnRendering) {
    Log::d(runtime::InvalidOperationException("state is bad"));
    auto messages = engineLog.Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, LogType::Log);
    EXPECT_TRUE(messages[0].condition.ends_with("] state is bad"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message, "state is bad");
    // For an exception passed as the message, the stack text carries its type and message in place
    // of the caller's frames.
    EXPECT_EQ(received[0].stackTrace, "InvalidOperationException: state is bad");
}

TEST_F(LogTest, ExceptionFormGoesToTheEngineExceptionLogOnly) {
    Log::e(std::runtime_error("boom"));
    auto messages = engineLog.Take();
    // One message means that no ordinary log line accompanies the exception. Subscribers still
    // hear of it, under the fixed exception tag.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, LogType::Exception);
    EXPECT_NE(messages[0].condition.find("boom"), std::string::npos);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].type, Log::LogType::Exception);
    EXPECT_EQ(received[0].tag, Log::ExceptionTag);
}

// Without a line break find gives npos, and substr then returns the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Callers with names of their own, kept out of line so their frames exist.
struct NamedCaller {
    // The forms cover plain, formatted, tagged and context calls. Each must skip Log's own frames
    // correctly for the stack text to begin at this function.
    [[gnu::noinline]] static void LogWith(int form) {
        switch (form) {
            case 0: Log::d("plain"); break;
            case 1: Log::wf("formatted {0}", 1); break;
            case 2: Log::errt("tag", "tagged"); break;
            default: Log::dtf(nullptr, "tag", "context {0}", 2); break;
        }
    }
    // With the flag set, Debug records a single frame while Error records the whole stack; the
    // file test below expects exactly this difference.
    [[gnu::noinline]] static void WriteFile(LoggerHelper* helper) {
        helper->Debug("one frame", true);
        helper->Error("whole stack", true);
    }
};

TEST_F(LogTest, StackTextStartsAtTheCallerByName) {
    for (int form = 0; form < 4; ++form) NamedCaller::LogWith(form);
    ASSERT_EQ(received.size(), 4u);
    for (const Received& r : received) {
        EXPECT_NE(FirstLine(r.stackTrace).find("NamedCaller::LogWith"), std::string::npos) << r.stackTrace;
        // Checked over the whole text, not just the first line, so that a Log frame further down
        // would be noticed too.
        EXPECT_EQ(r.stackTrace.find("zt::Log::"), std::string::npos) << r.stackTrace;
    }
}

TEST_F(LogTest, SwitchedOffEngineLogStillFeedsSubscribers) {
    // The switch cuts off only the engine's log: both the warning and the exception still reach
    // the subscriber.
    Log::SetEnableEngineLog(false);
    Log::w("quiet");
    Log::e(std::runtime_error("quiet too"));
    EXPECT_TRUE(engineLog.Take().empty());
    EXPECT_EQ(received.size(), 2u);
}

TEST_F(LogTest, ThrowingSubscriberDoesNotStopTheCallerOrLaterMessages) {
    int calls = 0;
    Log::LogCallBack thrower = [&](const runtime::DateTime&, int32_t, Log::LogType, const runtime::Box&,
                                   const std::string&, const std::string&) {
        ++calls;
        throw std::runtime_error("subscriber failed");
    };
    // The fixture's handler is removed so that the throwing one is the only subscriber left.
    Log::remove_logCallBackEvent(ZT_DELEGATE(this, &LogTest::OnLog));
    Log::add_logCallBackEvent(thrower);
    EXPECT_NO_THROW(Log::d("one"));
    EXPECT_NO_THROW(Log::d("two"));
    // Two calls show that the exception was swallowed and that the subscriber was not dropped
    // after its first failure.
    EXPECT_EQ(calls, 2);
    Log::remove_logCallBackEvent(thrower);
    Log::d("three");
    EXPECT_EQ(calls, 2);
}

TEST(Logger, LevelMaskDecidesWhetherLogPasses) {
    EngineLogRecorder engineLog;
    EXPECT_EQ(zt::Logger::levelMask(), zt::Logger::AllLevels);
    // Log passes when the mask contains 2 or 32, whatever else is set: 6 is 2 + 4 and passes,
    // while 4 alone does not.
    const std::vector<std::pair<uint8_t, bool>> cases = {{32, true}, {2, true}, {6, true}, {34, true},
                                                         {4, false}, {0, false}, {16, false}};
    for (auto [mask, passes] : cases) {
        zt::Logger::SetLevelMask(mask);
        zt::Logger::Log("ranks");
        auto messages = engineLog.Take();
        // The cast prints the mask as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(messages.size(), passes ? 1u : 0u) << int(mask);
        if (passes && !messages.empty()) {
            EXPECT_EQ(messages[0].condition, "ranks");
            EXPECT_EQ(messages[0].type, LogType::Log);
        }
    }
}

TEST(Logger, LevelFormatMapsLevelsAndRefusesNonExceptionsAtTheExceptionLevel) {
    EngineLogRecorder engineLog;
    using Level = zt::Logger::LogLevel;
    zt::Logger::LogLevelFormat(Level::Warning, "w");
    zt::Logger::LogLevelFormat(Level::Error, "e");
    zt::Logger::LogLevelFormat(static_cast<Level>(3), "ignored");
    zt::Logger::LogLevelFormat(Level::Exception, std::runtime_error("x"));
    // At the exception level the boxed value must be an exception. Text is refused with a throw
    // before anything is logged, and an empty box is accepted but logs nothing.
    EXPECT_THROW(zt::Logger::LogLevelFormat(Level::Exception, "not an exception"), runtime::InvalidCastException);
    EXPECT_NO_THROW(zt::Logger::LogLevelFormat(Level::Exception, runtime::Box()));
    auto messages = engineLog.Take();
    // Of the six calls, the unknown level 3, the refused text and the empty box leave no message.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].type, LogType::Warning);
    EXPECT_EQ(messages[1].type, LogType::Error);
    EXPECT_EQ(messages[2].type, LogType::Exception);
}

// ---- the daily file ------------------------------------------------------------

std::string ReadFile(const std::string& path) {
    // Binary mode keeps line breaks as written, since the tests match them exactly. A file that
    // cannot be opened reads as empty text.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts matches that do not overlap, because the search resumes behind each hit. The part must
// not be empty, or the search would never advance.
size_t CountOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

class LoggerHelperTest : public zt::testing::DataRootTest {
protected:
    void SetUp() override {
        // Runs before a test first asks for the helper, so the log file is named after the fake
        // date. The clock value is atomic because worker threads read it while logging.
        runtime::DateTime::SetNowProviderForTest([this] { return nowTicks.load(); });
    }
    // Built from the current fake time on each call, so after the clock moves on it names the next
    // day's file.
    std::string TodaysFile() const {
        return Application::persistentDataPath() + "/Logs/log_" + runtime::DateTime::Now().ToString("yyyy-MM-dd") +
               ".txt";
    }

    // Noon UTC keeps the local date the same as the UTC date in most zones.
    std::atomic<int64_t> nowTicks{runtime::DateTime(2024, 3, 5, 12, 0, 0, runtime::DateTimeKind::Utc).Ticks()};
    EngineLogRecorder engineLog;
};

TEST_F(LoggerHelperTest, RecordsAndEngineCopiesGoToTodaysFile) {
    auto* helper = LoggerHelper::Instance();
    EXPECT_EQ(helper->logWriter()->logFilePath(), TodaysFile());
    helper->Info("service configuration loaded");
    // This never touches the helper directly; it reaches the file because the helper listens to
    // the engine's log.
    engine::Debug::LogWarning("engine says hello");
    const std::string text = ReadFile(TodaysFile());
    // A record is written with a line break before it as well as after it. The file therefore
    // starts with one, and two adjacent records have an empty line between them.
    EXPECT_TRUE(text.starts_with("\n"));
    EXPECT_NE(text.find("[Info] service configuration loaded\n"), std::string::npos);
    EXPECT_NE(text.find("[Engine Warning] engine says hello\n"), std::string::npos);
    // Records are separated by an empty line.
    EXPECT_NE(text.find("\n\n"), std::string::npos);
    EXPECT_TRUE(text.substr(1).starts_with(runtime::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.fff") + " "));
}

TEST_F(LoggerHelperTest, StackTextsStartAtTheCallerByName) {
    NamedCaller::WriteFile(LoggerHelper::Instance());
    const std::string text = ReadFile(TodaysFile());
    // The single frame is written with one colon between class and method, unlike the stack below,
    // which keeps the C++ form with two.
    EXPECT_NE(text.find("[Debug] one frame\n(anonymous namespace)::NamedCaller:WriteFile\n"), std::string::npos)
        << text;
    const size_t stack = text.find("[Error] whole stack\n");
    ASSERT_NE(stack, std::string::npos) << text;
    // Cuts off the earlier Debug record and the header, so the first line left is the top frame of
    // the Error record.
    const std::string frames = text.substr(stack + std::string("[Error] whole stack\n").size());
    EXPECT_NE(FirstLine(frames).find("NamedCaller::WriteFile"), std::string::npos) << frames;
    EXPECT_NE(frames.find("StackTextsStartAtTheCallerByName"), std::string::npos) << "and on to the test";
    EXPECT_EQ(frames.find("LoggerHelper::"), std::string::npos) << frames;
}

TEST_F(LoggerHelperTest, EngineLogTypesMapToFileLevels) {
    // Called for its effect: creating the helper subscribes it to the engine's log, without which
    // the messages below would not be copied.
    LoggerHelper::Instance();
    engine::Debug::LogAssertion("an assert");
    engine::Debug::LogException(runtime::InvalidOperationException("an exception"));
    engine::Debug::LogError("an error");
    engine::Debug::Log("a log");
    const std::string text = ReadFile(TodaysFile());
    EXPECT_NE(text.find("[Engine Debug] an assert"), std::string::npos);
    // Exceptions are copied with their type name in front. Assertions have no file level of their
    // own and share Debug with plain logs.
    EXPECT_NE(text.find("[Engine Exception] InvalidOperationException: an exception"), std::string::npos);
    EXPECT_NE(text.find("[Engine Error] an error"), std::string::npos);
    EXPECT_NE(text.find("[Engine Debug] a log"), std::string::npos);
}

[[gnu::noinline]] void LogAnEngineErrorFromANamedFunction(const char* text) {
    engine::Debug::LogError(text);
    std::atomic_signal_fence(std::memory_order_seq_cst);  // keeps the call from being the frame's last act
}

TEST_F(LoggerHelperTest, EngineErrorsOffTheMainThreadAreWrittenWithoutNamingTheirFrames) {
    LoggerHelper::Instance();
    // Joined before the main thread logs, so the worker's record comes first in the file and the
    // text between the two headers is the worker's stack alone.
    std::thread(LogAnEngineErrorFromANamedFunction, "from a worker").join();
    LogAnEngineErrorFromANamedFunction("from main");
    const std::string text = ReadFile(TodaysFile());
    const size_t worker = text.find("[Engine Error] from a worker\n");
    const size_t main = text.find("[Engine Error] from main\n");
    ASSERT_NE(worker, std::string::npos) << text;
    ASSERT_NE(main, std::string::npos) << text;
    const std::string workerStack = text.substr(worker, main - worker);
    // Off the main thread, frames stay as module offsets such as +0x followed by digits; the same
    // function is named when the main thread logs it.
    EXPECT_NE(workerStack.find("+0x"), std::string::npos) << workerStack;
    EXPECT_EQ(workerStack.find("LogAnEngineErrorFromANamedFunction"), std::string::npos) << workerStack;
    EXPECT_NE(text.find("LogAnEngineErrorFromANamedFunction", main), std::string::npos) << text;
}

TEST_F(LoggerHelperTest, ARunPastMidnightGoesOnInTheNextDaysFile) {
    auto* helper = LoggerHelper::Instance();
    const std::string firstDay = TodaysFile();
    helper->Info("before midnight");
    // Moves the clock by exactly one day while the same helper stays in use, so the change of file
    // has to happen when the next record is written.
    nowTicks += runtime::DateTime::TicksPerDay;
    const std::string secondDay = TodaysFile();
    ASSERT_NE(firstDay, secondDay);
    helper->Info("after midnight");
    EXPECT_NE(ReadFile(firstDay).find("before midnight"), std::string::npos);
    EXPECT_EQ(ReadFile(firstDay).find("after midnight"), std::string::npos);
    EXPECT_NE(ReadFile(secondDay).find("after midnight"), std::string::npos);
    EXPECT_EQ(helper->logWriter()->logFilePath(), secondDay);
}

TEST_F(LoggerHelperTest, WritesFromASecondThreadNeverInterleave) {
    constexpr int kRecords = 300;
    auto* helper = LoggerHelper::Instance();
    std::thread worker([&] {
        for (int i = 0; i < kRecords; ++i) {
            // The worker writes by both routes, directly and through the engine's log, while the
            // main thread writes Info records, so three streams compete for one file.
            helper->Except(std::runtime_error("encode failed " + std::to_string(i)), "worker");
            engine::Debug::Log("worker engine " + std::to_string(i));
        }
    });
    for (int i = 0; i < kRecords; ++i) helper->Info("main " + std::to_string(i));
    worker.join();
    const std::string text = ReadFile(TodaysFile());
    EXPECT_EQ(CountOf(text, "[Exception] worker | encode failed "), size_t(kRecords));
    EXPECT_EQ(CountOf(text, "[Engine Debug] worker engine "), size_t(kRecords));
    EXPECT_EQ(CountOf(text, "[Info] main "), size_t(kRecords));
    for (int i : {0, kRecords / 2, kRecords - 1}) {
        // The closing line break keeps a number from matching the start of a longer one, such as 0
        // followed by further digits, and shows that the line was not cut into.
        EXPECT_NE(text.find("[Info] main " + std::to_string(i) + "\n"), std::string::npos);
        EXPECT_NE(text.find("[Engine Debug] worker engine " + std::to_string(i) + "\n"), std::string::npos);
    }
    // Every record starts on its own line after an empty one.
    EXPECT_EQ(CountOf(text, "\n\n2024-03-0"), size_t(3 * kRecords - 1));
}

TEST_F(LoggerHelperTest, ClosedLogWritesNothingAtAll) {
    auto* helper = LoggerHelper::Instance();
    // The one flag stops the helper's own records, the raw Log call and the copies of engine
    // messages.
    helper->Is_OpenLog = false;
    helper->Debug("d");
    helper->Info("i");
    helper->Warning("w");
    helper->Error("e", true);
    helper->Except(std::runtime_error("x"));
    helper->Log("raw", LoggerHelper::LogLevel::Info);
    engine::Debug::LogError("engine");
    EXPECT_EQ(ReadFile(TodaysFile()), "");
}

TEST_F(LoggerHelperTest, ExceptWritesOutermostMessageAndInnermostException) {
    auto* helper = LoggerHelper::Instance();
    try {
        try {
            try {
                throw runtime::FormatException("root cause");
            } catch (...) {
                // throw_with_nested attaches the exception being handled at that moment, so each
                // layer has to be thrown from inside the catch block of the one below.
                std::throw_with_nested(std::runtime_error("middle"));
            }
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (const std::exception& e) {
        helper->Except(e, "serialising 257");
    }
    const std::string text = ReadFile(TodaysFile());
    EXPECT_NE(text.find("[Exception] serialising 257 | outer\nFormatException: root cause"), std::string::npos)
        << text;
    // Only the two ends of the chain are written: the outer message after the caller's text, and
    // the root cause with its type. Layers between them are left out.
    EXPECT_EQ(text.find("middle"), std::string::npos);
}

TEST_F(LoggerHelperTest, UnopenableLogFolderIsReportedOnceAndLoggingGoesOn) {
    std::filesystem::create_directories(Application::persistentDataPath());
    // A plain file named Logs prevents a folder of that name from being created. It must exist
    // before the helper is first asked for, because the log is opened then.
    std::ofstream(Application::persistentDataPath() + "/Logs") << "a file in the way";
    auto* helper = LoggerHelper::Instance();
    auto messages = engineLog.Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, LogType::Error);
    // The failed opening was reported when the helper was created; later records are dropped
    // without another report.
    EXPECT_NO_THROW(helper->Info("dropped"));
    EXPECT_NO_THROW(engine::Debug::Log("engine message"));
    EXPECT_EQ(engineLog.Take().size(), 1u);  // only the engine message itself
}

TEST_F(LoggerHelperTest, FailedWriteIsReportedWithoutWritingTheReportAgain) {
    auto* helper = LoggerHelper::Instance();
    // Discards whatever was logged while the helper was being created, so the count below covers
    // the failed write alone.
    engineLog.Take();
    // The two parts join to /dev/full, a Linux device that can be opened but fails writes with a
    // no-space error. The failure is thus met while writing, not while opening.
    helper->ReplaceWriterForTest(std::make_unique<LogWriter>("/dev/", "full"));
    helper->Info("lost record");
    auto messages = engineLog.Take();
    // The report goes to the engine's log, which the helper also copies to the file. Copying it
    // would fail and report again, so exactly one message shows that the loop is broken.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, LogType::Error);
    EXPECT_NE(messages[0].condition.find("writing the log file failed"), std::string::npos);
    // The writer stays open: the next record fails, and is reported, again.
    helper->Warning("lost too");
    EXPECT_EQ(engineLog.Take().size(), 1u);
    // A failure while copying an engine message is reported from inside the
    // engine's own subscriber call: it stays on the console.
    engine::Debug::Log("engine copy");
    EXPECT_EQ(engineLog.Take().size(), 1u);
}

TEST_F(LoggerHelperTest, SecretsNeverReachTheFile) {
    auto* helper = LoggerHelper::Instance();
    helper->Info("login user=bob password=hunter2&sign=abc123");
    // The second secret arrives through the engine's log, so masking has to cover copied messages
    // as well as the helper's own records.
    engine::Debug::Log(R"(sdk answer {"access_token":"tok-987","uid":42})");
    const std::string text = ReadFile(TodaysFile());
    EXPECT_NE(text.find("user=bob password=***&sign=***"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"access_token":"***","uid":42})"), std::string::npos) << text;
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_EQ(text.find("tok-987"), std::string::npos);
}

TEST(LogWriterMaskSecrets, MasksValuesAfterSecretNames) {
    // Keywords match regardless of case and may end a longer name, as in appKey or client_secret.
    // An unquoted value ends at a space or a delimiter, so "abc def" loses only abc, while a
    // quoted one runs to its closing quote and an escaped quote inside does not end it. Quotes and
    // delimiters are kept, which leaves JSON and query strings readable.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"password=hunter2", "password=***"},
        {"PWD = abc def", "PWD = *** def"},
        {"passwd: s3cr3t, next", "passwd: ***, next"},
        {"?appKey=k1&user=u&timestamp=5", "?appKey=***&user=u&timestamp=5"},
        {R"({"token": "a\"b", "name":"n"})", R"({"token": "***", "name":"n"})"},
        {R"("client_secret":12345})", R"("client_secret":***})"},
        {"signature='xyz' ok", "signature='***' ok"},
        {"session_key:abc;level:3", "session_key:***;level:3"},
        {R"("keys":{"key":"v"})", R"("keys":{"key":"***"})"},
        // Not secrets: the keyword does not end the word, or no value follows.
        {"keyboard=1 signal=2 tokens=3", "keyboard=1 signal=2 tokens=3"},
        {"the password is wrong", "the password is wrong"},
        {"password=", "password="},
        {"https://host/path", "https://host/path"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(LogWriter::MaskSecrets(input), expected) << input;
}

}  // namespace
