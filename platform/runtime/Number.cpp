/*
 * Turns text into integers, floating-point values and booleans without regard to the locale. Two
 * templates do the numeric work and answer with a status: one accumulates integer digits itself,
 * the other checks the grammar of a floating-point text and leaves the conversion to
 * std::from_chars. The public TryParse methods reduce the status to a bool, while the numeric
 * Parse methods hand the same templates to a helper that turns the status into an exception. The
 * functions share no state.
 */
#include "platform/runtime/Number.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <type_traits>

#include "platform/runtime/Exceptions.h"

namespace runtime {

namespace {

enum class ParseStatus { Ok, BadFormat, Overflow };

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns a view into the caller's characters, not a copy. Text of nothing but white space becomes
// an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// Folds ASCII letters only; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Writes result only when it returns Ok, so a failed TryParse leaves the caller's variable as it
// was.
template <class T>
ParseStatus ParseInteger(std::string_view text, T& result) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return ParseStatus::BadFormat;
    // The whole text must be digits before an overflow counts, so "9999999999x"
    // is a format fault like any other stray character.
    bool overflow = false;
    std::uint64_t magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) return ParseStatus::BadFormat;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, because unsigned arithmetic would wrap silently. With digit 6
        // the bound is 1844674407370955160, so 18446744073709551616 is caught at its last digit,
        // while 18446744073709551615 still passes.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            overflow = true;
        } else {
            magnitude = magnitude * 10 + digit;
        }
    }
    if (overflow) return ParseStatus::Overflow;
    if constexpr (std::is_signed_v<T>) {
        // The negative side reaches one further: for 32 bits the limit is 2147483647, or
        // 2147483648 after a minus.
        const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
        if (magnitude > limit) return ParseStatus::Overflow;
        // Negating in unsigned arithmetic lets the minimum through: 2147483648 has no positive
        // form in 32 bits, so negating it as a T would not work.
        result = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
    } else {
        // "-0" is zero; any other negative value overflows.
        if (negative && magnitude != 0) return ParseStatus::Overflow;
        if (magnitude > std::numeric_limits<T>::max()) return ParseStatus::Overflow;
        result = static_cast<T>(magnitude);
    }
    return ParseStatus::Ok;
}

// Checks the text by hand while copying it into normal, since from_chars on its own would accept a
// valid prefix and other spellings. As with integers, result is written only on Ok.
template <class T>
ParseStatus ParseFloating(std::string_view text, T& result) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "NaN")) {
        result = std::numeric_limits<T>::quiet_NaN();
        return ParseStatus::Ok;
    }
    if (EqualsIgnoreCase(text, "Infinity") || EqualsIgnoreCase(text, "+Infinity")) {
        result = std::numeric_limits<T>::infinity();
        return ParseStatus::Ok;
    }
    if (EqualsIgnoreCase(text, "-Infinity")) {
        result = -std::numeric_limits<T>::infinity();
        return ParseStatus::Ok;
    }

    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Decimal exponent of the leading significant digit, to tell an overflow
    // from an underflow when the parse is out of range.
    long long magnitude = 0;
    // Leading zeros do not count towards magnitude: "123" gives 3, "007" gives 1 and "0.05" gives
    // -1.
    bool seenNonZero = false;
    std::size_t mantissaDigits = 0;
    // from_chars accepts a leading minus but no leading plus, so a plus is dropped here.
    std::string normal = negative ? "-" : "";
    while (pos < text.size() && IsDigit(text[pos])) {
        if (text[pos] != '0') seenNonZero = true;
        if (seenNonZero) ++magnitude;
        normal += text[pos++];
        ++mantissaDigits;
    }
    if (pos < text.size() && text[pos] == '.') {
        normal += text[pos++];
        while (pos < text.size() && IsDigit(text[pos])) {
            if (!seenNonZero) {
                if (text[pos] != '0') {
                    seenNonZero = true;
                } else {
                    --magnitude;
                }
            }
            normal += text[pos++];
            ++mantissaDigits;
        }
    }
    // Digits on either side of the point are enough, so ".5" and "5." pass while "." and a lone
    // sign fail.
    if (mantissaDigits == 0) return ParseStatus::BadFormat;
    long long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        normal += text[pos++];
        bool exponentNegative = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            exponentNegative = text[pos] == '-';
            normal += text[pos++];
        }
        // Without this test from_chars would read "1e" as 1 and stop before the letter.
        if (pos == text.size() || !IsDigit(text[pos])) return ParseStatus::BadFormat;
        while (pos < text.size() && IsDigit(text[pos])) {
            // Growth stops once the value reaches 1000000000, so an endless exponent cannot
            // overflow the counter; it is then far out of range anyway.
            if (exponent < 1000000000) exponent = exponent * 10 + (text[pos] - '0');
            normal += text[pos++];
        }
        if (exponentNegative) exponent = -exponent;
    }
    if (pos != text.size()) return ParseStatus::BadFormat;

    T value{};
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (error == std::errc::result_out_of_range) {
        // "1e400" gives 1 + 400, an overflow; "1e-400" gives 1 - 400, an underflow that becomes
        // zero and keeps its sign.
        if (seenNonZero && magnitude + exponent > 0) return ParseStatus::Overflow;
        value = negative ? -T{0} : T{0};
    } else if (error != std::errc{} || end != normal.data() + normal.size()) {
        return ParseStatus::BadFormat;
    }
    if (std::isinf(value)) return ParseStatus::Overflow;
    result = value;
    return ParseStatus::Ok;
}

