#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zt::iOS {

// Standard Base64 (with '+', '/' and '=' padding).
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Strict: only the alphabet with correct padding. Lenient: skips every
    // character outside the alphabet (line breaks, blanks), as the platform's
    // "ignore unknown characters" option does, and accepts missing padding.
    static std::optional<std::string> Decode(std::string_view text, bool lenient = false);
};

}  // namespace zt::iOS
