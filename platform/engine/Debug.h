#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Delegate.h"

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

// One frame of a call stack, named from the program's symbol and line tables.
struct StackFrame {
    std::string function;  // demangled; empty when no symbol covers the address
    std::string file;      // empty without line information
    int line = 0;
    std::string module;    // the binary or library, for frames without a name
    std::uintptr_t offset = 0;

    // "function (at file:line)", "function", or "module+0xoffset".
    std::string ToString() const;
};

// A call stack taken as return addresses and named only when its text is
// first read: naming walks symbol and line tables, which must not stall the
// thread that logs (a socket or message thread may log an error).
class CapturedStack {
public:
    CapturedStack() = default;  // no stack: the text is empty

    // The current stack with everything up to and including the innermost run
    // of frames whose names begin with one of `callee` left out (see
    // Debug::StackFramesAbove).
    [[gnu::noinline]] static CapturedStack Capture(std::initializer_list<std::string_view> callee);

    bool empty() const { return !state_; }
    // One frame per line, named on the first call (from any thread; later
    // calls and copies share the text).
    const std::string& Text() const;
    operator const std::string&() const { return Text(); }
    // Each frame as its module and offset, without reading any symbol table:
    // what a thread that must not wait can write down.
    std::string AddressText() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// The engine's log. Safe to call from any thread. Every message goes to the
// console sink (standard error, filtered by the minimum level) and to the
// message-received events of Application.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);
    static void LogAssertion(std::string_view message);
    static void LogFormat(LogType type, std::string_view message);

    // Messages below this severity do not reach the console (the events still get them).
    static void SetConsoleLevel(LogType least);
    static LogType consoleLevel();
    static void SetConsoleEnabled(bool enabled);

    static bool isDebugBuild();
    // Whether the caller runs on the thread that runs main (the frame loop).
    static bool OnMainThread();

    // The current call stack, innermost frame first; `skipFrames` leaves out
    // that many of the innermost (1: this function's own frame).
    static std::vector<StackFrame> StackFrames(int skipFrames = 1);
    // The frames of whoever called into the code whose function names begin
    // with one of `callee`: everything up to and including the innermost run
    // of such frames is left out (the capture helpers and the callee itself),
    // so the caller's frame comes first however much of the callee was inlined.
    static std::vector<StackFrame> StackFramesAbove(std::initializer_list<std::string_view> callee);
    // The current call stack as text, one frame per line.
    static std::string StackTrace(int skipFrames = 1);
    static std::string StackTrace(const std::vector<StackFrame>& frames);
};

// Subscribers of the engine's log, as the engine exposes them on its application
// object. A handler may take the stack as text (`const std::string&`), which
// names it on the spot, or as the captured stack, to read it only if needed.
using LogCallback = runtime::Delegate<void(const std::string& condition, const CapturedStack& stackTrace, LogType type)>;

// A log event that may be subscribed to on one thread while another logs.
// Calls run concurrently and unlocked: a handler may block for a while (a
// test holds a socket thread inside one) without holding up other threads'
// logging. Once a removal (`-=`, `=`, `Clear`) returns, no call reaches the
// removed handlers, so their owner may be destroyed: later calls skip them,
// and the removal waits for the calls running them at that moment, and for
// nothing else. A removal made from inside a call of a log handler, on any
// event, does not wait (it could be waiting for itself); its handlers are
// skipped by later calls, but the calls already running them finish.
class LogEvent {
public:
    LogEvent();
    ~LogEvent();
    LogEvent(const LogEvent&) = delete;
    LogEvent& operator=(const LogEvent&) = delete;

    LogEvent& operator+=(const LogCallback& handler);
    LogEvent& operator-=(const LogCallback& handler);
    LogEvent& operator=(const LogCallback& handlers);
    void Clear() { *this = LogCallback(); }

    // Calls the handlers subscribed when the call begins, in order, skipping
    // each that has been removed before its turn. An exception from a handler
    // ends the call and reaches the caller.
    void Invoke(const std::string& condition, const CapturedStack& stackTrace, LogType type) const;

private:
    struct Entry;
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    // One entry per entry of the delegate.
    static EntryList EntriesOf(const LogCallback& handlers);

    // Marks `removed` as gone and waits until none of them is running, unless
    // the caller is inside a call of a log handler.
    void AwaitRemoved(std::unique_lock<std::mutex>& lock, const EntryList& removed);

    mutable std::mutex mutex_;
    // Signalled when a removed handler's last running call returns.
    mutable std::condition_variable idle_;
    // Copied on write, so a call walks its list without the lock.
    std::shared_ptr<const EntryList> entries_;
};

namespace detail {
void DeliverQueuedLogMessages();
void ResetLog();
// Drops the symbol and line tables read so far, so the next stack text is named from scratch.
void ResetSymbolizer();
// Whether frames in the module holding `code` carry source lines (a module
// whose debug data is past the line-table budget names functions only).
bool NamesSourceLinesAt(const void* code);
}  // namespace detail

}  // namespace engine