// Maps the status to an exception for the numeric types. typeName brings its own article, as in
// "an Int32", and the messages quote the text untrimmed. The Overflow case leaves the switch to
// reach the final throw.
template <class T, class Parser>
T ParseOrThrow(std::string_view text, Parser parser, const char* typeName) {
    T result{};
    switch (parser(text, result)) {
        case ParseStatus::Ok:
            return result;
        case ParseStatus::BadFormat:
            throw FormatException("Input string \"" + std::string(text) + "\" was not in a correct format for " +
                                  typeName + ".");
        case ParseStatus::Overflow:
            break;
    }
    throw OverflowException("Value \"" + std::string(text) + "\" was either too large or too small for " +
                            typeName + ".");
}

}  // namespace

// The type of result selects the template instance, and with it the range that is checked.
bool Int32::TryParse(std::string_view text, std::int32_t& result) {
    return ParseInteger(text, result) == ParseStatus::Ok;
}
std::int32_t Int32::Parse(std::string_view text) {
    return ParseOrThrow<std::int32_t>(text, ParseInteger<std::int32_t>, "an Int32");
}

bool Int64::TryParse(std::string_view text, std::int64_t& result) {
    return ParseInteger(text, result) == ParseStatus::Ok;
}
std::int64_t Int64::Parse(std::string_view text) {
    return ParseOrThrow<std::int64_t>(text, ParseInteger<std::int64_t>, "an Int64");
}

bool UInt32::TryParse(std::string_view text, std::uint32_t& result) {
    return ParseInteger(text, result) == ParseStatus::Ok;
}
std::uint32_t UInt32::Parse(std::string_view text) {
    return ParseOrThrow<std::uint32_t>(text, ParseInteger<std::uint32_t>, "a UInt32");
}

bool UInt64::TryParse(std::string_view text, std::uint64_t& result) {
    return ParseInteger(text, result) == ParseStatus::Ok;
}
std::uint64_t UInt64::Parse(std::string_view text) {
    return ParseOrThrow<std::uint64_t>(text, ParseInteger<std::uint64_t>, "a UInt64");
}

bool Single::TryParse(std::string_view text, float& result) {
    return ParseFloating(text, result) == ParseStatus::Ok;
}
float Single::Parse(std::string_view text) {
    return ParseOrThrow<float>(text, ParseFloating<float>, "a Single");
}

bool Double::TryParse(std::string_view text, double& result) {
    return ParseFloating(text, result) == ParseStatus::Ok;
}
double Double::Parse(std::string_view text) {
    return ParseOrThrow<double>(text, ParseFloating<double>, "a Double");
}

// Accepts only the two words; "1" or "yes" returns false and leaves result alone.
bool Boolean::TryParse(std::string_view text, bool& result) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "True")) {
        result = true;
        return true;
    }
    if (EqualsIgnoreCase(text, "False")) {
        result = false;
        return true;
    }
    return false;
}

// There is no range to exceed, so FormatException is the one fault reported here.
bool Boolean::Parse(std::string_view text) {
    bool result = false;
    if (!TryParse(text, result)) {
        throw FormatException("String \"" + std::string(text) + "\" was not recognized as a valid Boolean.");
    }
    return result;
}

}  // namespace runtime
