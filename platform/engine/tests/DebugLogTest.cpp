/*
 * Checks how log messages reach subscribers and what their stack traces contain. The threaded
 * event runs on the thread that logs, while the plain event runs on the main thread: at once for
 * its own messages, at the next frame for those of other threads. Stacks are captured when logging
 * and turned into names when their text is read.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "testing/FrameStepper.h"

namespace {

using engine::Application;
using engine::Debug;
using engine::LogType;

TEST(DebugLog, OtherThreadsReachMainThreadSubscribersAtTheNextFrame) {
    std::vector<std::string> onMain;
    // Atomic because the handler adds to it from the worker as well as from the main thread.
    std::atomic<int> threaded{0};
    Application::logMessageReceived += [&](const std::string& m, const std::string&, LogType) {
        onMain.push_back(m);
    };
    Application::logMessageReceivedThreaded += [&](const std::string&, const engine::CapturedStack&, LogType) { ++threaded; };
    Debug::SetConsoleEnabled(false);
    std::thread worker([] {
        for (int i = 0; i < 100; ++i) Debug::LogWarning("from worker");
    });
    worker.join();
    Debug::Log("from main");
    // The 100 warnings logged earlier are still queued, so the later main thread message arrives
    // first; the step then brings the total to 101.
    EXPECT_EQ(onMain, std::vector<std::string>{"from main"});
    EXPECT_EQ(threaded.load(), 101);
    zt::testing::FrameStepper().Step();
    EXPECT_EQ(onMain.size(), 101u);
    Debug::SetConsoleEnabled(true);
}

// An error logged from inside the handler does not call that handler again, so logging there
// cannot loop without end.
TEST(DebugLog, SubscriberThatLogsDoesNotRecurse) {
    int calls = 0;
    Application::logMessageReceived += [&](const std::string&, const std::string&, LogType) {
        ++calls;
        Debug::LogError("writing the log failed");
    };
    Debug::Log("hello");
    EXPECT_EQ(calls, 1);
}

// Volatile, so the compiler must keep the writes that follow the logging calls below.
volatile int afterTheCall = 0;

// Out of line, and not ending in the call, so its frame stays on the stack.
[[gnu::noinline]] void ReportAnErrorFromANamedFunction() {
    Debug::LogError("bad");
    afterTheCall = afterTheCall + 1;
}

TEST(DebugLog, ErrorsCarryTheStackOfTheirCaller) {
    std::string trace;
    Application::logMessageReceived += [&](const std::string&, const std::string& stack, LogType type) {
        if (type == LogType::Error) trace = stack;
    };
    ReportAnErrorFromANamedFunction();
    // The top line must already name the caller, with the logger's own frames left out.
    EXPECT_NE(trace.substr(0, trace.find('\n')).find("ReportAnErrorFromANamedFunction"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("engine::Debug::"), std::string::npos) << trace;
}

[[gnu::noinline]] void ReportAnErrorFromAWorker() {
    Debug::LogError("bad on a worker");
    afterTheCall = afterTheCall + 1;
}

TEST(DebugLog, AStackLoggedOnAnotherThreadIsNamedWhenItsTextIsRead) {
    std::vector<engine::CapturedStack> taken;
    std::string onMain;
    Application::logMessageReceivedThreaded += [&](const std::string&, const engine::CapturedStack& stack, LogType type) {
        if (type == LogType::Error) taken.push_back(stack);
    };
    Application::logMessageReceived += [&](const std::string&, const std::string& stack, LogType type) {
        if (type == LogType::Error) onMain = stack;
    };
    Debug::SetConsoleEnabled(false);
    // The threaded handler has run on the worker by the time join returns, so the vector can be
    // read here without a lock.
    std::thread(ReportAnErrorFromAWorker).join();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_TRUE(onMain.empty());
    // Written down by a thread that must not wait: modules and offsets only.
    const std::string addresses = taken[0].AddressText();
    EXPECT_NE(addresses.find("+0x"), std::string::npos) << addresses;
    EXPECT_EQ(addresses.find("ReportAnErrorFromAWorker"), std::string::npos) << addresses;

    zt::testing::FrameStepper().Step();
    Debug::SetConsoleEnabled(true);
    EXPECT_NE(onMain.substr(0, onMain.find('\n')).find("ReportAnErrorFromAWorker"), std::string::npos) << onMain;
    EXPECT_EQ(onMain.find("engine::"), std::string::npos) << onMain;
    // Every copy shares the one naming.
    EXPECT_EQ(&taken[0].Text(), &engine::CapturedStack(taken[0]).Text());
    EXPECT_EQ(taken[0].Text(), onMain);
    EXPECT_EQ(engine::CapturedStack().Text(), "");
}

// The argument skips a frame, so that the first line names this function.
[[gnu::noinline]] std::string TraceFromANamedFunction() { return Debug::StackTrace(1); }

TEST(DebugLog, StackTraceNamesFunctionsAndTheirSource) {
    const std::string trace = TraceFromANamedFunction();
    const std::string first = trace.substr(0, trace.find('\n'));
    EXPECT_NE(first.find("TraceFromANamedFunction"), std::string::npos) << trace;
#ifndef NDEBUG  // debug builds carry line tables, read while the program's are within budget
    // Source lines may be unavailable even in a debug build, so the check asks first and expects
    // the file name exactly when they are.
    const bool lines = engine::detail::NamesSourceLinesAt(reinterpret_cast<const void*>(&TraceFromANamedFunction));
    EXPECT_EQ(first.find("DebugLogTest.cpp:") != std::string::npos, lines) << trace;
#endif
    // The test macro builds the name of its class from the test name, so that name shows up in the
    // caller's frame.
    EXPECT_NE(trace.find("StackTraceNamesFunctionsAndTheirSource"), std::string::npos) << trace;
}

}  // namespace
