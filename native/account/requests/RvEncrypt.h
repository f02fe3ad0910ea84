#pragma once

#include <optional>
#include <string>

namespace zt {

// The account SDK's two ciphers: RSA for values sent to the account service,
// DES for passwords kept in the saved-accounts file. The store key and IV
// come from the native settings; saved passwords are obscured, not protected.
class RvEncrypt {
public:
    // Base64 of the Base64 of the RSA ciphertext (232 characters for a
    // 1024-bit key); "" when the key is unusable or the value too long.
    static std::string encryptWithContent(const std::string& content);
    static std::optional<std::string> decryptWithContent(const std::string& content);
    // Absent and empty texts come back unchanged.
    static std::optional<std::string> DESEncryptWithContent(const std::optional<std::string>& content);
    static std::optional<std::string> DESDecryptWithContent(const std::optional<std::string>& content);
};

}  // namespace zt
