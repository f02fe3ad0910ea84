/*
 * Keeps a daily log file of the game's own messages and of what the engine reports through its log
 * callback. LoggerHelper turns level, message and stack into a time-stamped record and gives it to
 * LogWriter, which masks secret values, switches files when the day changes and appends under one
 * process-wide lock. A thread-local depth counter marks a thread that is inside the writer, so the
 * writer's own error reports do not come back as new records. Once the writer is released, further
 * records are dropped.
 */
#include "core/LoggerHelper.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/TypeInfo.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

namespace {

// Per thread, so reports from other threads are still recorded while this one writes. A counter
// rather than a flag, because ReportFailure opens a scope inside the one Write already holds.
thread_local int writeDepth = 0;

struct WriteScope {
    WriteScope() { ++writeDepth; }
    ~WriteScope() { --writeDepth; }
};

// A failure of the writer itself goes to the engine's error log; the copy of
// that report that comes back to LoggerHelper on this thread is dropped.
void ReportFailure(const std::string& failure) {
    // Callers let go of writeLock() before coming here, so the log subscribers that LogError may
    // run do not run under that lock.
    if (failure.empty()) return;
    WriteScope scope;
    engine::Debug::LogError(failure);
}

std::string Rendering(const std::exception& exception) {
    if (auto* typed = dynamic_cast<const runtime::Exception*>(&exception))
        return std::string(typed->TypeName()) + ": " + typed->Message();
    return engine::detail::SimpleName(engine::detail::Demangle(typeid(exception).name())) + ": " + exception.what();
}

// The frames of whoever called the logging operation, found by name so that
// inlining inside LoggerHelper cannot shift them.
std::vector<engine::StackFrame> CallerFrames() { return engine::Debug::StackFramesAbove({"zt::LoggerHelper::"}); }

// "ns::Class::Method(args) const" -> "ns::Class:Method". The argument list is
// the last balanced parenthesis (an earlier "(anonymous namespace)" belongs to
// the name); a return type in front and "[abi:...]" tags are dropped. A name
// without a class is kept as it is.
std::string ClassAndMethod(const std::string& function) {
    // Scans back from the last ')' to the '(' that balances it and cuts there, which also removes
    // a trailing " const": "ns::A::F(int) const" becomes "ns::A::F".
    std::string name = function;
    if (size_t close = name.rfind(')'); close != std::string::npos) {
        int depth = 0;
        for (size_t i = close + 1; i-- > 0;) {
            if (name[i] == ')') ++depth;
            if (name[i] == '(' && --depth == 0) {
                name.resize(i);
                break;
            }
        }
    }
    for (size_t tag = name.find("[abi:"); tag != std::string::npos; tag = name.find("[abi:"))
        name.erase(tag, name.find(']', tag) - tag + 1);
    // start moves past each space and split to each "::", both counted only outside <> and (). For
    // "std::vector<a::b> ns::A::F" start ends at 18 and split at 23, giving "ns::A:F".
    size_t start = 0;
    size_t split = std::string::npos;
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ' ') start = i + 1;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') split = i++;
    }
    // A split before start belongs to the return type, as in "std::string Run", so the bare
    // function name is returned.
    if (split == std::string::npos || split < start) return name.substr(start);
    return runtime::Format("{0}:{1}", name.substr(start, split - start), name.substr(split + 2));
}

// '-' and '.' count as name characters, so a key such as "x-api-key" is judged as one name.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

bool IsSecretName(std::string_view name) {
    static constexpr std::array<std::string_view, 8> keywords = {"password", "passwd", "pwd",  "token",
                                                                 "secret",   "key",    "sign", "signature"};
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view keyword : keywords) {
        for (size_t at = lower.find(keyword); at != std::string::npos; at = lower.find(keyword, at + 1)) {
            // The end of the word is tested on the original spelling, since lower-casing hides the
            // boundary in "keyId". The start is not tested, so "apikey" counts as well.
            // "signature" needs its own entry because "sign" is followed there by a lower-case
            // letter.
            const size_t end = at + keyword.size();
            // The keyword must end a word: "keyboard" and "signal" are not secrets.
            if (end == name.size() || !std::islower(static_cast<unsigned char>(name[end]))) return true;
        }
    }
    return false;
}

