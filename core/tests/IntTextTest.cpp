/*
 * Checks strict reading of whole numbers from text, and the forgiving variant that falls back to
 * zero.
 */
#include "core/IntText.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "testing/LogRecorder.h"

namespace zt {
namespace {

TEST(IntTextTest, ReadsOneOptionalSignAndDigitsOnly) {
    // An empty optional marks text that must be refused. Both int limits are accepted, and one
    // step beyond either is refused rather than wrapped.
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"5", 5},          {"+5", 5},           {"-5", -5},           {"007", 7},
        {"+-5", {}},       {"-+5", {}},         {"++5", {}},          {"--5", {}},
        {"", {}},          {"+", {}},           {"-", {}},            {" 5", {}},
        {"5 ", {}},        {"5a", {}},          {"0x10", {}},         {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN}, {"+2147483648", {}}, {"-2147483649", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseIntText(c.text), c.value) << '"' << c.text << '"';
}

TEST(IntTextTest, ATextThatIsNoNumberReadsZeroWithAnErrorNamingIt) {
    testing::LogRecorder log;
    // Empty text gives 0 without an error, whereas "+-5" gives 0 and logs the label together with
    // the text.
    EXPECT_EQ(IntText("", "zone id"), 0);
    EXPECT_EQ(IntText("+12", "zone id"), 12);
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(IntText("+-5", "zone id"), 0);
    EXPECT_EQ(log.Errors("zone id: \"+-5\""), 1);
}

}  // namespace
}  // namespace zt
