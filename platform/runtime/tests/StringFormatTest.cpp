/*
 * Exercises composite formatting: how an item's index, alignment and format string are read, and
 * how doubles, floats, integers, boxed values and objects with a ToString turn into text. Expected
 * texts sit in tables; where the calls take arguments of different types, the finished strings are
 * collected in a list and compared by ExpectAll. The last test covers format strings that must
 * raise FormatException.
 */
#include "platform/runtime/StringFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Exceptions.h"

namespace {

using runtime::Format;

// Holds a finished result, not a pending call: the whole list is formatted before ExpectAll
// starts, so an exception from one entry ends the test before a single row is compared.
struct Case {
    const char* expected;
    std::string actual;
};

// Reports the zero-based position of a failing entry, since a Case does not keep its format
// string. EXPECT_EQ lets the rows after a mismatch still be checked.
void ExpectAll(std::initializer_list<Case> cases) {
    int row = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << "row " << row;
        ++row;
    }
}

TEST(StringFormatTest, CompositeItemsAlignAndEscape) {
    // "{{{0}}}" reads as an escaped brace, the item and another escaped brace. A positive width
    // pads on the left and a negative one on the right. Width is a minimum, so "abc" in a field of
    // 2 stays whole, and -3.50 in a field of 8 gets three spaces.
    ExpectAll({
        {"42", Format("{0}", 42)},
        {"{42}", Format("{{{0}}}", 42)},
        {"a{b}c", Format("a{{b}}c")},
        {"   42|", Format("{0,5}|", 42)},
        {"42   |", Format("{0,-5}|", 42)},
        {"abc", Format("{1,2}", 42, "abc")},
        {"   -3.50", Format("{2,8:F2}", 42, "abc", -3.5)},
        {"  42", Format("{0 , 4 }", 42)},
        {"abcabc42", Format("{1}{1}{0}", 42, "abc")},
        {"   \xC3\xA9|", Format("{0,4}|", "\xC3\xA9")},  // padding counts UTF-16 units, not bytes
        {"x", Format("{0:}", "x")},
        {"True False", Format("{0} {1}", true, false)},
        {"c s t", Format("{0} {1} {2}", 'c', "s", std::string("t"))},
        {"[]", Format("[{0}]", static_cast<const char*>(nullptr))},
        {"True", Format("{0:X}", true)},  // bools and text ignore a format string
    });
}