bool EndsBareValue(char c) {
    // strchr also matches the terminating zero, so a NUL character ends a value too.
    return std::isspace(static_cast<unsigned char>(c)) || std::strchr("&,;}]\"'<>", c) != nullptr;
}

}  // namespace

// ---- LoggerHelper -------------------------------------------------------------

const char* LoggerHelper::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "Debug";
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Exception: return "Exception";
    }
    return "Debug";
}

LoggerHelper::LoggerHelper() {
    Is_OpenLog = true;
    // The writer exists before the subscription, so the first engine report already finds it. The
    // delegate holds this, so the object must stay at its address until the destructor
    // unsubscribes.
    logWriter_ = std::make_unique<LogWriter>();
    engine::Application::logMessageReceivedThreaded += ZT_DELEGATE(this, &LoggerHelper::ProcessExceptionReport);
    Is_Upload = false;
    Is_OpenLog = true;
}

LoggerHelper::~LoggerHelper() {
    engine::Application::logMessageReceivedThreaded -= ZT_DELEGATE(this, &LoggerHelper::ProcessExceptionReport);
}

void LoggerHelper::LogAtLevel(LogLevel level, const runtime::Box& message, std::string stack) {
    Log(runtime::Format("[{0}] {1}\n{2}", LevelName(level), message, stack), level);
}

void LoggerHelper::Debug(const runtime::Box& message, bool withStack) {
    // Log checks the switch again; testing it here saves walking the stack and formatting while
    // logging is off.
    if (!Is_OpenLog) return;
    LogAtLevel(LogLevel::Debug, message, withStack ? GetStackInfo() : std::string());
}

void LoggerHelper::Info(const runtime::Box& message, bool withStack) {
    if (!Is_OpenLog) return;
    LogAtLevel(LogLevel::Info, message, withStack ? GetStackInfo() : std::string());
}

void LoggerHelper::Warning(const runtime::Box& message, bool withStack) {
    if (!Is_OpenLog) return;
    LogAtLevel(LogLevel::Warning, message, withStack ? GetStackInfo() : std::string());
}

void LoggerHelper::Error(const runtime::Box& message, bool withStack) {
    if (!Is_OpenLog) return;
    // Errors carry the whole caller stack, where the lower levels carry just the nearest class and
    // method.
    LogAtLevel(LogLevel::Error, message, withStack ? GetStacksInfo() : std::string());
}

void LoggerHelper::Except(const std::exception& exception, std::optional<std::string_view> message) {
    if (!Is_OpenLog) return;
    std::string innermost = Rendering(exception);
    // The chain's objects live as long as their exception_ptr is held.
    std::exception_ptr held;
    const std::exception* current = &exception;
    // Follows exceptions nested with std::throw_with_nested down to the innermost. Rethrowing is
    // the way to get a reference out of an exception_ptr. The walk stops at an empty pointer or at
    // something not derived from std::exception, keeping the last rendering.
    while (auto* nested = dynamic_cast<const std::nested_exception*>(current)) {
        std::exception_ptr inner = nested->nested_ptr();
        if (!inner) break;
        try {
            std::rethrow_exception(inner);
        } catch (const std::exception& next) {
            held = inner;
            current = &next;
            innermost = Rendering(next);
            continue;
        } catch (...) {
        }
        break;
    }
    // With message "cfg" and an outer exception "load failed" the first line is "[Exception] cfg |
    // load failed"; the innermost exception follows on the next line.
    std::string text = "[Exception] ";
    if (message) {
        text += *message;
        text += " | ";
    }
    text += exception.what();
    text += '\n';
    text += innermost;
    Log(text, LogLevel::Exception);
}

void LoggerHelper::Log(const std::string& text, LogLevel level) {
    if (!Is_OpenLog) return;
    std::string record = runtime::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.fff") + " " + text;
    if (logWriter_) logWriter_->WriteLog(record, level);
}

