#pragma once

#include <string>
#include <string_view>

namespace runtime {

// The game's strings are UTF-16 in its rules; ours are UTF-8. Wherever a length, an
// index or a substring position follows those rules, it is
// counted in UTF-16 code units through these helpers. Invalid UTF-8 bytes
// read as U+FFFD (one unit per maximal invalid sequence).
class Utf16 {
public:
    static int Length(std::string_view text);

    // By UTF-16 positions; out of range throws ArgumentOutOfRangeException.
    // A cut through a surrogate pair leaves U+FFFD in its place.
    static std::string Substring(std::string_view text, int start);
    static std::string Substring(std::string_view text, int start, int length);

    // Ordinal search; the result is a UTF-16 index, or -1. An empty value is
    // found at `start`. A start beyond the length throws.
    static int IndexOf(std::string_view text, std::string_view value, int start = 0);
    static int IndexOf(std::string_view text, char16_t unit, int start = 0);

    static std::u16string ToUtf16(std::string_view text);
    // Unpaired surrogates become U+FFFD.
    static std::string ToUtf8(std::u16string_view text);

    static bool IsAscii(std::string_view text) noexcept;
};

}  // namespace runtime
