/*
 * Checks the text-to-number parsers, the Boolean parser and the Math rounding functions against
 * tables of inputs and expected results. The parser tables go through TryParse, and Parse is then
 * probed for which exception a failure raises: FormatException for text of the wrong shape,
 * OverflowException for a well-formed number outside the type's range. The tests share no state of
 * their own, so they can run in any order.
 */
#include "platform/runtime/Number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/MathRound.h"

namespace {

using runtime::Math;
using runtime::MidpointRounding;

TEST(NumberTest, IntegersParseInvariantDecimalText) {
    struct Row {
        const char* text;
        bool ok;
        std::int32_t value;
    };
    // Both ends of the range are paired with the value one step outside, which must fail. The
    // lower end is written as -2147483647 - 1 because C++ has no negative literals: the minus
    // would apply to 2147483648, which does not fit a 32-bit int.
    const Row rows[] = {
        {"0", true, 0},
        {"  42  ", true, 42},
        {"\t12\r\n", true, 12},
        {"+7", true, 7},
        {"-0", true, 0},
        {"0012", true, 12},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"1.0", false, 0},
        {"1,000", false, 0},
        {"1 2", false, 0},
        {"0x10", false, 0},
        {"1e3", false, 0},
        {"\xD9\xA1", false, 0},  // a non-ASCII digit
    };
    for (const Row& row : rows) {
        // No row expects -99, so a TryParse that returned true without storing a result fails the
        // value check below.
        std::int32_t value = -99;
        EXPECT_EQ(runtime::Int32::TryParse(row.text, value), row.ok) << '"' << row.text << '"';
        if (row.ok) {
            EXPECT_EQ(value, row.value) << '"' << row.text << '"';
        }
    }
}

