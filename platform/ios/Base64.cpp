/*
 * Converts bytes to Base64 text and back with OpenSSL's block functions. Decoding collects the
 * symbols apart from their padding and checks both counts. It then rebuilds the padding itself, so
 * strict and lenient input reach OpenSSL in the same form.
 */
#include "platform/ios/Base64.h"

#include <cctype>

#include <openssl/evp.h>

namespace zt::iOS {

namespace {
bool InAlphabet(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/'; }
}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // The extra byte takes the terminating zero that EVP_EncodeBlock writes: 4 bytes need 4 * 2 +
    // 1 = 9, and the resize keeps 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                 reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text, bool lenient) {
    std::string symbols;
    symbols.reserve(text.size() + 3);
    std::size_t padding = 0;
    for (char c : text) {
        if (c == '=') {
            ++padding;
        } else if (!InAlphabet(c)) {
            if (!lenient) return std::nullopt;
        } else if (padding > 0 && !lenient) {
            return std::nullopt;  // nothing but padding may follow padding
        } else {
            symbols += c;
        }
    }
    std::size_t rest = symbols.size() % 4;
    // One leftover symbol carries six bits, too few for a byte, so lenient input fails here too.
    if (rest == 1) return std::nullopt;
    if (!lenient && (padding > 2 || (rest == 0 ? padding != 0 : padding != 4 - rest))) return std::nullopt;
    // "QQ" has rest 2 and gets two '='; the decoder then reports 3 bytes, of which 1 is kept.
    std::size_t missing = rest == 0 ? 0 : 4 - rest;
    symbols.append(missing, '=');
    if (symbols.empty()) return std::string();
    std::string out(symbols.size() / 4 * 3, '\0');
    int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                 reinterpret_cast<const unsigned char*>(symbols.data()), static_cast<int>(symbols.size()));
    if (length < 0) return std::nullopt;
    // The block decoder counts the padded group as three bytes.
    out.resize(static_cast<std::size_t>(length) - missing);
    return out;
}

}  // namespace zt::iOS
