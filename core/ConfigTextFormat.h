#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

// Texts from the configuration or the text tables that are used as formats:
// only the runtime's composite formatter sees them, and a malformed text or a
// placeholder without its argument gives the text itself and a warning.
template <class... Args>
std::string FormatConfigText(std::string_view text, const Args&... args) {
    try {
        return runtime::Format(text, args...);
    } catch (const runtime::FormatException&) {
        engine::Debug::LogWarning("a configured format text does not fit its arguments: \"" + std::string(text) + "\"");
        return std::string(text);
    }
}

}  // namespace zt