TEST(NumberTest, ParseTellsFormatFaultsFromOverflow) {
    EXPECT_EQ(runtime::Int32::Parse(" -17 "), -17);
    EXPECT_THROW(runtime::Int32::Parse("abc"), runtime::FormatException);
    EXPECT_THROW(runtime::Int32::Parse(""), runtime::FormatException);
    // Eleven valid digits make a well-formed number that is merely too large, hence overflow and
    // not a format fault.
    EXPECT_THROW(runtime::Int32::Parse("99999999999"), runtime::OverflowException);
    // Every character is checked before the size is.
    EXPECT_THROW(runtime::Int32::Parse("99999999999x"), runtime::FormatException);

    EXPECT_EQ(runtime::Int64::Parse("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    // The lower limit is one larger in magnitude than the upper one, so a parser that built a
    // positive Int64 first and negated it afterwards would fail here.
    EXPECT_EQ(runtime::Int64::Parse("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(runtime::Int64::Parse("9223372036854775808"), runtime::OverflowException);
    EXPECT_THROW(runtime::Int64::Parse("-9223372036854775809"), runtime::OverflowException);

    EXPECT_EQ(runtime::UInt32::Parse("4294967295"), 4294967295u);
    // A minus sign is valid syntax even for unsigned types: "-0" is in range, while "-1" is a
    // number below it and so overflows.
    EXPECT_EQ(runtime::UInt32::Parse("-0"), 0u);
    EXPECT_THROW(runtime::UInt32::Parse("4294967296"), runtime::OverflowException);
    EXPECT_THROW(runtime::UInt32::Parse("-1"), runtime::OverflowException);

    EXPECT_EQ(runtime::UInt64::Parse("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_THROW(runtime::UInt64::Parse("18446744073709551616"), runtime::OverflowException);
    // Starting from 5 shows that a failed TryParse leaves the caller's variable as it was.
    std::uint64_t unsignedValue = 5;
    EXPECT_FALSE(runtime::UInt64::TryParse("-3", unsignedValue));
    EXPECT_EQ(unsignedValue, 5u);
}

TEST(NumberTest, FloatingPointTextParsesAsTheInvariantCultureWrites) {
    struct Row {
        const char* text;
        bool ok;
        double value;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // Underflow and overflow differ: "1e-400" quietly becomes 0, while "1e400" is refused. "0x1p3"
    // and "inf" must fail although C's strtod accepts them.
    const Row rows[] = {
        {"1.5", true, 1.5},
        {"-2", true, -2},
        {"1e3", true, 1000},
        {"1E-2", true, 0.01},
        {"2.5e+2", true, 250},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"  3.25  ", true, 3.25},
        {"+4", true, 4},
        {"0.1", true, 0.1},
        {"Infinity", true, infinity},
        {"-Infinity", true, -infinity},
        {"infinity", true, infinity},
        {"1e-400", true, 0},
        {"", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"e5", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"1,000.5", false, 0},
        {"1.2.3", false, 0},
        {"0x1p3", false, 0},
        {"- 1", false, 0},
        {"--1", false, 0},
        {"1 e3", false, 0},
        {"inf", false, 0},
        {"1e400", false, 0},
        {"-1e400", false, 0},
    };
    for (const Row& row : rows) {
        double value = -99;
        EXPECT_EQ(runtime::Double::TryParse(row.text, value), row.ok) << '"' << row.text << '"';
        if (row.ok) {
            // The comparison is exact, so "0.1" has to give the same double as the literal 0.1,
            // not merely a close one.
            EXPECT_EQ(value, row.value) << '"' << row.text << '"';
        }
    }
    // NaN is unequal to itself, so it cannot be a table row compared with EXPECT_EQ.
    double nan = 0;
    EXPECT_TRUE(runtime::Double::TryParse(" NaN ", nan));
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_THROW(runtime::Double::Parse("1e400"), runtime::OverflowException);
    EXPECT_THROW(runtime::Double::Parse("1.5x"), runtime::FormatException);

    EXPECT_EQ(runtime::Single::Parse("0.1"), 0.1f);
    // The largest float is about 3.4028e38, so 3.5e38 overflows Single although a double could
    // hold it.
    EXPECT_EQ(runtime::Single::Parse("3.4e38"), 3.4e38f);
    EXPECT_THROW(runtime::Single::Parse("3.5e38"), runtime::OverflowException);
    EXPECT_THROW(runtime::Single::Parse("1,5"), runtime::FormatException);
}

TEST(NumberTest, BooleansParseTrueAndFalseInAnyCase) {
    struct Row {
        const char* text;
        bool ok;
        bool value;
    };
    const Row rows[] = {
        {"true", true, true},  {" TRUE ", true, true}, {"False", true, false}, {"fAlSe\n", true, false},
        {"yes", false, false}, {"1", false, false},    {"", false, false},     {"tru", false, false},
    };
    for (const Row& row : rows) {
        // Starts as the opposite of the expected answer, so a success reported without a store is
        // caught.
        bool value = !row.value;
        EXPECT_EQ(runtime::Boolean::TryParse(row.text, value), row.ok) << '"' << row.text << '"';
        if (row.ok) {
            EXPECT_EQ(value, row.value) << '"' << row.text << '"';
        }
    }
    EXPECT_THROW(runtime::Boolean::Parse("maybe"), runtime::FormatException);
}

TEST(MathTest, RoundSendsHalvesToTheEvenNeighbour) {
    struct Row {
        double value;
        double toEven;
        double awayFromZero;
    };
    // 2.5 is a tie, going to 2 (even) or 3 (away from zero); 2.4999 and 2.5000001 are not, so both
    // modes agree. At 4503599627370497 doubles lie one apart, so adding 0.5 and flooring would
    // wrongly give 4503599627370498.
    const Row rows[] = {
        {0.5, 0, 1},     {1.5, 2, 2},     {2.5, 2, 3},         {3.5, 4, 4},        {-0.5, -0.0, -1},
        {-1.5, -2, -2},  {-2.5, -2, -3},  {2.4999, 2, 2},      {2.5000001, 3, 3},  {-7.2, -7, -7},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Math::Round(row.value), row.toEven) << row.value;
        EXPECT_EQ(Math::Round(row.value, MidpointRounding::AwayFromZero), row.awayFromZero) << row.value;
    }
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign of a zero result needs signbit.
    EXPECT_TRUE(std::signbit(Math::Round(-0.4)));
}

TEST(MathTest, RoundToDigitsAndTheOtherRoundings) {
    // 0.125 and 0.375 are exact in binary and therefore real ties: 12.5 hundredths go to the even
    // 12, 37.5 to the even 38.
    EXPECT_EQ(Math::Round(0.125, 2), 0.12);
    EXPECT_EQ(Math::Round(0.375, 2), 0.38);
    EXPECT_EQ(Math::Round(0.125, 2, MidpointRounding::AwayFromZero), 0.13);
    EXPECT_EQ(Math::Round(1234.5678, 0), 1235);
    EXPECT_EQ(Math::Round(1e17 + 0.0, 3), 1e17);
    EXPECT_THROW(Math::Round(1.0, 16), runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(Math::Round(1.0, -1), runtime::ArgumentOutOfRangeException);

    // -1.5 separates Floor from the other two, and 1.9 separates Truncate from Ceiling, which
    // would give 2.
    EXPECT_EQ(Math::Floor(-1.5), -2);
    EXPECT_EQ(Math::Ceiling(-1.5), -1);
    EXPECT_EQ(Math::Truncate(-1.5), -1);
    EXPECT_EQ(Math::Truncate(1.9), 1);
}

}  // namespace