// Rounding may carry into a new digit, so grouping and exponent must follow it: 999.96 with n1
// gives 1,000.0, and 9.999 with E2 gives 1.00E+001.
TEST(StringFormatTest, DoublesFollowTheInvariantStandardFormats) {
    struct Row {
        const char* format;
        double value;
        const char* expected;
    };
    // The 15-digit default hides binary noise: 0.1 + 0.2 is 0.30000000000000004 but prints as 0.3.
    // In custom pictures each trailing comma divides by 1000, so "0,," turns 1234567890 into
    // 1234.56789 and then 1235. Sections apply to positive, negative and zero values in that
    // order; a negative value that rounds to zero takes the zero section, or the first one,
    // without a sign, if there are only two.
    const Row rows[] = {
        // Default: 15 significant digits, scientific from 1E+15 and below 1E-04.
        {"{0}", 0.1 + 0.2, "0.3"},
        {"{0}", 123456789012345.0, "123456789012345"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 1e-5, "1E-05"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", -0.0, "0"},
        {"{0}", 1.7976931348623157e308, "1.79769313486232E+308"},
        {"{0}", -1.5, "-1.5"},
        // Halves round away from zero on the decimal digits.
        {"{0:F1}", 0.25, "0.3"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F0}", -2.5, "-3"},
        {"{0:F0}", 0.5, "1"},
        {"{0:F2}", 2.675, "2.68"},  // 15 significant digits are "2.67500000000000"
        {"{0:F}", 3.14159, "3.14"},
        {"{0:F3}", -0.0004, "0.000"},  // rounded to zero: no sign
        {"{0:f4}", 1e-7, "0.0000"},
        {"{0:F1}", 9.96, "10.0"},
        {"{0:N}", 1234567.891, "1,234,567.89"},
        {"{0:N0}", -1234.5, "-1,235"},
        {"{0:N3}", 0.5, "0.500"},
        {"{0:n1}", 999.96, "1,000.0"},
        {"{0:E}", 1234.5678, "1.234568E+003"},
        {"{0:e2}", -0.000123, "-1.23e-004"},
        {"{0:E0}", 5.0, "5E+000"},
        {"{0:E}", 0.0, "0.000000E+000"},
        {"{0:E2}", 9.999, "1.00E+001"},
        {"{0:G3}", 1234.5, "1.23E+03"},
        {"{0:G3}", 0.0001234, "0.000123"},
        {"{0:g2}", 0.000001234, "1.2e-06"},
        {"{0:G17}", 0.1, "0.10000000000000001"},
        {"{0:R}", 0.1, "0.1"},
        {"{0:R}", 1.0 / 3, "0.33333333333333331"},
        {"{0:P}", 0.125, "12.50 %"},
        {"{0:P0}", 0.555, "56 %"},
        {"{0:P1}", -0.25, "-25.0 %"},
        {"{0:P}", 12.345, "1,234.50 %"},
        {"{0:F2}", std::numeric_limits<double>::infinity(), "Infinity"},
        {"{0}", -std::numeric_limits<double>::infinity(), "-Infinity"},
        {"{0:0.00}", std::nan(""), "NaN"},
        // Custom pictures.
        {"{0:0.00}", 1.5, "1.50"},
        {"{0:0.00}", -0.005, "-0.01"},
        {"{0:#.##}", 0.5, ".5"},
        {"{0:#.##}", 2.0, "2"},
        {"{0:0.###}", 2.0, "2"},
        {"{0:#,##0.00}", 1234567.891, "1,234,567.89"},
        {"{0:000,000}", 12.0, "000,012"},
        {"{0:00.0%}", 0.1234, "12.3%"},
        {"{0:0%}", 0.5, "50%"},
        {"{0:0,,}", 1234567890.0, "1235"},
        {"{0:#}", 0.0, ""},
        {"{0:0}", 1e20, "100000000000000000000"},
        {"{0:0.0;(0.0);zero}", 1.25, "1.3"},
        {"{0:0.0;(0.0);zero}", -1.25, "(1.3)"},
        {"{0:0.0;(0.0);zero}", 0.0, "zero"},
        {"{0:0.0;(0.0);zero}", -0.04, "zero"},  // rounds to zero: zero section
        {"{0:0.0;(0.0)}", -0.04, "0.0"},
        {"{0:0.00E+00}", 1234.5, "1.23E+03"},
        {"{0:0.###E0}", 0.00012345, "1.235E-4"},
        {"{0:'#'0 \"pts\"}", 3.0, "#3 pts"},
        {"{0:\\#0}", 4.0, "#4"},
        {"{0:Lv 0}", 7.0, "Lv 7"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Format(row.format, row.value), row.expected) << row.format << " with " << row.value;
    }
}

// 16777216 has eight digits, so the default cuts it to 1.677722E+07. F10 pads 0.1f with zeros and
// does not expose its binary tail. R adds digits only where seven would not read back: the float
// after 1 would otherwise print as 1.
TEST(StringFormatTest, FloatsShowSevenSignificantDigits) {
    ExpectAll({
        {"0.1", Format("{0}", 0.1f)},
        {"0.3333333", Format("{0}", 1.0f / 3)},
        {"1E+10", Format("{0}", 1e10f)},
        {"1.677722E+07", Format("{0}", 16777216.0f)},
        {"3.141593", Format("{0}", 3.14159265f)},
        {"0.1000000000", Format("{0:F10}", 0.1f)},
        {"0.1", Format("{0:R}", 0.1f)},
        {"1.00000012", Format("{0:R}", std::nextafter(1.0f, 2.0f))},
        {"2.5", Format("{0:0.0}", 2.5f)},
        {"-Infinity", Format("{0}", -std::numeric_limits<float>::infinity())},
    });
}

// X prints the two's complement bits at the argument's own width, so the casts matter: -1 gives FF
// as an int8_t but FFFFFFFF as an int. The precision of D and X is a minimum digit count, and the
// minus sign is not counted: -42 with D5 is -00042.
TEST(StringFormatTest, IntegersFollowTheStandardAndCustomFormats) {
    ExpectAll({
        {"-42", Format("{0}", -42)},
        {"-9223372036854775808", Format("{0}", std::numeric_limits<std::int64_t>::min())},
        {"18446744073709551615", Format("{0}", std::numeric_limits<std::uint64_t>::max())},
        {"-00042", Format("{0:D5}", -42)},
        {"7", Format("{0:D}", 7)},
        {"0", Format("{0:D0}", 0)},
        {"FFFFFFFF", Format("{0:X}", -1)},
        {"00ff", Format("{0:x4}", 255)},
        {"FF", Format("{0:X}", static_cast<std::int8_t>(-1))},
        {"FFFE", Format("{0:X}", static_cast<std::int16_t>(-2))},
        {"FFFFFFFFFFFFFFFF", Format("{0:X}", std::int64_t{-1})},
        {"2A", Format("{0:X1}", std::uint8_t{42})},
        {"1,234,567.00", Format("{0:N}", 1234567)},
        {"5.0", Format("{0:F1}", 5)},
        {"1.23E+004", Format("{0:E2}", 12345)},
        {"1.2E+04", Format("{0:G2}", 12345)},
        {"12345", Format("{0:G}", 12345)},
        {"100.00 %", Format("{0:P}", 1)},
        {"1,234,567", Format("{0:#,##0}", 1234567)},
        {"100", Format("{0:#,##0}", 100)},
        {"007", Format("{0:000}", 7)},
        {"-007", Format("{0:000}", -7)},
        {"+5;-5", Format("{0:+0;-0};{1:+0;-0}", 5, -5)},
        {"05", runtime::ToString(5, "D2")},
        {"5", runtime::ToString(std::uint16_t{5})},
    });
}

TEST(StringFormatTest, BoxesFormatByTheirContainedType) {
    struct Labelled {
        std::string ToString() const { return "labelled"; }
    };
    // Has no ToString, so the test asks only that the result contain the type's name, not for an
    // exact text.
    struct Opaque {};
    // Eight arguments take indexes 0 to 7, which makes {8} the first index out of range. The
    // nullptr at index 5 formats as empty text.
    const runtime::BoxArray args = runtime::MakeBoxArray(7, "x", true, 2.25, 0.1f, nullptr, Labelled{}, Opaque{});
    EXPECT_EQ(Format("{0:D3} {1} {2} {3:F1} {4} [{5}] {6}", args), "007 x True 2.3 0.1 [] labelled");
    EXPECT_NE(Format("{7}", args).find("Opaque"), std::string::npos);
    EXPECT_EQ(Format("{0,4}", runtime::Box(-1)), "  -1");
    EXPECT_THROW(Format("{8}", args), runtime::FormatException);
}

TEST(StringFormatTest, ObjectsWithToStringAreFormattedThroughIt) {
    const runtime::DateTime date(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(Format("{0:yyyy-MM-dd}", date), "2024-03-05");
    EXPECT_EQ(Format("{0}", runtime::TimeSpan(1, 2, 3)), "01:02:03");
    // Only the first colon ends the index; the later one belongs to the format, so the date
    // receives "HH:mm".
    EXPECT_EQ(Format("{0:HH:mm}", runtime::Box(date)), "14:07");
}

TEST(StringFormatTest, MalformedFormatsThrow) {
    // The sole argument is the double 1.5. "{1}" therefore fails on its index, and "{0:D}" and
    // "{0:X2}" fail because those formats take integers only.
    const char* malformed[] = {
        "{",      "}",      "a}b",     "{0",      "{0,}",   "{0,x}",  "{a}",     "{ 0}",    "{-1}",
        "{1}",    "{0:F",   "{0,-}",   "{0:{}",   "{0:Q}",  "{0:D}",  "{0:X2}",  "{0:C}",   "{0:F100}",
        "{0,5",   "{0}{",   "{0}}",    "{0:N}x}", "{0 1}",  "{99999999999}",
    };
    for (const char* format : malformed) {
        EXPECT_THROW(Format(format, 1.5), runtime::FormatException) << format;
    }
    // The reverse case: R is accepted for floating-point values but refused for an int.
    EXPECT_THROW(Format("{0:R}", 5), runtime::FormatException);
    EXPECT_THROW(Format("{0:Z}", 5), runtime::FormatException);
    // Caught by hand because EXPECT_THROW discards the exception, and the message has to quote the
    // offending format string.
    try {
        Format("Hello {1}", 1);
        FAIL() << "expected a FormatException";
    } catch (const runtime::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find("Hello {1}"), std::string::npos) << error.what();
    }
}

}  // namespace
