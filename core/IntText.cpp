#include "core/IntText.h"

#include <charconv>
#include <string>

#include "platform/engine/Debug.h"

namespace zt {

std::optional<int> ParseIntText(std::string_view text) {
    // from_chars reads a '-' of its own but no '+', so after a '+' nothing
    // may be left for it to take as a second sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int IntText(std::string_view text, std::string_view what) {
    if (text.empty()) return 0;
    if (auto value = ParseIntText(text)) return *value;
    engine::Debug::LogError(std::string(what) + ": \"" + std::string(text) + "\" is not a number");
    return 0;
}

}  // namespace zt
