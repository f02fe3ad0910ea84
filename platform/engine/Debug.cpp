#include "platform/engine/Debug.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <execinfo.h>
#include <mutex>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/TypeInfo.h"
#include "platform/runtime/Exceptions.h"

namespace engine {

namespace {

// Static initialisation runs on the thread that runs main.
const std::thread::id mainThread = std::this_thread::get_id();

struct QueuedMessage {
    std::string condition;
    std::string stackTrace;
    LogType type;
};

struct LogState {
    std::mutex sinkMutex;
    std::mutex queueMutex;
    std::deque<QueuedMessage> queue;
    LogType consoleLevel = LogType::Log;
    bool consoleEnabled = true;
};

LogState& State() {
    static LogState state;
    return state;
}

// A subscriber that logs would otherwise call itself again; nested messages
// go to the console only.
thread_local int handlerDepth = 0;

int Severity(LogType type) {
    switch (type) {
        case LogType::Log: return 0;
        case LogType::Warning: return 1;
        case LogType::Assert: return 2;
        case LogType::Error: return 2;
        case LogType::Exception: return 3;
    }
    return 0;
}

void WriteConsole(LogType type, std::string_view message, const std::string& stackTrace) {
    auto& state = State();
    if (!state.consoleEnabled || Severity(type) < Severity(state.consoleLevel)) return;
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    int millis = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec, millis);
    std::lock_guard lock(state.sinkMutex);
    std::fprintf(stderr, "%s [%s] %.*s\n", stamp, LogTypeName(type), static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
}

void Invoke(const LogEvent& event, const std::string& condition, const std::string& stackTrace, LogType type) {
    const LogCallback callback = event.Snapshot();
    if (callback.IsEmpty()) return;
    ++handlerDepth;
    try {
        callback(condition, stackTrace, type);
    } catch (const std::exception& e) {
        WriteConsole(LogType::Error, std::string("log subscriber failed: ") + e.what(), {});
    } catch (...) {
        WriteConsole(LogType::Error, "log subscriber failed", {});
    }
    --handlerDepth;
}

void Emit(LogType type, std::string_view message) {
    std::string condition(message);
    std::string stackTrace = Severity(type) >= 2 ? Debug::StackTrace(3) : std::string();
    WriteConsole(type, condition, stackTrace);
    if (handlerDepth > 0) return;
    Invoke(Application::logMessageReceivedThreaded, condition, stackTrace, type);
    if (std::this_thread::get_id() == mainThread) {
        Invoke(Application::logMessageReceived, condition, stackTrace, type);
    } else {
        auto& state = State();
        std::lock_guard lock(state.queueMutex);
        // Bounded: a thread that floods the log cannot grow memory without end.
        if (state.queue.size() >= 10000) state.queue.pop_front();
        state.queue.push_back({std::move(condition), std::move(stackTrace), type});
    }
}

std::string ExceptionText(const std::exception& exception) {
    std::string name;
    if (auto* typed = dynamic_cast<const runtime::Exception*>(&exception))
        name = typed->TypeName();
    else
        name = detail::SimpleName(detail::Demangle(typeid(exception).name()));
    return name + ": " + exception.what();
}

}  // namespace

LogEvent& LogEvent::operator+=(const LogCallback& handler) {
    std::lock_guard lock(mutex_);
    handlers_ += handler;
    return *this;
}

LogEvent& LogEvent::operator-=(const LogCallback& handler) {
    std::lock_guard lock(mutex_);
    handlers_ -= handler;
    return *this;
}

LogEvent& LogEvent::operator=(const LogCallback& handlers) {
    std::lock_guard lock(mutex_);
    handlers_ = handlers;
    return *this;
}

LogCallback LogEvent::Snapshot() const {
    std::lock_guard lock(mutex_);
    return handlers_;
}

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Debug::Log(std::string_view message) { Emit(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Emit(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Emit(LogType::Error, message); }
void Debug::LogAssertion(std::string_view message) { Emit(LogType::Assert, message); }
void Debug::LogFormat(LogType type, std::string_view message) { Emit(type, message); }
void Debug::LogException(const std::exception& exception) { Emit(LogType::Exception, ExceptionText(exception)); }

void Debug::LogException(std::exception_ptr exception) {
    if (!exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e);
    } catch (...) {
        Emit(LogType::Exception, "unknown exception");
    }
}

void Debug::SetConsoleLevel(LogType least) { State().consoleLevel = least; }
LogType Debug::consoleLevel() { return State().consoleLevel; }
void Debug::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

bool Debug::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::string Debug::StackTrace(int skipFrames) {
    void* frames[48];
    int count = backtrace(frames, 48);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    for (int i = skipFrames; i < count && symbols; ++i) {
        std::string line = symbols[i];
        // "binary(mangled+0x1f) [0x...]" -> demangle the name part when there is one
        auto open = line.find('(');
        auto plus = line.find('+', open);
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            std::string mangled = line.substr(open + 1, plus - open - 1);
            line = detail::Demangle(mangled.c_str());
        }
        text += line;
        text += '\n';
    }
    std::free(symbols);
    return text;
}

namespace detail {

void DeliverQueuedLogMessages() {
    auto& state = State();
    std::deque<QueuedMessage> pending;
    {
        std::lock_guard lock(state.queueMutex);
        pending.swap(state.queue);
    }
    for (auto& m : pending) Invoke(Application::logMessageReceived, m.condition, m.stackTrace, m.type);
}

void ResetLog() {
    auto& state = State();
    {
        std::lock_guard lock(state.queueMutex);
        state.queue.clear();
    }
    Application::logMessageReceived.Clear();
    Application::logMessageReceivedThreaded.Clear();
}

}  // namespace detail

}  // namespace engine
