/*
 * Checks functions that take UTF-8 strings but measure, cut and search them in UTF-16 units. The
 * samples mix characters of one to four bytes, so byte counts, character counts and unit counts
 * differ and a mix-up shows. Invalid input must turn into replacement characters and bad positions
 * must throw.
 */
#include "platform/runtime/Utf16.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/Exceptions.h"

namespace {

using runtime::Utf16;

// U+00E9, U+4E2D U+6587, U+1F600 (a surrogate pair in UTF-16).
constexpr const char* kEAcute = "\xC3\xA9";
constexpr const char* kZhong = "\xE4\xB8\xAD";
constexpr const char* kWen = "\xE6\x96\x87";
// Four bytes, one character, two UTF-16 units.
constexpr const char* kGrin = "\xF0\x9F\x98\x80";
constexpr const char* kReplacement = "\xEF\xBF\xBD";

TEST(Utf16Test, LengthCountsUtf16Units) {
    struct Row {
        std::string text;
        int length;
    };
    const Row rows[] = {
        {"", 0},
        {"abc", 3},
        {kEAcute, 1},
        {std::string(kZhong) + kWen, 2},
        {kGrin, 2},
        {std::string("a") + kGrin + "b", 4},
        {"\xFF", 1},               // not a UTF-8 byte
        {"\xE4\xB8", 1},           // truncated sequence: one replacement
        {"\xC0\xAF", 2},           // overlong: each byte on its own
        {"\xED\xA0\x80", 3},       // an encoded surrogate is not UTF-8
        {"a\x80z", 3},             // stray continuation byte
    };
    for (const Row& row : rows) {
        // Length and ToUtf16 must agree on malformed text too, or positions taken from one would
        // not fit the other.
        EXPECT_EQ(Utf16::Length(row.text), row.length) << row.text;
        EXPECT_EQ(static_cast<int>(Utf16::ToUtf16(row.text).size()), row.length) << row.text;
    }
}

TEST(Utf16Test, ConversionsRoundTripAndReplaceInvalidInput) {
    const std::string text = std::string("a") + kEAcute + kZhong + kGrin + "z";
    const std::u16string units = Utf16::ToUtf16(text);
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits 0x3D give 0xD83D and its lower ten 0x200
    // give 0xDE00.
    EXPECT_EQ(units, (std::u16string{u'a', 0x00E9, 0x4E2D, 0xD83D, 0xDE00, u'z'}));
    EXPECT_EQ(Utf16::ToUtf8(units), text);

    // The literal is split because "\xFFb" would be read as one longer hex escape.
    EXPECT_EQ(Utf16::ToUtf16("a\xFF" "b"), (std::u16string{u'a', 0xFFFD, u'b'}));
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{u'x', 0xD800}), std::string("x") + kReplacement);
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{0xDE00, u'y'}), std::string(kReplacement) + "y");
}

TEST(Utf16Test, SubstringCutsAtUtf16Positions) {
    const std::string mixed = std::string("a") + kGrin + "b";
    const std::string chinese = std::string(kZhong) + kWen + "abc";
    // Units of mixed: 'a' at 0, the pair at 1 and 2, 'b' at 3. A start equal to the length, 4, is
    // valid and gives empty text.
    EXPECT_EQ(Utf16::Substring(mixed, 1, 2), kGrin);
    EXPECT_EQ(Utf16::Substring(mixed, 3), "b");
    EXPECT_EQ(Utf16::Substring(mixed, 4), "");
    EXPECT_EQ(Utf16::Substring(chinese, 1, 3), std::string(kWen) + "ab");
    EXPECT_EQ(Utf16::Substring("hello", 1, 3), "ell");
    EXPECT_EQ(Utf16::Substring("hello", 5, 0), "");
    EXPECT_EQ(Utf16::Substring(kGrin, 0, 1), kReplacement);  // half a surrogate pair

    struct Bad {
        std::string text;
        int start;
        int length;
    };
    // Start may equal the length but not pass it, even for zero units. The mixed rows would pass a
    // check against its six bytes; its four units make them fail.
    const Bad bad[] = {{"abc", 4, 0}, {"abc", 2, 2}, {"abc", -1, 1}, {"abc", 0, -1}, {mixed, 1, 4}, {mixed, 5, 0}};
    for (const Bad& b : bad) {
        EXPECT_THROW(Utf16::Substring(b.text, b.start, b.length), runtime::ArgumentOutOfRangeException)
            << b.start << "," << b.length;
    }
    EXPECT_THROW(Utf16::Substring("abc", 4), runtime::ArgumentOutOfRangeException);
}

TEST(Utf16Test, IndexOfAnswersUtf16Positions) {
    const std::string mixed = std::string("a") + kGrin + "b" + kWen;
    const std::string twice = std::string(kZhong) + kWen + kZhong + kWen;
    EXPECT_EQ(Utf16::IndexOf(mixed, "b"), 3);
    EXPECT_EQ(Utf16::IndexOf(mixed, kWen), 4);
    // The search skips the match at 1, yet the answer 3 still counts from the beginning of the
    // text.
    EXPECT_EQ(Utf16::IndexOf(twice, kWen, 2), 3);
    EXPECT_EQ(Utf16::IndexOf(twice, "x"), -1);
    EXPECT_EQ(Utf16::IndexOf("abcabc", "c", 3), 5);
    // An empty needle is found at the start position itself, even at the very end.
    EXPECT_EQ(Utf16::IndexOf("abc", ""), 0);
    EXPECT_EQ(Utf16::IndexOf("abc", "", 3), 3);
    EXPECT_EQ(Utf16::IndexOf(mixed, u'b'), 3);
    EXPECT_EQ(Utf16::IndexOf("ABC", "b"), -1);  // ordinal
    EXPECT_THROW(Utf16::IndexOf("abc", "a", 4), runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(Utf16::IndexOf(mixed, "a", -1), runtime::ArgumentOutOfRangeException);
}

}  // namespace
