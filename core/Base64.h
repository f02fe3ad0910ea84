#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// Base64 as the managed runtime writes and reads it: the standard alphabet
// with '=' padding and no line breaks; reading skips white space and refuses
// anything else that is not whole groups of four.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    static bool TryDecode(std::string_view text, std::vector<std::uint8_t>& bytes);
};

}  // namespace zt
