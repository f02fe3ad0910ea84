/*
 * Feeds ConvertBase two tables, one of texts that convert and one of inputs it must refuse, and
 * checks both the status code and the output string.
 */
#include "core/TypeChangeHelper.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(TypeChangeHelperTest, Conversions) {
    struct Case {
        const char* text;
        int from;
        int to;
        const char* result;
    };
    // Values are 32-bit two's complement: 32 binary ones read as -1. Binary output of three to
    // seven digits is padded to eight, so 5 gives 00000101, while 3 stays 11.
    const Case cases[] = {
        {"5", 10, 2, "00000101"},
        {"1", 10, 2, "1"},
        {"3", 10, 2, "11"},
        {"127", 10, 2, "01111111"},
        {"255", 10, 2, "11111111"},
        {"256", 10, 2, "100000000"},
        {"11111111111111111111111111111111", 2, 10, "-1"},
        {"-1", 10, 16, "ffffffff"},
        {"0xFF", 16, 10, "255"},
        {"ff", 16, 8, "377"},
        {"-2147483648", 10, 16, "80000000"},
        {"+42", 10, 10, "42"},
        {"0", 16, 2, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A leftover value shows that the output is replaced, not appended to.
        std::string result = "stale";
        EXPECT_EQ(TypeChangeHelper::ConvertBase(c.text, c.from, c.to, result), TypeChangeHelper::Success);
        EXPECT_EQ(result, c.result);
    }
}

TEST(TypeChangeHelperTest, Failures) {
    std::string result = "stale";
    EXPECT_EQ(TypeChangeHelper::ConvertBase("5", 10, 3, result), TypeChangeHelper::UnsupportedBase);
    EXPECT_EQ(result, "");
    EXPECT_EQ(TypeChangeHelper::ConvertBase("5", 7, 10, result), TypeChangeHelper::UnsupportedBase);
    // 2147483648 is one above the largest 32-bit int and hexadecimal 100000000 needs 33 bits. A
    // minus sign is refused in base 16.
    for (auto [text, base] : {std::pair{"", 10}, {"12a", 10}, {"2", 2}, {"-1", 16}, {"2147483648", 10},
                              {"100000000", 16}, {" 5", 10}, {"0x", 16}}) {
        SCOPED_TRACE(text);
        result = "stale";
        EXPECT_EQ(TypeChangeHelper::ConvertBase(text, base, 10, result), TypeChangeHelper::NotConvertible);
        EXPECT_EQ(result, "");
    }
}

}  // namespace
}  // namespace zt
