#include "config/TypeParser.h"

#include <vector>

namespace zt {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHex(std::string_view digits, std::uint32_t& value) {
    value = 0;
    for (char c : digits) {
        int digit = HexDigit(c);
        if (digit < 0) return false;
        value = value * 16u + static_cast<std::uint32_t>(digit);
    }
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool ParseComponents(std::string_view inner, std::vector<std::uint32_t>& parts) {
    while (true) {
        std::size_t comma = inner.find(',');
        std::string_view piece = Trim(inner.substr(0, comma));
        if (piece.empty() || piece.size() > 3) return false;
        std::uint32_t value = 0;
        for (char c : piece) {
            if (c < '0' || c > '9') return false;
            value = value * 10u + static_cast<std::uint32_t>(c - '0');
        }
        if (value > 255) return false;
        parts.push_back(value);
        if (comma == std::string_view::npos) return true;
        inner.remove_prefix(comma + 1);
    }
}

}  // namespace

bool TypeParser::ParseColorToInt(std::string_view text, std::uint32_t& color) {
    color = 0;
    if (text.empty()) return false;
    std::string_view hex = text.front() == '#' ? text.substr(1) : text;
    std::uint32_t value = 0;
    if (hex.size() == 8 && ParseHex(hex, value)) {
        color = value;
        return true;
    }
    if (hex.size() == 6 && ParseHex(hex, value)) {
        color = value * 256u + 255u;
        return true;
    }
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        std::vector<std::uint32_t> parts;
        if (!ParseComponents(text.substr(1, text.size() - 2), parts)) return false;
        if (parts.size() == 3) parts.push_back(255);
        if (parts.size() != 4) return false;
        color = parts[0] << 24 | parts[1] << 16 | parts[2] << 8 | parts[3];
        return true;
    }
    return false;
}

}  // namespace zt
