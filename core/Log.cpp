#include "core/Log.h"

#include <mutex>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

namespace {

struct LogState {
    std::atomic<bool> enableEngineLog{true};
    std::mutex callbackMutex;
    Log::LogCallBack callbacks;
};

LogState& State() {
    static LogState state;
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] {
            auto& s = State();
            s.enableEngineLog = true;
            std::lock_guard lock(s.callbackMutex);
            s.callbacks = nullptr;
        });
        return true;
    }();
    (void)registered;
    return state;
}

// How the runtime renders an exception with its trace; C++ exceptions carry
// no trace, so the rendering is the type and the message.
std::string ExceptionRendering(const std::exception& exception) {
    if (auto* typed = dynamic_cast<const runtime::Exception*>(&exception))
        return std::string(typed->TypeName()) + ": " + typed->Message();
    return engine::detail::SimpleName(engine::detail::Demangle(typeid(exception).name())) + ": " + exception.what();
}

// The stack of whoever called the logging front-end: the frames of Log::log
// and of the overload are left out by name, so an overload inlined into its
// caller does not cost the caller's own frame.
std::string CallerStack() { return engine::Debug::StackTrace(engine::Debug::StackFramesAbove({"zt::Log::"})); }

}  // namespace

bool Log::enableEngineLog() { return State().enableEngineLog.load(); }
void Log::SetEnableEngineLog(bool enabled) { State().enableEngineLog = enabled; }

void Log::add_logCallBackEvent(const LogCallBack& callback) {
    auto& state = State();
    std::lock_guard lock(state.callbackMutex);
    state.callbacks += callback;
}

void Log::remove_logCallBackEvent(const LogCallBack& callback) {
    auto& state = State();
    std::lock_guard lock(state.callbackMutex);
    state.callbacks -= callback;
}

void Log::log(const engine::Object* /*context*/, LogType type, const runtime::Box& tag, const LogMessage& message) {
    auto& state = State();
    const runtime::DateTime time = runtime::DateTime::Now();
    const int32_t frameCount = engine::Time::frameCount();

    const std::exception* exception = message.exception();
    const std::string text = exception ? std::string(exception->what()) : runtime::Format("{0}", message.value());

    if (state.enableEngineLog) {
        if (type == LogType::Exception) {
            if (exception) engine::Debug::LogException(*exception);
        } else if (type == LogType::Debug || type == LogType::Warning || type == LogType::Error) {
            std::string line = runtime::Format("[{0:HH:mm:ss.fff}][{1}][{2}] {3}", time, frameCount, tag, text);
            if (type == LogType::Debug)
                engine::Debug::Log(line);
            else if (type == LogType::Warning)
                engine::Debug::LogWarning(line);
            else
                engine::Debug::LogError(line);
        }
    }

    LogCallBack callbacks;
    {
        std::lock_guard lock(state.callbackMutex);
        callbacks = state.callbacks;
    }
    if (callbacks.IsEmpty()) return;
    // Only subscribers read the stack text, and naming the frames is not free.
    const std::string stackTrace = exception ? ExceptionRendering(*exception) : CallerStack();
    try {
        callbacks(time, frameCount, type, tag, text, stackTrace);
    } catch (...) {
        // A failing subscriber must not break the caller's log call.
    }
}

}  // namespace zt
