#pragma once

#include <string>

namespace zt {

// The blank escape of the native side's file names: every blank becomes
// "[32]" and back. The other three operations are placeholders that answer
// nothing useful.
class UrlEncode {
public:
    // "" for an empty text.
    static std::string HttpUrlEncode(const std::string& text);
    static std::string HttpUrlDecode(const std::string& text);
    static std::string UrlEncodeFormat(const std::string&) { return {}; }
    static std::string DecimalToHexString(long long) { return {}; }
    static int hexchar2int(char) { return 0; }
};

}  // namespace zt
