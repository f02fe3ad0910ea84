#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zt {

// The platform text class's number and truth readings, which the native side
// leans on for reply codes and configuration switches.
class TextValues {
public:
    // Leading blanks, an optional sign, then digits; no digits gives 0; saturates.
    static std::int64_t integerValue(std::string_view text);
    // After leading blanks and zeros (and a sign), a first Y, y, T, t or 1-9.
    static bool boolValue(std::string_view text);
    // Length in UTF-16 code units of a UTF-8 text.
    static std::size_t utf16Length(std::string_view text);
    static bool isValidUtf8(std::string_view text);
    static std::string lowercaseString(std::string_view text);
};

}  // namespace zt
