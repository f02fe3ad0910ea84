/*
 * Pins down the text rules behind the account forms, with one table of accepted and refused texts
 * for each rule. The rules judge the text exactly as given, so even a trailing space makes a
 * mobile number fail. Removing dashes is a separate step that a form may apply first. Many rows
 * sit just inside or just outside a length limit, and most refused texts break one thing only.
 */
#include <string>

#include <gtest/gtest.h>

#include "native/account/screens/RvInputRules.h"

namespace zt {
namespace {

// One text and the verdict expected for it; a failing row prints its text.
struct Case {
    std::string text;
    bool valid;
};

TEST(InputRules, MobileNumberIsOneAndTenDigitsAfterDashesAreRemoved) {
    // Apart from the wrong lengths, these fail on the first digit, a country prefix, a letter or a
    // trailing space. Only dashes are removed beforehand, so the space and the plus sign remain.
    const Case cases[] = {
        {"13812345678", true},     {"138-1234-5678", true}, {"23812345678", false}, {"1381234567", false},
        {"138123456789", false},   {"+8613812345678", false}, {"1381234567a", false}, {"", false},
        {"13812345678 ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RvInputRules::IsMobile(RvInputRules::WithoutDashes(c.text)), c.valid) << c.text;
    // Forms that take the text as typed (certification) refuse the dashes.
    EXPECT_FALSE(RvInputRules::IsMobile("138-1234-5678"));
}

TEST(InputRules, SingleByteRuleTakesSixToThirtyOneAsciiCharactersWithoutSpaces) {
    // The limits are taken on both sides: 5 and 32 characters fail, 6 and 31 pass. The texts with
    // multi-byte characters are within the limits, so they fail for their content. One literal is
    // split because the letters after \xa9 would otherwise be read as more hex digits.
    const Case cases[] = {
        {"abc12", false},
        {"abc123", true},
        {std::string(31, 'a'), true},
        {std::string(32, 'a'), false},
        {"abc 1234", false},
        {"abc123\xe4\xb8\xad", false},   // a CJK character
        {"\xc3\xa9" "abcdef", false},     // a two-byte letter
        {"a!#$%^&*()", true},
    };
    for (const auto& c : cases) EXPECT_EQ(RvInputRules::IsSingleByteText(c.text), c.valid) << c.text;
}

TEST(InputRules, BindingAccountAllowsLettersDigitsAndFourSigns) {
    // The four signs are _ - @ and the dot. "player 01" and "player+01" have an allowed length of
    // nine, so it is the space and the plus that are refused.
    const Case cases[] = {
        {"abcde", false},          {"abc_-@.", true},        {std::string(31, 'z'), true},
        {std::string(32, 'z'), false}, {"player 01", false}, {"player+01", false},
        {"player\xe4\xb8\xad" "01", false}, {"A1_b2-c3@d.e", true},
    };
    for (const auto& c : cases) EXPECT_EQ(RvInputRules::IsBindAccount(c.text), c.valid) << c.text;
}

TEST(InputRules, IdentityNumberNeedsSeventeenDigitsAndTheirCheckCharacter) {
    // The check character is worked out from the 17 digits before it. In the first row their
    // weighted sum is 167, and 167 mod 11 is 2, which stands for X. The pair ending in 4477 and
    // 4478 differs in that last character alone.
    const Case cases[] = {
        {"11010519491231002X", true},
        {"11010519491231002x", true},   // lower-case check character
        {"440304199001011233", true},
        {"110101199003074477", true},
        {"110101199003074478", false},  // wrong check character
        {"440304199001011230", false},
        {"11010519491231002", false},   // 17 characters
        {"11010519491231002X1", false}, // 19 characters
        {"1101051949123100AX", false},  // a letter among the first 17
        {"11010519491231 02X", false},  // a space
        {"+1010519491231002X", false},  // a sign
    };
    for (const auto& c : cases) EXPECT_EQ(RvInputRules::IsIdentityCard(c.text), c.valid) << c.text;
}

TEST(InputRules, LegalNameIsTwoToFifteenIdeographs) {
    const std::string one = "\xe7\x8e\x8b";  // U+738B
    std::string fifteen, sixteen;
    for (int i = 0; i < 15; ++i) fifteen += one;
    sixteen = fifteen + one;
    // Length counts characters, not bytes: fifteen ideographs are 45 bytes of UTF-8 and still
    // pass. A middle dot or a space between ideographs is refused at any length.
    const Case cases[] = {
        {one, false},
        {one + one, true},
        {fifteen, true},
        {sixteen, false},
        {one + "\xc2\xb7" + one, false},          // middle dot
        {"Wang Li", false},
        {"\xe4\xb8\x80" "\xe9\xbe\xa5", true},      // U+4E00 and U+9FA5, the ends of the range
        {"\xe4\xb8\x80" "\xe9\xbe\xa6", false},     // U+9FA6, just past it
        {one + " " + one, false},
    };
    for (const auto& c : cases) EXPECT_EQ(RvInputRules::IsRealName(c.text), c.valid) << c.text;
}

}  // namespace
}  // namespace zt
