#pragma once

#include <string>

namespace zt {

// The local input rules of the account screens, in one place so that every
// form judges a number, a password or a name the same way. Each rule only
// answers; the screens pick the tip.
struct RvInputRules {
    // The text with every "-" removed (how the phone forms read a number).
    static std::string WithoutDashes(const std::string& text);
    // "1" followed by exactly ten ASCII digits, nothing else.
    static bool IsMobile(const std::string& text);
    // 6 to 31 characters, single-byte only, no space: the password rule, and
    // the account rule of the password reset.
    static bool IsSingleByteText(const std::string& text);
    // 6 to 31 characters of letters, digits, "_", "-", "@" and ".".
    static bool IsBindAccount(const std::string& text);
    // 18 characters: 17 digits and the MOD 11-2 check character (x or X for 10).
    static bool IsIdentityCard(const std::string& text);
    // 2 to 15 characters, each a CJK ideograph from U+4E00 to U+9FA5.
    static bool IsRealName(const std::string& text);
};

}  // namespace zt
