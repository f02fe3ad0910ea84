#include "native/account/requests/DES3Util.h"

#include "native/sdk/common/TextValues.h"
#include "platform/ios/Base64.h"
#include "platform/ios/Crypto.h"

namespace zt {

std::optional<std::string> DES3Util::encryptUseDES_key(const std::string& plainText, const std::string& key,
                                                       const std::string& iv) {
    // A short key is refused rather than padded with whatever follows it.
    if (key.size() < 8 || iv.size() != 8) return std::nullopt;
    if (plainText.size() + 1 > MaxCipherBytes) return std::nullopt;
    auto cipher = iOS::Crypto::DesCbc(iOS::Crypto::Operation::Encrypt, std::string_view(key.data(), 8), iv, plainText);
    if (!cipher) return std::nullopt;
    return iOS::Base64::Encode(*cipher);
}

std::optional<std::string> DES3Util::decryptUseDES_key(const std::string& cipherText, const std::string& key,
                                                       const std::string& iv) {
    if (key.size() < 8 || iv.size() != 8) return std::nullopt;
    auto bytes = iOS::Base64::Decode(cipherText, true);
    if (!bytes || bytes->empty() || bytes->size() % 8 != 0 || bytes->size() > MaxCipherBytes) return std::nullopt;
    auto plain = iOS::Crypto::DesCbc(iOS::Crypto::Operation::Decrypt, std::string_view(key.data(), 8), iv, *bytes);
    if (!plain || !TextValues::isValidUtf8(*plain)) return std::nullopt;
    return plain;
}

}  // namespace zt
