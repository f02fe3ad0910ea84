/*
 * Sends stream failures to the engine log as text or, when the caller asks for it, hands the
 * exception itself to LoggerHelper.
 */
#include "net/secondary/MemStreamFamily.h"

#include "core/LoggerHelper.h"
#include "platform/engine/Debug.h"

namespace zt::secondary {

void LogStreamError(const std::string& text) { engine::Debug::LogError(text); }

void LogStreamException(const std::exception& exception, bool toFileLogger) {
    if (toFileLogger)
        LoggerHelper::Instance()->Except(exception);
    else
        engine::Debug::LogError(exception.what());
}

}  // namespace zt::secondary
