#include "native/account/screens/RvInputRules.h"

#include <algorithm>
#include <regex>

#include "native/sdk/common/TextValues.h"

namespace zt {

std::string RvInputRules::WithoutDashes(const std::string& text) {
    std::string result;
    std::copy_if(text.begin(), text.end(), std::back_inserter(result), [](char c) { return c != '-'; });
    return result;
}

bool RvInputRules::IsMobile(const std::string& text) {
    static const std::regex pattern("1[0-9]{10}");
    return std::regex_match(text, pattern);
}

bool RvInputRules::IsSingleByteText(const std::string& text) {
    std::size_t length = TextValues::utf16Length(text);
    return length >= 6 && length < 32 && length == text.size() && text.find(' ') == std::string::npos;
}

bool RvInputRules::IsBindAccount(const std::string& text) {
    static const std::regex pattern("[a-zA-Z0-9_\\-@.]{6,31}");
    return std::regex_match(text, pattern);
}

bool RvInputRules::IsIdentityCard(const std::string& text) {
    static constexpr int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr char checks[11] = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};
    if (text.size() != 18) return false;
    int sum = 0;
    for (int i = 0; i < 17; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        sum += (text[i] - '0') * weights[i];
    }
    char last = text[17] == 'x' ? 'X' : text[17];
    return last == checks[sum % 11];
}

bool RvInputRules::IsRealName(const std::string& text) {
    // Every ideograph of the range is three UTF-8 bytes: E4 B8 80 to E9 BE A5.
    if (text.size() % 3 != 0 || !TextValues::isValidUtf8(text)) return false;
    std::size_t count = text.size() / 3;
    if (count < 2 || count > 15) return false;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        auto byte = [&](std::size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(text[at])); };
        if ((byte(i) & 0xF0) != 0xE0) return false;
        unsigned point = ((byte(i) & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
        if (point < 0x4E00 || point > 0x9FA5) return false;
    }
    return true;
}

}  // namespace zt
