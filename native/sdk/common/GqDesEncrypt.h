#pragma once

#include <optional>
#include <string>

namespace zt {

// A DES text cipher (ECB, PKCS#7, Base64 text); the key is the first 8 bytes
// of the key text, which must be at least that long.
class GqDesEncrypt {
public:
    // operation 0 encrypts (text -> Base64), 1 decrypts (Base64 -> text).
    static std::optional<std::string> encrypt_encryptOrDecrypt_key(const std::string& text, int operation,
                                                                   const std::string& key);
    static std::optional<std::string> encryptWithText_andKey(const std::string& text, const std::string& key) {
        return encrypt_encryptOrDecrypt_key(text, 0, key);
    }
    static std::optional<std::string> decryptWithText_andKey(const std::string& text, const std::string& key) {
        return encrypt_encryptOrDecrypt_key(text, 1, key);
    }
    static std::string hexStringFromString(const std::string& text);
};

}  // namespace zt
