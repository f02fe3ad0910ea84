/*
 * Builds text from a composite format such as "{0,8:F2}" and a list of arguments. The scanner
 * copies literal text, parses an item's index, alignment and format, has the argument formatted by
 * its kind, and pads the result. Most numeric formats first turn the value into a decimal digit
 * string with a scale, round that, and then write it either by a standard letter or by a custom
 * picture. Boxed values are tried against known types and sent back through the same dispatch.
 * Faults in a format are thrown as FormatException, and no state outlives a call.
 */
#include "platform/runtime/StringFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Utf16.h"

namespace runtime {

namespace detail {

namespace {

// Index and alignment limits of a format item in the managed runtime.
constexpr int kMaxIndex = 1000000;
// Both limits are exclusive: 999999 is the largest index or alignment accepted.
constexpr int kMaxAlignment = 1000000;
constexpr int kMaxPrecision = 99;
// Significant digits a value carries before any format rounds it: floats
// show 7, doubles 15, exactly as the managed formatter truncates them.
constexpr int kSinglePrecision = 7;
constexpr int kDoublePrecision = 15;
// Nine digits for a float and seventeen for a double are enough to restore the exact value when
// parsed back.
constexpr int kSingleRoundTripPrecision = 9;
constexpr int kDoubleRoundTripPrecision = 17;

// Being noreturn, it can end a switch case without a break or a return after it.
[[noreturn]] void Fail(std::string message) {
    throw FormatException(std::move(message));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char ToUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A decimal value as 0.d1d2d3... x 10^scale, digits without leading or
// trailing zeros (none at all for zero). All formats work on this form, so
// rounding happens on decimal digits, half away from zero.
struct Number {
    bool negative = false;
    // Position of the decimal point relative to the first digit: 1234.5 is "12345" with scale 4,
    // 0.05 is "5" with scale -1.
    int scale = 0;
    std::string digits;
    int precision = 0;  // what "G" shows when it is given no precision
};

// The scale counts from the left, so dropping zeros at the right keeps the value: 1200 becomes
// "12" with scale 4. Zero ends up with no digits, scale 0 and no sign, and the rest of the code
// tests for zero by empty digits.
void StripTrailingZeros(Number& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) {
        number.scale = 0;
        number.negative = false;
    }
}

// Keeps `pos` digits, rounding the first dropped one half away from zero. A
// result of zero loses its sign: "-0.00" is never printed.
void RoundNumber(Number& number, int pos) {
    std::string& digits = number.digits;
    const int size = static_cast<int>(digits.size());
    // i becomes the smaller of pos and size. A negative pos, as for 0.0009 with two decimals
    // (scale -3, pos -1), leaves i at 0 and the number turns into zero.
    int i = 0;
    while (i < pos && i < size) ++i;
    // Looks at the first dropped digit alone. On rounding up, trailing nines are dropped, since
    // they would become zeros.
    if (i == pos && i < size && digits[static_cast<std::size_t>(i)] >= '5') {
        while (i > 0 && digits[static_cast<std::size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            ++digits[static_cast<std::size_t>(i - 1)];
        } else {
            // No digit is left to raise, so the carry makes a new leading 1. 9.99 kept to two
            // digits goes from scale 1 to "1" with scale 2, which is 10; 0.005 kept to two
            // decimals has pos 0 and becomes 0.01.
            ++number.scale;
            digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && digits[static_cast<std::size_t>(i - 1)] == '0') --i;
    }
    digits.resize(static_cast<std::size_t>(i));
    if (i == 0) {
        number.scale = 0;
        number.negative = false;
    }
}

// Takes sign and magnitude apart so that the smallest signed value needs no special case. A
// precision of 20 covers the longest 64-bit value, so "G" has no reason to round.
Number IntegerNumber(bool negative, std::uint64_t magnitude) {
    Number number;
    number.precision = 20;
    if (magnitude == 0) return number;
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    number.negative = negative;
    StripTrailingZeros(number);
    return number;
}

// The value correctly rounded to `precision` significant digits.
Number FloatingNumber(double value, int precision) {
    Number number;
    number.precision = precision;
    // Negative zero compares equal to 0 as well, and so is shown without a sign.
    if (value == 0) return number;
    // Large enough for the precisions used here: 17 digits, a point and an exponent take well
    // under 64 characters.
    char buffer[64];
    // Scientific form has one digit before the point, hence precision - 1 decimals. 1234.5 at 7
    // digits is written "1.234500e+03".
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value), std::chars_format::scientific, precision - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    number.digits.push_back(text[0]);
    // Skips the point at index 1. With a precision of 1 there is no point and nothing more to
    // append.
    if (e > 2) number.digits.append(text.substr(2, e - 2));
    std::string_view exponentText = text.substr(e + 1);
    // from_chars does not accept a leading plus.
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Moving from d.ddd to 0.dddd raises the exponent by one: 1234.5 has exponent 3 and scale 4.
    number.scale = exponent + 1;
    number.negative = value < 0;
    StripTrailingZeros(number);
    return number;
}

// Pads the exponent with zeros to minDigits, not counting the sign: 3 with three digits and
// positiveSign gives "E+003". A minus is written whatever positiveSign says.
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

void AppendGrouped(std::string& out, const std::string& integerDigits) {
    const std::size_t size = integerDigits.size();
    for (std::size_t i = 0; i < size; ++i) {
        // Counts the digits still to come, so groups line up from the right: "1234567" gets commas
        // with 6 and 3 digits left, giving "1,234,567".
        if (i > 0 && (size - i) % 3 == 0) out += ',';
        out += integerDigits[i];
    }
}

// Expects a number already rounded to the wanted decimals; digits beyond them are simply not
// written. The sign is the caller's task.
void AppendFixed(std::string& out, const Number& number, int decimals, bool grouping) {
    const std::string& digits = number.digits;
    std::size_t next = 0;
    // Supplies zeros once the stored digits run out, which restores the trailing zeros stripped
    // earlier: 1200 is held as "12".
    auto take = [&]() { return next < digits.size() ? digits[next++] : '0'; };
    int digPos = number.scale;
    if (digPos > 0) {
        std::string integer;
        for (int i = 0; i < digPos; ++i) integer += take();
        if (grouping) {
            AppendGrouped(out, integer);
        } else {
            out += integer;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // Zeros between the point and the first digit. 0.005 has scale -2, so three decimals give
        // two zeros and then the 5; the minimum keeps zeros within the decimals asked for.
        if (digPos < 0) {
            const int zeros = std::min(-digPos, decimals);
            out.append(static_cast<std::size_t>(zeros), '0');
            decimals -= zeros;
        }
        while (decimals-- > 0) out += take();
    }
}

// digitsShown includes the digit before the point: 1234.5 rounded to 3 digits gives "1.23E+003".
void AppendScientific(std::string& out, const Number& number, int digitsShown, char expChar) {
    const std::string& digits = number.digits;
    std::size_t next = 0;
    auto take = [&]() { return next < digits.size() ? digits[next++] : '0'; };
    out += take();
    if (digitsShown != 1) out += '.';
    while (--digitsShown > 0) out += take();
    // The exponent belongs to d.ddd form, hence scale - 1. Zero has scale 0 and would otherwise
    // show an exponent of -1.
    AppendExponent(out, digits.empty() ? 0 : number.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const Number& number, int maxDigits, char expChar) {
    const std::string& digits = number.digits;
    std::size_t next = 0;
    int digPos = number.scale;
    bool scientific = false;
    // Chooses scientific form when the integer part needs more than maxDigits digits or the value
    // is very small: 0.0001 has scale -3 and stays fixed, 0.00001 has scale -4 and becomes
    // "1E-05".
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    if (digPos > 0) {
        // In scientific form digPos was set to 1, so one digit goes out here and the others follow
        // the point. In fixed form this writes the integer part, filled up with zeros.
        do {
            out += next < digits.size() ? digits[next++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // After the loop above digPos is 0, so a point appears only if digits remain. A negative
    // digPos means a small fraction: 0.05 has scale -1 and gets one zero before the 5.
    if (next < digits.size() || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        while (next < digits.size()) out += digits[next++];
    }
    if (scientific) AppendExponent(out, number.scale - 1, expChar, 2, true);
}

// The standard formats F, N, E, G and P; D, X and R are handled by the
// callers because they depend on the value's type.
std::string NumberToString(Number number, char format, int precision) {
    std::string out;
    switch (format) {
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (precision < 0) precision = 2;
            // Rounding counts from the first significant digit, so the scale is added: 1234.567
            // with two decimals keeps 4 + 2 digits. The sign must be written afterwards, because
            // rounding may clear it: -0.001 prints as "0.00".
            RoundNumber(number, number.scale + precision);
            if (number.negative) out += '-';
            AppendFixed(out, number, precision, format == 'N' || format == 'n');
            break;
        }
        case 'E':
        case 'e': {
            if (precision < 0) precision = 6;
            // The precision of "E" counts decimals; the digit before the point adds one.
            ++precision;
            RoundNumber(number, precision);
            if (number.negative) out += '-';
            AppendScientific(out, number, precision, format);
            break;
        }
        case 'G':
        case 'g': {
            // "G0" is treated like "G" with no precision.
            if (precision < 1) precision = number.precision;
            RoundNumber(number, precision);
            if (number.negative) out += '-';
            AppendGeneral(out, number, precision, format == 'G' ? 'E' : 'e');
            break;
        }
        case 'P':
        case 'p': {
            if (precision < 0) precision = 2;
            // Raising the scale by 2 multiplies by 100 without touching digits: 0.1234 becomes
            // 12.34. Zero is left out because a scale of 2 would print two integer zeros.
            if (!number.digits.empty()) number.scale += 2;
            RoundNumber(number, number.scale + precision);
            if (number.negative) out += '-';
            AppendFixed(out, number, precision, true);
            out += " %";
            break;
        }
        default:
            Fail(std::string("Format specifier '") + format + "' is not supported.");
    }
    return out;
}

// Start of section 0, 1 (negative) or 2 (zero) of a ';'-separated custom
// format; a missing or empty section falls back to the first.
std::size_t FindSection(std::string_view format, int section) {
    // The scan below steps over quoted text and escaped characters, so a ';' inside them does not
    // end a section.
    if (section == 0) return 0;
    std::size_t src = 0;
    while (true) {
        if (src >= format.size()) return 0;
        const char ch = format[src++];
        switch (ch) {
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != ch) {
                }
                break;
            case '\\':
                if (src < format.size()) ++src;
                break;
            case ';':
                // This break leaves only the switch; the scan goes on to the next separator.
                if (--section != 0) break;
                if (src < format.size() && format[src] != ';') return src;
                return 0;
            default:
                break;
        }
    }
}

// Custom numeric formats ("0.00", "#,##0", "0.0%", "0.00E+00", sections),
// following the managed formatter's placeholder rules step by step.
std::string NumberToStringFormat(Number number, std::string_view format) {
    const std::size_t length = format.size();
    // Zero is tested first, by its empty digits; only then does the sign choose between the first
    // two sections.
    std::size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0;
    int lastDigit = 0;
    int thousandPos = -1;
    int thousandCount = 0;
    int scaleAdjust = 0;
    bool scientific = false;
    bool thousandSeps = false;

    // The first pass measures the section and rounds. A second is needed only when rounding gives
    // zero and the zero section is a different one; the digits are empty by then, so that pass
    // ends the loop.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        std::size_t src = section;
        while (src < length) {
            const char ch = format[src++];
            if (ch == ';') break;
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // firstDigit is the count of placeholders before the first '0', and lastDigit
                    // the count up to and including the last. Between them, missing digits are
                    // written as zeros.
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma matters only after a placeholder and before the point. "#,##0"
                    // leaves it at position 1 of 4, which means grouping; "0,," leaves two at the
                    // end, which means scaling by a million.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            // A comma at a new position shows that the earlier one stood between
                            // placeholders, so it was a group separator.
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (src < length && format[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < length) ++src;
                    break;
                case 'E':
                case 'e':
                    // An 'E' counts as an exponent only when a zero follows, directly or after a
                    // sign; otherwise it is plain text.
                    if ((src < length && format[src] == '0') ||
                        (src + 1 < length && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
                        // Steps over the sign or first zero and then the remaining zeros, which
                        // must not be counted as digit placeholders.
                        while (++src < length && format[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    break;
            }
        }

        // Without a point in the picture, it is taken to stand after the last placeholder.
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas right before the decimal point divide by 1000 each.
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!number.digits.empty()) {
            number.scale += scaleAdjust;
            // Scientific form keeps as many significant digits as there are placeholders.
            // Otherwise the digits kept are those of the integer part plus the decimals: 3.14159
            // in "0.00" gives 1 + 3 - 1 = 3, so "314".
            const int pos = scientific ? digitCount : number.scale + digitCount - decimalPos;
            RoundNumber(number, pos);
            // With "0.00;-0.00;zero" the value -0.001 starts in the second section, rounds to
            // nothing, and is then shown by the third.
            if (number.digits.empty()) {
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            number.scale = 0;
        }
        break;
    }

    // Turns both marks into positions relative to the point, positive to its left and negative to
    // its right. "#,##0.00" has marks 3 and 6 with the point at 4, giving 1 and -2.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0;
    int adjust = 0;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the place of the next digit, with units at 1. adjust compares integer digits
        // with placeholders: 1234 in "0" gives 3 surplus digits, 5 in "000" gives -2, two places
        // to fill or leave blank.
        digPos = number.scale > decimalPos ? number.scale : decimalPos;
        adjust = number.scale - decimalPos;
    }

    // Where group separators go, counted in integer digits from the point.
    std::vector<int> separatorPositions;
    int separatorIndex = -1;
    if (thousandSeps) {
        // Counts the integer digits that will really be shown, either from the value or forced by
        // '0' placeholders, so that no comma is planned ahead of the first one.
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int groupTotal = 3; numDigits > groupTotal; groupTotal += 3) {
            separatorPositions.push_back(groupTotal);
            ++separatorIndex;
        }
    }
    const std::string& digits = number.digits;
    std::size_t next = 0;
    // To be called right after a digit is written and before digPos is lowered. For 1234 the
    // separator position is 3, and writing the 1 at digPos 4 makes it due. Positions are used up
    // from the highest to the lowest, so a call that returns true also moves on to the next.
    auto separatorDue = [&]() {
        if (thousandSeps && digPos > 1 && separatorIndex >= 0 &&
            digPos == separatorPositions[static_cast<std::size_t>(separatorIndex)] + 1) {
            --separatorIndex;
            return true;
        }
        return false;
    };

    std::string out;
    // A section of its own for negative values brings its own sign: -5 in "0;(0)" gives "(5)".
    // When that section is missing, section is 0 and the minus is added.
    if (number.negative && section == 0) out += '-';
    bool decimalWritten = false;
    std::size_t src = section;
    while (src < length) {
        const char ch = format[src++];
        if (ch == ';') break;
        // The point is included for pictures such as ".00", where 12.5 has two integer digits and
        // no placeholder to carry them. In "0", the value 1234 writes 123 here and leaves the 4 to
        // the placeholder.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: they all go out here.
            while (adjust > 0) {
                out += next < digits.size() ? digits[next++] : '0';
                if (separatorDue()) out += ',';
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c = '\0';
                // A placeholder to the left of the value's first digit writes '0' only from the
                // first '0' of the picture onwards: 5 in "000" gives "005", in "###" just "5".
                // Small fractions pass here too: 0.05 in "0.00" takes its first two zeros from
                // this branch.
                if (adjust < 0) {
                    ++adjust;
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Past the last stored digit, zeros are written only as far as the last '0'
                    // placeholder: 5 gives "5.00" in "0.00" but no decimals in "0.##".
                    c = next < digits.size() ? digits[next++] : (digPos > lastDigit ? '0' : '\0');
                }
                if (c != '\0') {
                    out += c;
                    if (separatorDue()) out += ',';
                }
                // Moves on even when nothing was written, since the placeholder has used up its
                // position.
                --digPos;
                break;
            }
            case '.':
                // The point is due only when the integer positions are used up, and it is written
                // once.
                if (digPos != 0 || decimalWritten) break;
                // Needs a forced decimal zero or digits left to show, so 5 in "0.##" prints "5"
                // without a trailing point.
                if (lastDigit < 0 || (decimalPos < digitCount && next < digits.size())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            // Commas were dealt with in the scan and print nothing themselves.
            case ',':
                break;
            case '\'':
            case '"':
                while (src < length && format[src] != ch) out += format[src++];
                if (src < length) ++src;
                break;
            case '\\':
                if (src < length) out += format[src++];
                break;
            case 'E':
            case 'e': {
                // Reached by an exponent that follows the first one. Its sign and zeros are copied
                // as text so that they do not act as digit placeholders.
                if (!scientific) {
                    out += ch;
                    if (src < length && (format[src] == '+' || format[src] == '-')) out += format[src++];
                    while (src < length && format[src] == '0') out += format[src++];
                    break;
                }
                bool positiveSign = false;
                int minDigits = 0;
                // This zero is counted here because the loop below steps past it first. With a
                // sign, that same step skips the sign and the zeros are counted in the loop. A '-'
                // form shows a sign only for negative exponents.
                if (src < length && format[src] == '0') {
                    ++minDigits;
                } else if (src + 1 < length && format[src] == '+' && format[src + 1] == '0') {
                    positiveSign = true;
                } else if (src + 1 < length && format[src] == '-' && format[src + 1] == '0') {
                } else {
                    out += ch;
                    break;
                }
                while (++src < length && format[src] == '0') ++minDigits;
                if (minDigits > 10) minDigits = 10;
                // The placeholders before the point take up that many digits: 1234.5 in "0.00E+00"
                // has scale 4 and one such placeholder, so the exponent is 3 and the text
                // "1.23E+03".
                AppendExponent(out, digits.empty() ? 0 : number.scale - decimalPos, ch, minDigits, positiveSign);
                // From here on a further exponent in the section is treated as text.
                scientific = false;
                break;
            }
            default:
                out += ch;
                break;
        }
    }
    return out;
}

struct StandardFormat {
    // The defaults describe an empty format: general form, with -1 for a precision that was not
    // given.
    char letter = 'G';
    int precision = -1;
};

// A letter with up to two digits is a standard format; anything else is a
// custom picture.
bool ParseStandardFormat(std::string_view format, StandardFormat& out) {
    if (format.empty()) {
        out = StandardFormat{};
        return true;
    }
    if (!IsLetter(format[0])) return false;
    // One character that is not a digit makes the whole format a custom picture, even if it begins
    // with a letter.
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (!IsDigit(format[i])) return false;
    }
    out.letter = format[0];
    out.precision = -1;
    if (format.size() > 1) {
        // A letter with three or more digits does not fall back to a custom picture: "F100"
        // throws.
        if (format.size() > 3) {
            Fail("Precision of format '" + std::string(format) + "' must be between 0 and " +
                 std::to_string(kMaxPrecision) + ".");
        }
        std::from_chars(format.data() + 1, format.data() + format.size(), out.precision);
    }
    return true;
}

// The padding excludes the sign, so -5 with three digits gives "-005". A minDigits of -1 or 0 adds
// nothing.
std::string Decimal(bool negative, std::uint64_t magnitude, int minDigits) {
    std::string digits = std::to_string(magnitude);
    std::string out;
    if (negative) out += '-';
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
    return out;
}

std::string Hex(std::uint64_t bits, bool upper, int minDigits) {
    static constexpr char kUpper[] = "0123456789ABCDEF";
    static constexpr char kLower[] = "0123456789abcdef";
    const char* table = upper ? kUpper : kLower;
    std::string reversed;
    // Collects digits from the lowest up and reverses them at the end. The do loop lets zero
    // produce one "0".
    do {
        reversed += table[bits & 0xF];
        bits >>= 4;
    } while (bits != 0);
    while (static_cast<int>(reversed.size()) < minDigits) reversed += '0';
    return std::string(reversed.rbegin(), reversed.rend());
}

// Needs the value in two forms: magnitude with a sign for decimal output, and the bit pattern for
// "X", where a 32-bit -1 prints as "FFFFFFFF".
std::string FormatInteger(bool negative, std::uint64_t magnitude, std::uint64_t twosComplement,
                          std::string_view format) {
    StandardFormat standard;
    if (!ParseStandardFormat(format, standard)) {
        return NumberToStringFormat(IntegerNumber(negative, magnitude), format);
    }
    switch (ToUpper(standard.letter)) {
        case 'G':
            // Without a precision the value is written in full. With one it may round and turn
            // scientific: 12345 with "G2" gives "1.2E+04".
            if (standard.precision < 1) return Decimal(negative, magnitude, 0);
            return NumberToString(IntegerNumber(negative, magnitude), standard.letter, standard.precision);
        case 'D':
            return Decimal(negative, magnitude, standard.precision);
        case 'X':
            return Hex(twosComplement, standard.letter == 'X', standard.precision);
        case 'F':
        case 'N':
        case 'E':
        case 'P':
            return NumberToString(IntegerNumber(negative, magnitude), standard.letter, standard.precision);
        case 'C':
            Fail("Currency format '" + std::string(format) + "' is not supported.");
        default:
            Fail("Format specifier '" + std::string(format) + "' is not valid for an integer.");
    }
}

// Writes the digits as "0.ddd" with an exponent, parses that text and compares the result with the
// value.
bool RoundTrips(double value, bool isSingle, const Number& number) {
    std::string text = number.negative ? "-0." : "0.";
    text += number.digits;
    text += 'e';
    text += std::to_string(number.scale);
    // A float is parsed as a float, since the double nearest to the short decimal usually differs
    // from the widened float: 0.1f widened is not the double 0.1.
    if (isSingle) {
        float parsed = 0;
        std::from_chars(text.data(), text.data() + text.size(), parsed);
        return parsed == static_cast<float>(value);
    }
    double parsed = 0;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    return parsed == value;
}

std::string FormatFloating(double value, bool isSingle, std::string_view format) {
    // These have no decimal digits to work on, so they are answered first and the format is not
    // looked at.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const int defaultPrecision = isSingle ? kSinglePrecision : kDoublePrecision;
    const int widePrecision = isSingle ? kSingleRoundTripPrecision : kDoubleRoundTripPrecision;
    StandardFormat standard;
    if (!ParseStandardFormat(format, standard)) {
        // Custom pictures work on 7 or 15 significant digits, however many placeholders they have.
        return NumberToStringFormat(FloatingNumber(value, defaultPrecision), format);
    }
    int precision = defaultPrecision;
    switch (ToUpper(standard.letter)) {
        case 'R': {
            // Tries the short form first: 0.1 survives 15 digits and prints as "0.1", while a
            // third does not and gets 17. A precision written after the letter has no effect.
            Number number = FloatingNumber(value, defaultPrecision);
            if (!RoundTrips(value, isSingle, number)) number = FloatingNumber(value, widePrecision);
            return NumberToString(number, 'G', number.precision);
        }
        case 'E':
            // Asking for more digits than the type shows reveals the wider form.
            if (standard.precision > defaultPrecision - 1) precision = widePrecision;
            break;
        case 'G':
            // 0.1 with "G15" stays "0.1", while "G17" shows 0.10000000000000001. The test for "E"
            // uses one less because its precision leaves out the leading digit.
            if (standard.precision > defaultPrecision) precision = widePrecision;
            break;
        case 'F':
        case 'N':
        case 'P':
            break;
        case 'D':
        case 'X':
            Fail("Format specifier '" + std::string(format) + "' is only valid for integers.");
        case 'C':
            Fail("Currency format '" + std::string(format) + "' is not supported.");
        default:
            Fail("Format specifier '" + std::string(format) + "' is not valid for a floating-point number.");
    }
    // The value is rounded twice, first to the digits chosen above and then by the format. 2.675
    // is stored slightly below that number, but 15 digits restore "2675", so "F2" gives 2.68.
    return NumberToString(FloatingNumber(value, precision), standard.letter, standard.precision);
}

template <class T>
bool TryFormatBoxed(const Box& box, std::string_view format, std::string& out) {
    // A null pointer passes the box on to the next candidate type, and out stays untouched.
    const T* value = box.Get<T>();
    if (value == nullptr) return false;
    out = FormatOne(MakeFormatArg(*value), format);
    return true;
}

template <class... T>
bool TryFormatBoxedAny(const Box& box, std::string_view format, std::string& out) {
    // The fold stops at the first type that matches.
    return (TryFormatBoxed<T>(box, format, out) || ...);
}

std::string FormatBox(const Box& box, std::string_view format) {
    if (box.IsNull()) return {};
    std::string out;
    if (TryFormatBoxedAny<int, std::string, bool, float, double, long, long long, unsigned, unsigned long,
                          unsigned long long, short, unsigned short, signed char, unsigned char, char, long double>(
            box, format, out)) {
        return out;
    }
    // Tried after the built-in types, so the hook serves other types; it receives the item's
    // format unchanged.
    if (const Box::ToStringFunction hook = box.ToStringHook()) return hook(box.Value(), format);
    // Like the managed object.ToString(): the type's name.
    return box.TypeName();
}

std::string FormatError(std::string_view format, std::size_t pos, std::string_view what) {
    return std::string(what) + " at position " + std::to_string(pos) + " of format \"" + std::string(format) + "\".";
}

}  // namespace

// The one dispatch on an argument's kind, also used again for the content of a box. Booleans,
// characters and strings ignore the format string, and null gives empty text.
std::string FormatOne(const FormatArg& arg, std::string_view formatString) {
    using Kind = FormatArg::Kind;
    switch (arg.kind) {
        case Kind::Null:
            return {};
        case Kind::Boolean:
            return arg.boolValue ? "True" : "False";
        case Kind::Char:
            return std::string(1, arg.charValue);
        case Kind::String:
            return std::string(arg.text);
        case Kind::Signed: {
            const std::int64_t value = arg.signedValue;
            const bool negative = value < 0;
            // Negating in unsigned arithmetic also works for the smallest value, whose magnitude
            // 9223372036854775808 does not fit a signed 64-bit integer.
            const std::uint64_t magnitude =
                negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
            std::uint64_t bits = static_cast<std::uint64_t>(value);
            // width is in bytes. Widening filled the upper bits with the sign, and the mask
            // removes them: a 2-byte -1 becomes 0xFFFF. Eight bytes are left out because shifting
            // by 64 is undefined.
            if (arg.width < 8) bits &= (std::uint64_t{1} << (arg.width * 8)) - 1;
            return FormatInteger(negative, magnitude, bits, formatString);
        }
        case Kind::Unsigned:
            return FormatInteger(false, arg.unsignedValue, arg.unsignedValue, formatString);
        case Kind::Single:
            return FormatFloating(arg.singleValue, true, formatString);
        case Kind::Double:
            return FormatFloating(arg.doubleValue, false, formatString);
        case Kind::Object:
            return arg.toString(arg.object, formatString);
        case Kind::Boxed:
            return FormatBox(*arg.box, formatString);
    }
    return {};
}

// Alternates between copying literal text up to the next item and handling that item, until the
// text ends. Literal braces are written doubled. Errors throw at once, so no partial text is
// returned.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    const std::size_t length = format.size();
    std::size_t pos = 0;
    while (true) {
        while (pos < length) {
            const char ch = format[pos];
            if (ch == '}') {
                if (pos + 1 < length && format[pos + 1] == '}') {
                    out += '}';
                    pos += 2;
                    continue;
                }
                Fail(FormatError(format, pos, "Unmatched '}'"));
            }
            if (ch == '{') {
                if (pos + 1 < length && format[pos + 1] == '{') {
                    out += '{';
                    pos += 2;
                    continue;
                }
                // Leaves the copying loop with pos on the opening brace, which tells an item apart
                // from the end of the text below.
                break;
            }
            out += ch;
            ++pos;
        }
        if (pos == length) break;

        const std::size_t itemStart = pos++;
        if (pos == length || !IsDigit(format[pos])) {
            Fail(FormatError(format, itemStart, "Format item without an argument index"));
        }
        int index = 0;
        while (pos < length && IsDigit(format[pos])) {
            index = index * 10 + (format[pos++] - '0');
            // Checking inside the loop stops a long run of digits before the int can overflow.
            if (index >= kMaxIndex) Fail(FormatError(format, itemStart, "Argument index too large"));
        }
        while (pos < length && format[pos] == ' ') ++pos;

        bool leftAligned = false;
        int width = 0;
        if (pos < length && format[pos] == ',') {
            ++pos;
            while (pos < length && format[pos] == ' ') ++pos;
            if (pos < length && format[pos] == '-') {
                // The minus only chooses the side; width itself stays positive.
                leftAligned = true;
                ++pos;
            }
            if (pos == length || !IsDigit(format[pos])) {
                Fail(FormatError(format, itemStart, "Alignment is not a number"));
            }
            while (pos < length && IsDigit(format[pos])) {
                width = width * 10 + (format[pos++] - '0');
                if (width >= kMaxAlignment) Fail(FormatError(format, itemStart, "Alignment too large"));
            }
            while (pos < length && format[pos] == ' ') ++pos;
        }

        std::string itemFormat;
        if (pos < length && format[pos] == ':') {
            ++pos;
            while (true) {
                if (pos == length) Fail(FormatError(format, itemStart, "Format item is not closed"));
                const char ch = format[pos++];
                // Inside an item's format a doubled brace stands for one. Pairs are taken from the
                // left, so in "{0:0.0}}}" the first two braces become a literal '}' and the third
                // closes the item.
                if (ch == '{') {
                    if (pos < length && format[pos] == '{') {
                        ++pos;
                    } else {
                        Fail(FormatError(format, pos - 1, "Unexpected '{' in a format string"));
                    }
                } else if (ch == '}') {
                    if (pos < length && format[pos] == '}') {
                        ++pos;
                    } else {
                        // Steps back onto the closing brace so that the check after the block
                        // serves items with and without a format.
                        --pos;
                        break;
                    }
                }
                itemFormat += ch;
            }
        }
        if (pos == length || format[pos] != '}') {
            Fail(FormatError(format, itemStart, "Format item is not closed"));
        }
        ++pos;
        // Tested once the item has been read in full, so a syntax fault is reported before a
        // missing argument. Arguments that no item uses are not an error.
        if (static_cast<std::size_t>(index) >= args.size()) {
            Fail(FormatError(format, itemStart,
                             "Index " + std::to_string(index) + " is not below the argument count " +
                                 std::to_string(args.size())));
        }

        // The result is appended as it is and not scanned again, so braces inside an argument's
        // text stay plain characters.
        const std::string text = FormatOne(args[static_cast<std::size_t>(index)], itemFormat);
        // Padding counts UTF-16 units, as managed string lengths do.
        const int padding = width - Utf16::Length(text);
        // Text longer than the width is not cut, as the padding is then negative. With 42, "{0,5}"
        // puts three spaces before it and "{0,-5}" three after.
        if (padding > 0 && !leftAligned) out.append(static_cast<std::size_t>(padding), ' ');
        out += text;
        if (padding > 0 && leftAligned) out.append(static_cast<std::size_t>(padding), ' ');
    }
    return out;
}

}  // namespace detail

std::string Format(std::string_view format, const BoxArray& args) {
    std::vector<detail::FormatArg> list;
    list.reserve(args.size());
    // Binds to the boxes in args by reference, without copying them; args outlives the list, which
    // is used only within this call.
    for (const Box& box : args) list.push_back(detail::MakeFormatArg(box));
    return detail::FormatArgs(format, list);
}

}  // namespace runtime
