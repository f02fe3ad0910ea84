#pragma once

#include <string>
#include <string_view>

namespace zt {

// An integer's text between the bases 2, 8, 10 and 16. Base 10 has a minus
// sign; the other bases hold the 32-bit two's-complement pattern.
class TypeChangeHelper {
public:
    static constexpr int Success = 0;
    static constexpr int UnsupportedBase = -15010;
    static constexpr int NotConvertible = -15011;

    // Binary results of 3 to 7 digits are padded with zeros to a byte's 8.
    static int ConvertBase(std::string_view text, int fromBase, int toBase, std::string& result);
};

}  // namespace zt
