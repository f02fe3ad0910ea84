#include "platform/ios/Base64.h"

namespace zt::iOS {

namespace {
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += Alphabet[n & 63];
    }
    if (i < bytes.size()) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text, bool lenient) {
    std::string symbols;
    symbols.reserve(text.size());
    std::size_t padding = 0;
    for (char c : text) {
        if (c == '=') {
            ++padding;
            continue;
        }
        if (ValueOf(c) < 0) {
            if (lenient) continue;
            return std::nullopt;
        }
        // Nothing but padding may follow padding.
        if (padding > 0 && !lenient) return std::nullopt;
        symbols += c;
    }
    if (symbols.size() % 4 == 1) return std::nullopt;
    if (!lenient && ((symbols.size() + padding) % 4 != 0 || padding > 2)) return std::nullopt;
    std::string out;
    out.reserve(symbols.size() / 4 * 3 + 2);
    unsigned buffer = 0;
    int bits = 0;
    for (char c : symbols) {
        buffer = (buffer << 6) | static_cast<unsigned>(ValueOf(c));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

}  // namespace zt::iOS
