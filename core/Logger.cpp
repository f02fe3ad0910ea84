/*
 * Sends boxed messages and exceptions to the engine's debug log by level. Logger::Log tests a
 * process-wide atomic mask and passes on to LogLevelFormat, which renders the text and leaves the
 * choice of engine call to Emit; direct calls to LogLevelFormat bypass the mask. A reset hook puts
 * the mask back to AllLevels.
 */
#include "core/Logger.h"

#include <atomic>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

namespace {

std::atomic<uint8_t>& Mask() {
    static std::atomic<uint8_t> mask{Logger::AllLevels};
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] { Mask() = Logger::AllLevels; });
        return true;
    }();
    (void)registered;
    return mask;
}

void Emit(Logger::LogLevel level, const std::string& text) {
    switch (level) {
        case Logger::LogLevel::Debug: engine::Debug::Log(text); break;
        case Logger::LogLevel::Warning: engine::Debug::LogWarning(text); break;
        case Logger::LogLevel::Error: engine::Debug::LogError(text); break;
        default: break;
    }
}

}  // namespace

uint8_t Logger::levelMask() { return Mask().load(); }
void Logger::SetLevelMask(uint8_t mask) { Mask() = mask; }

void Logger::Log(const runtime::Box& message) {
    const uint8_t mask = levelMask();
    // AllLevels is compared as a whole value, not tested as a bit: 32 passes and 34 passes through
    // bit 2, but 36 (32 + 4) drops the message.
    if ((mask & static_cast<uint8_t>(LogLevel::Debug)) != 0 || mask == AllLevels)
        LogLevelFormat(LogLevel::Debug, message);
}

void Logger::LogLevelFormat(LogLevel level, const runtime::Box& message) {
    if (level == LogLevel::Exception) {
        // Null is handed on as "no exception", which the engine ignores.
        if (!message.IsNull()) throw runtime::InvalidCastException();
        return;
    }
    Emit(level, runtime::Format("{0}", message));
}

void Logger::LogLevelFormat(LogLevel level, const std::exception& exception) {
    if (level == LogLevel::Exception) {
        engine::Debug::LogException(exception);
        return;
    }
    Emit(level, exception.what());
}

}  // namespace zt
