#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/SingletonBase.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/Box.h"

namespace zt {

class LogWriter;

// The file logger: records of its own and a copy of every engine log
// message, in a daily file under the persistent data folder. Safe from any
// thread; every record is on disk when the call returns.
class LoggerHelper : public SingletonBase<LoggerHelper> {
public:
    enum class LogLevel : int32_t { Debug = 1, Info = 2, Warning = 4, Error = 8, Exception = 16 };
    static const char* LevelName(LogLevel level);

    LoggerHelper();
    ~LoggerHelper();
    LoggerHelper(const LoggerHelper&) = delete;
    LoggerHelper& operator=(const LoggerHelper&) = delete;

    static LoggerHelper* Instance() { return GetInstance(); }

    // The stack text is one frame (the caller) for Debug, Info and Warning,
    // the whole stack for Error; taken only when asked for.
    void Debug(const runtime::Box& message, bool withStack = false);
    void Info(const runtime::Box& message, bool withStack = false);
    void Warning(const runtime::Box& message, bool withStack = false);
    void Error(const runtime::Box& message, bool withStack = false);
    // The outermost exception's message and the innermost nested exception's
    // rendering (std::throw_with_nested builds the chain).
    void Except(const std::exception& exception, std::optional<std::string_view> message = std::nullopt);
    void Log(const std::string& text, LogLevel level);
    // Subscribed to the engine's log on creation: runs on the logging thread.
    // Off the main thread the stack is written as modules and offsets, as
    // naming its frames could stall a socket or message thread for seconds.
    void ProcessExceptionReport(const std::string& condition, const engine::CapturedStack& stackTrace,
                                engine::LogType type);
    void UploadLogFile();
    void Release();

    static std::string GetStackInfo();
    static std::string GetStacksInfo();

    LogWriter* logWriter() const { return logWriter_.get(); }
    // Puts another writer in place; only while nothing else logs.
    void ReplaceWriterForTest(std::unique_ptr<LogWriter> writer);

    std::atomic<bool> Is_OpenLog{false};
    std::atomic<bool> Is_Upload{false};

private:
    void LogAtLevel(LogLevel level, const runtime::Box& message, std::string stack);

    std::unique_ptr<LogWriter> logWriter_;
};

// Writes the records of LoggerHelper into "<persistent>/Logs/log_<yyyy-MM-dd>.txt",
// one empty line between records, flushed one by one. The day is the
// device's local date at each write, so a run past midnight goes on in the
// next day's file. Secrets are masked before a record reaches the file.
class LogWriter {
public:
    static constexpr const char* LogFolderName = "Logs";
    static constexpr const char* LogFileNameFormat = "log_{0}.txt";
    static constexpr const char* LogDateFormat = "yyyy-MM-dd";

    LogWriter();
    // Another folder and file-name format ({0}: the date).
    LogWriter(std::string directory, std::string fileNameFormat);
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    void WriteLog(const std::string& text, LoggerHelper::LogLevel level);
    void Write(const std::string& text, LoggerHelper::LogLevel level);
    // Closes the file; later records are dropped. A failure to close is
    // raised after the lock is released.
    void Release();
    void UploadTodayLog() {}

    const std::string& logDirectory() const { return logDirectory_; }
    std::string logFilePath() const;

    // Values after password, passwd, pwd, token, secret, key, sign and
    // signature (also inside names like access_token or appKey), in the forms
    // key=value, key: value and "key":"value", become "***".
    static std::string MaskSecrets(std::string_view text);

    // True on a thread that is inside a write or reporting a write failure:
    // the engine's copy of such a report must not be written again.
    static bool InWrite();

private:
    // Caller holds the write lock.
    void OpenForToday(std::string& failure);
    void CloseFile(std::string& failure);

    static std::mutex& writeLock();

    std::string logDirectory_;
    std::string logFileNameFormat_;
    std::string logFilePath_;
    std::FILE* fileStream_ = nullptr;
    std::function<void(const std::string&, LoggerHelper::LogLevel)> writeAction_;
    int64_t fileDay_ = -1;
    bool released_ = false;
};

}  // namespace zt
