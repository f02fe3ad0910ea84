/*
 * Builds a log message from whatever the call site has at hand and hands it to one sink. The short
 * static overloads differ in severity, in whether a context object or a tag comes first, and in
 * whether the text is formatted; they end in Log::log, which does the writing. On that path a
 * LogMessage carries either a boxed value or a pointer to an exception. The sink checks an atomic
 * switch for the engine's log, then copies the subscriber list under a lock and calls the copy
 * with the lock released.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/runtime/Box.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/StringFormat.h"

namespace engine {
// The forward declaration is enough for passing pointers. A call site that passes a pointer to a
// derived class needs that class's full definition, or NotContext sees no conversion to
// engine::Object* and the pointer is taken for a tag.
class Object;
}

namespace zt {

// What a Log call is given as its message: any value, or an exception. An
// exception is only referred to, so a LogMessage must not outlive the call
// it was made for (it is built at the call site and used inside it).
class LogMessage {
public:
    LogMessage() = default;
    // Implicit, so a caught exception can be handed to w or err as the message; Log::log then uses
    // what() as the text.
    LogMessage(const std::exception& exception) : exception_(&exception) {}
    // Without the first condition a std::runtime_error would match T&& exactly and beat the
    // conversion to const std::exception&, so it would be treated as a value. The second keeps
    // this template from taking over copies of a non-const LogMessage.
    template <class T>
        requires(!std::is_base_of_v<std::exception, std::remove_cvref_t<T>>) &&
                (!std::is_same_v<std::remove_cvref_t<T>, LogMessage>) && std::is_constructible_v<runtime::Box, T&&>
    LogMessage(T&& value) : value_(std::forward<T>(value)) {}

    const std::exception* exception() const { return exception_; }
    const runtime::Box& value() const { return value_; }

private:
    runtime::Box value_;
    const std::exception* exception_ = nullptr;
};

// A tag argument must not be an engine object (or null): that is the context form.
template <class T>
concept NotContext = !std::is_convertible_v<T, const engine::Object*>;

// The game's own front-end over the engine's log: every message is stamped
// with the local time and the frame count, goes to the engine's log while
// enableEngineLog is on, and reaches every subscriber with a stack text.
//   Log::errf("no spawn point for {0}", id);
class Log {
public:
    // Debug, Warning and Error become a formatted line in the engine's log. Exception is written
    // there only if the message holds an exception; a plain value passed with it reaches the
    // subscribers alone.
    enum class LogType : int32_t { Debug = 0, Warning = 1, Error = 2, Exception = 3 };

    // time, frame count, type, tag (may be null), message text, stack text
    using LogCallBack = runtime::Delegate<void(const runtime::DateTime& time, int32_t frameCount, LogType type,
                                               const runtime::Box& tag, const std::string& message,
                                               const std::string& stackTrace)>;

    // The tag Log::e gives its messages.
    static constexpr std::string_view ExceptionTag = "Exception";

    static bool enableEngineLog();
    // Gates the engine's log alone: subscribers are still called while it is off. The engine's
    // static-state reset turns it back on and clears the subscribers.
    static void SetEnableEngineLog(bool enabled);

    // Safe from any thread.
    static void add_logCallBackEvent(const LogCallBack& callback);
    // Log::log calls a copy of the list taken earlier, so a callback can still run on another
    // thread after its removal here.
    static void remove_logCallBackEvent(const LogCallBack& callback);

    // The context is accepted but not read. A message 5 with tag Net at frame 120 gives an engine
    // line like [12:03:04.005][120][Net] 5. A callback may log or unsubscribe without a deadlock,
    // and what it throws is swallowed.
    static void log(const engine::Object* context, LogType type, const runtime::Box& tag, const LogMessage& message);

    // Debug.
    static void d(const engine::Object* context, const runtime::Box& tag, const LogMessage& message) {
        log(context, LogType::Debug, tag, message);
    }
    static void d(const engine::Object* context, const LogMessage& message) { log(context, LogType::Debug, {}, message); }
    // The constraint matters because a pointer to a derived object would bind to Tag&& exactly and
    // win over the conversion to const engine::Object*. A literal nullptr is convertible too, so
    // it selects the context form.
    template <class Tag>
        requires NotContext<Tag>
    static void d(Tag&& tag, const LogMessage& message) {
        log(nullptr, LogType::Debug, runtime::Box(std::forward<Tag>(tag)), message);
    }
    static void d(const LogMessage& message) { log(nullptr, LogType::Debug, {}, message); }
    static void dt(const engine::Object* context, const runtime::Box& tag, const LogMessage& message) {
        log(context, LogType::Debug, tag, message);
    }
    static void dt(const runtime::Box& tag, const LogMessage& message) { log(nullptr, LogType::Debug, tag, message); }
    template <class... Args>
    static void dtf(const engine::Object* context, const runtime::Box& tag, std::string_view format,
                    const Args&... args) {
        // The text is formatted before log is entered, so its cost is paid even with the engine's
        // log off and no subscribers.
        log(context, LogType::Debug, tag, runtime::Format(format, args...));
    }
    template <class Tag, class... Args>
        requires NotContext<Tag>
    static void dtf(Tag&& tag, std::string_view format, const Args&... args) {
        log(nullptr, LogType::Debug, runtime::Box(std::forward<Tag>(tag)), runtime::Format(format, args...));
    }
    template <class... Args>
    static void df(const engine::Object* context, std::string_view format, const Args&... args) {
        log(context, LogType::Debug, {}, runtime::Format(format, args...));
    }
    template <class... Args>
    static void df(std::string_view format, const Args&... args) {
        log(nullptr, LogType::Debug, {}, runtime::Format(format, args...));
    }

    // Warning.
    static void w(const engine::Object* context, const runtime::Box& tag, const LogMessage& message) {
        log(context, LogType::Warning, tag, message);
    }
    static void w(const engine::Object* context, const LogMessage& message) {
        log(context, LogType::Warning, {}, message);
    }
    template <class Tag>
        requires NotContext<Tag>
    static void w(Tag&& tag, const LogMessage& message) {
        log(nullptr, LogType::Warning, runtime::Box(std::forward<Tag>(tag)), message);
    }
    static void w(const LogMessage& message) { log(nullptr, LogType::Warning, {}, message); }
    static void wt(const engine::Object* context, const runtime::Box& tag, const LogMessage& message) {
        log(context, LogType::Warning, tag, message);
    }
    static void wt(const runtime::Box& tag, const LogMessage& message) { log(nullptr, LogType::Warning, tag, message); }
    template <class... Args>
    static void wtf(const engine::Object* context, const runtime::Box& tag, std::string_view format,
                    const Args&... args) {
        log(context, LogType::Warning, tag, runtime::Format(format, args...));
    }
    template <class Tag, class... Args>
        requires NotContext<Tag>
    static void wtf(Tag&& tag, std::string_view format, const Args&... args) {
        // With the format "lost {0}" and the argument 3, the message text is "lost 3".
        log(nullptr, LogType::Warning, runtime::Box(std::forward<Tag>(tag)), runtime::Format(format, args...));
    }
    template <class... Args>
    static void wf(const engine::Object* context, std::string_view format, const Args&... args) {
        log(context, LogType::Warning, {}, runtime::Format(format, args...));
    }
    template <class... Args>
    static void wf(std::string_view format, const Args&... args) {
        log(nullptr, LogType::Warning, {}, runtime::Format(format, args...));
    }

    // Error.
    static void err(const engine::Object* context, const runtime::Box& tag, const LogMessage& message) {
        log(context, LogType::Error, tag, message);
    }
    static void err(const engine::Object* context, const LogMessage& message) {
        log(context, LogType::Error, {}, message);
    }
    template <class Tag>
        requires NotContext<Tag>
    static void err(Tag&& tag, const LogMessage& message) {
        log(nullptr, LogType::Error, runtime::Box(std::forward<Tag>(tag)), message);
    }
    static void err(const LogMessage& message) { log(nullptr, LogType::Error, {}, message); }
    static void errt(const engine::Object* context, const runtime::Box& tag, const LogMessage& message) {
        log(context, LogType::Error, tag, message);
    }
    static void errt(const runtime::Box& tag, const LogMessage& message) { log(nullptr, LogType::Error, tag, message); }
    template <class... Args>
    static void errtf(const engine::Object* context, const runtime::Box& tag, std::string_view format,
                      const Args&... args) {
        log(context, LogType::Error, tag, runtime::Format(format, args...));
    }
    template <class Tag, class... Args>
        requires NotContext<Tag>
    static void errtf(Tag&& tag, std::string_view format, const Args&... args) {
        log(nullptr, LogType::Error, runtime::Box(std::forward<Tag>(tag)), runtime::Format(format, args...));
    }
    template <class... Args>
    static void errf(const engine::Object* context, std::string_view format, const Args&... args) {
        log(context, LogType::Error, {}, runtime::Format(format, args...));
    }
    template <class... Args>
    static void errf(std::string_view format, const Args&... args) {
        log(nullptr, LogType::Error, {}, runtime::Format(format, args...));
    }

    // Exception: goes to the engine's exception log, not as a formatted line.
    static void e(const engine::Object* context, const std::exception& exception) {
        // The tag reaches the subscribers but not the engine, whose LogException gets just the
        // exception. Subscribers also receive the exception's type and message where other
        // messages carry the caller's stack.
        log(context, LogType::Exception, runtime::Box(ExceptionTag), exception);
    }
    static void e(const std::exception& exception) {
        log(nullptr, LogType::Exception, runtime::Box(ExceptionTag), exception);
    }

};

}  // namespace zt
