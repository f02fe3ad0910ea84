/*
 * Converts between bytes and Base64 text by packing three bytes into a 24-bit group and cutting it
 * into four 6-bit digits, or the reverse. Encoding looks digits up in Alphabet, and decoding
 * inverts that table through Value. Decoding first strips white space, so its length and padding
 * checks see only significant characters.
 */
#include "core/Base64.h"

namespace zt {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for '=' too, which is how TryDecode refuses padding that stands before the end.
int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Four characters for each started group of three: 4 bytes give 6 / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) text += Alphabet[(group >> shift) & 63];
    }
    std::size_t rest = bytes.size() - i;
    // One byte left gives two digits and "==", two bytes give three digits and "=": "M" becomes
    // "TQ==" and "Ma" becomes "TWE=".
    if (rest > 0) {
        std::uint32_t group = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += rest == 2 ? Alphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Empty or all-blank text succeeds with no bytes. On false, bytes may still hold the groups
// decoded before the bad character, so use it only after true.
bool Base64::TryDecode(std::string_view text, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c)) compact += c;
    if (compact.size() % 4 != 0) return false;
    std::size_t padding = 0;
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
    bytes.reserve(compact.size() / 4 * 3);
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        bool last = i + 4 == compact.size();
        std::uint32_t group = 0;
        int digits = last ? 4 - static_cast<int>(padding) : 4;
        for (int k = 0; k < 4; ++k) {
            // Padding places count as zero digits, so the group is always shifted four times and
            // its bytes sit at the same positions.
            int value = k < digits ? Value(compact[i + k]) : 0;
            if (value < 0) return false;
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (digits > 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (digits > 3) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return true;
}

}  // namespace zt
