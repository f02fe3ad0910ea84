/*
 * Turns text into a 32-bit integer with Parse and back into text with Write. ConvertBase checks
 * both bases before it reads the text, and leaves the result empty on failure. Outside base 10 a
 * value travels as its bit pattern, so ffffffff in base 16 becomes -1 in base 10, and -1 becomes
 * ffffffff again.
 */
#include "core/TypeChangeHelper.h"

#include <cstdint>
#include <optional>

namespace zt {

namespace {

bool IsSupported(int base) { return base == 2 || base == 8 || base == 10 || base == 16; }

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    // Above every supported base, so the caller's one range test also rejects characters that are
    // no digit.
    return 99;
}

// The whole text must be the number: no white space, a sign only in base 10,
// an optional 0x in base 16.
std::optional<std::int32_t> Parse(std::string_view text, int base) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') {
            if (base != 10) return std::nullopt;
            negative = true;
        }
        ++i;
    }
    if (base == 16 && i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) i += 2;
    std::size_t digitsStart = i;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        int digit = DigitValue(text[i]);
        if (digit >= base) return std::nullopt;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        // Checked after each digit, so the next multiplication stays far inside 64 bits and cannot
        // wrap.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    if (i == digitsStart) return std::nullopt;
    if (base == 10) {
        // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
        if (negative ? value > 0x80000000ull : value > 0x7FFFFFFFull) return std::nullopt;
        std::int64_t signedValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
        return static_cast<std::int32_t>(signedValue);
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::string Write(std::int32_t value, int base) {
    if (base == 10) return std::to_string(value);
    auto bits = static_cast<std::uint32_t>(value);
    // The loop below would write no digit for 0.
    if (bits == 0) return "0";
    std::string digits;
    while (bits != 0) {
        digits.insert(digits.begin(), "0123456789abcdef"[bits % static_cast<unsigned>(base)]);
        bits /= static_cast<unsigned>(base);
    }
    return digits;
}

}  // namespace

int TypeChangeHelper::ConvertBase(std::string_view text, int fromBase, int toBase, std::string& result) {
    // Cleared before text is read, so text must not view result's own buffer.
    result.clear();
    if (!IsSupported(fromBase) || !IsSupported(toBase)) return UnsupportedBase;
    auto value = Parse(text, fromBase);
    if (!value) return NotConvertible;
    std::string written = Write(*value, toBase);
    // 5 is written as 101 and becomes 00000101; results of one or two digits stay as they are.
    if (toBase == 2 && written.size() >= 3 && written.size() <= 7) written.insert(0, 8 - written.size(), '0');
    result = std::move(written);
    return Success;
}

}  // namespace zt
