#pragma once

#include <cstdint>
#include <exception>

#include "platform/runtime/Box.h"

namespace zt {

// A one-byte level mask over the engine's log. The start value 32 lets every
// Logger::Log message through; any other mask passes them only with bit 2.
class Logger {
public:
    enum class LogLevel : uint8_t { Debug = 2, Warning = 4, Error = 8, Exception = 16 };
    static constexpr uint8_t AllLevels = 32;

    static uint8_t levelMask();
    static void SetLevelMask(uint8_t mask);

    static void Log(const runtime::Box& message);
    // 2 information, 4 warning, 8 error, 16 exception; other levels log nothing.
    // The exception level takes an exception or null: any other message is an
    // InvalidCastException for the caller.
    static void LogLevelFormat(LogLevel level, const runtime::Box& message);
    static void LogLevelFormat(LogLevel level, const std::exception& exception);
};

}  // namespace zt
