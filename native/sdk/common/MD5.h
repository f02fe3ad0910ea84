#pragma once

#include <string>
#include <string_view>

namespace zt {

// The text class's digest extension.
class MD5 {
public:
    // 32 upper-case hex digits of the MD5 of the UTF-8 bytes up to the first NUL.
    static std::string md5(std::string_view text);
    // 40 lower-case hex digits of the SHA-1 of the UTF-8 bytes.
    static std::string sha1(std::string_view text);
};

}  // namespace zt
