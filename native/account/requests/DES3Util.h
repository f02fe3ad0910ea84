#pragma once

#include <optional>
#include <string>

namespace zt {

// Single DES in CBC mode with PKCS#7 padding under the store IV, as the
// saved-accounts file was always written. At most 1023 plain bytes (the
// output holds 1024); the key is the first 8 bytes of the key text.
class DES3Util {
public:
    static constexpr std::size_t MaxCipherBytes = 1024;

    static std::optional<std::string> encryptUseDES_key(const std::string& plainText, const std::string& key,
                                                        const std::string& iv);
    static std::optional<std::string> decryptUseDES_key(const std::string& cipherText, const std::string& key,
                                                        const std::string& iv);
};

}  // namespace zt