void LoggerHelper::ProcessExceptionReport(const std::string& condition, const engine::CapturedStack& stackTrace,
                                          engine::LogType type) {
    // InWrite() is true when this report was raised by the writer on this same thread; recording
    // it could fail again and loop.
    if (!Is_OpenLog || LogWriter::InWrite()) return;
    LogLevel level = LogLevel::Debug;
    switch (type) {
        case engine::LogType::Error: level = LogLevel::Error; break;
        case engine::LogType::Assert: level = LogLevel::Debug; break;
        case engine::LogType::Warning: level = LogLevel::Warning; break;
        case engine::LogType::Log: level = LogLevel::Debug; break;
        case engine::LogType::Exception: level = LogLevel::Exception; break;
    }
    const std::string stack = engine::Debug::OnMainThread() ? stackTrace.Text() : stackTrace.AddressText();
    Log(std::string("[Engine ").append(LevelName(level)).append("] ").append(condition).append("\n").append(stack), level);
}

void LoggerHelper::UploadLogFile() {
    if (Is_Upload && logWriter_) logWriter_->UploadTodayLog();
}

void LoggerHelper::Release() {
    // The writer object is kept, so later Log calls still reach it and are dropped there. A failed
    // close comes out of here as a runtime::Exception.
    if (logWriter_) logWriter_->Release();
}

std::string LoggerHelper::GetStackInfo() {
    const auto frames = CallerFrames();
    return frames.empty() ? std::string() : ClassAndMethod(frames.front().function);
}

std::string LoggerHelper::GetStacksInfo() { return engine::Debug::StackTrace(CallerFrames()); }

void LoggerHelper::ReplaceWriterForTest(std::unique_ptr<LogWriter> writer) { logWriter_ = std::move(writer); }

// ---- LogWriter ----------------------------------------------------------------

std::mutex& LogWriter::writeLock() {
    // Shared by every LogWriter. It is not recursive, so OpenForToday and CloseFile expect the
    // caller to hold it and do not lock it themselves.
    static std::mutex lock;
    return lock;
}

bool LogWriter::InWrite() { return writeDepth > 0; }

LogWriter::LogWriter()
    : LogWriter(engine::Application::persistentDataPath() + "/" + LogFolderName + "/", LogFileNameFormat) {}

LogWriter::LogWriter(std::string directory, std::string fileNameFormat)
    : logDirectory_(std::move(directory)), logFileNameFormat_(std::move(fileNameFormat)) {
    // The lambda captures this, so a writer must not be copied or moved after construction.
    writeAction_ = [this](const std::string& text, LoggerHelper::LogLevel level) { Write(text, level); };
    std::string failure;
    {
        std::lock_guard lock(writeLock());
        OpenForToday(failure);
    }
    ReportFailure(failure);
}

LogWriter::~LogWriter() {
    std::lock_guard lock(writeLock());
    std::string ignored;
    CloseFile(ignored);
}

std::string LogWriter::logFilePath() const {
    std::lock_guard lock(writeLock());
    return logFilePath_;
}

void LogWriter::OpenForToday(std::string& failure) {
    const runtime::DateTime now = runtime::DateTime::Now();
    // Ticks divided by ticks per day give a whole day number. It is set before the file is opened,
    // so after a failed open Write does not try again until the day changes.
    fileDay_ = now.Ticks() / runtime::DateTime::TicksPerDay;
    try {
        std::error_code error;
        std::filesystem::create_directories(logDirectory_, error);
        // An error is accepted as long as the folder is there.
        if (error && !std::filesystem::is_directory(logDirectory_)) {
            failure = "LogWriter: cannot create the log folder " + logDirectory_ + ": " + error.message();
            return;
        }
        logFilePath_ = logDirectory_ + runtime::Format(logFileNameFormat_, now.ToString(LogDateFormat));
        // Append mode lets a restart on the same day continue the existing file.
        fileStream_ = std::fopen(logFilePath_.c_str(), "ab");
        if (!fileStream_) {
            failure = "LogWriter: cannot open the log file " + logFilePath_ + ": " + std::strerror(errno);
            return;
        }
        std::setvbuf(fileStream_, nullptr, _IOFBF, 1024);
    } catch (const std::exception& e) {
        failure = std::string("LogWriter: cannot open the log file: ") + e.what();
    }
}

void LogWriter::CloseFile(std::string& failure) {
    if (!fileStream_) return;
    if (std::fclose(fileStream_) != 0) failure = std::string("LogWriter: closing the log file failed: ") + std::strerror(errno);
    // Cleared even if fclose failed, because the stream may not be used after that call.
    fileStream_ = nullptr;
}

void LogWriter::WriteLog(const std::string& text, LoggerHelper::LogLevel level) {
    if (writeAction_) writeAction_(text, level);
}

void LogWriter::Write(const std::string& text, LoggerHelper::LogLevel /*level*/) {
    // Declared before the lock and alive until after ReportFailure, so it covers the whole
    // operation, early return included.
    WriteScope scope;
    std::string failure;
    {
        std::lock_guard lock(writeLock());
        if (released_) return;
        const int64_t today = runtime::DateTime::Now().Ticks() / runtime::DateTime::TicksPerDay;
        // The first record after midnight closes the old file and opens the new one. Any
        // difference counts, so a clock set back also switches files.
        if (today != fileDay_) {
            CloseFile(failure);
            OpenForToday(failure);
        }
        if (fileStream_) {
            const std::string record = std::string("\n").append(MaskSecrets(text)).append("\n");
            const bool written = std::fwrite(record.data(), 1, record.size(), fileStream_) == record.size();
            // fflush stands first in the condition so that it runs even after a short write; each
            // record leaves the stdio buffer before Write returns.
            if (std::fflush(fileStream_) != 0 || !written) {
                failure = std::string("LogWriter: writing the log file failed: ") + std::strerror(errno);
                // The record is lost; the next one tries again.
                std::clearerr(fileStream_);
            }
        }
    }
    ReportFailure(failure);
}

void LogWriter::Release() {
    std::string failure;
    {
        std::lock_guard lock(writeLock());
        // Set under the lock together with the close, so that a later Write cannot reopen a file
        // on a day change. A second Release finds no stream and does nothing.
        released_ = true;
        CloseFile(failure);
    }
    if (!failure.empty()) throw runtime::Exception(failure);
}

// Copies the text in one pass and replaces the values of secret names: "token=abc&id=7" becomes
// "token=***&id=7". i is the next character not yet handled, and each branch moves it forward.
std::string LogWriter::MaskSecrets(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        if (!IsNameChar(text[i]) || (i > 0 && IsNameChar(text[i - 1]))) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < n && IsNameChar(text[end])) ++end;
        const std::string_view name = text.substr(i, end - i);
        if (!IsSecretName(name)) {
            out += name;
            i = end;
            continue;
        }
        size_t k = end;
        // Skips the closing quote of a quoted key, so "pwd": "x" in JSON is recognised as well as
        // pwd=x.
        if (k < n && (text[k] == '"' || text[k] == '\'')) ++k;
        while (k < n && text[k] == ' ') ++k;
        // Without '=' or ':' the word is ordinary prose, so "token expired" stays as it is.
        if (k >= n || (text[k] != '=' && text[k] != ':')) {
            out += name;
            i = end;
            continue;
        }
        ++k;
        while (k < n && text[k] == ' ') ++k;
        const size_t valueStart = k;
        if (k < n && (text[k] == '"' || text[k] == '\'')) {
            const char quote = text[k];
            // A backslash skips two characters, so an escaped quote does not end the value. That
            // step can pass n, hence the tests below; a value with no closing quote is masked to
            // the end of the text.
            size_t close = k + 1;
            while (close < n && text[close] != quote) close += text[close] == '\\' ? 2 : 1;
            out += text.substr(i, valueStart + 1 - i);
            out += "***";
            if (close < n) out += quote;
            i = close < n ? close + 1 : n;
            continue;
        }
        // A nested object or list: its own keys are looked at as the scan goes on.
        if (k < n && (text[k] == '{' || text[k] == '[')) {
            out += text.substr(i, k - i);
            i = k;
            continue;
        }
        while (k < n && !EndsBareValue(text[k])) ++k;
        out += text.substr(i, valueStart - i);
        // An empty value gets no stars: "token=&id=7" is copied unchanged.
        if (k > valueStart) out += "***";
        i = k;
    }
    return out;
}

}  // namespace zt
