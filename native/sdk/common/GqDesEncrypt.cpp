#include "native/sdk/common/GqDesEncrypt.h"

#include "native/sdk/common/TextValues.h"
#include "platform/ios/Base64.h"
#include "platform/ios/Crypto.h"

namespace zt {

std::optional<std::string> GqDesEncrypt::encrypt_encryptOrDecrypt_key(const std::string& text, int operation,
                                                                      const std::string& key) {
    if (key.size() < 8) return std::nullopt;
    std::string_view desKey(key.data(), 8);
    if (operation == 0) {
        auto cipher = iOS::Crypto::DesEcb(iOS::Crypto::Operation::Encrypt, desKey, text);
        if (!cipher) return std::nullopt;
        return iOS::Base64::Encode(*cipher);
    }
    auto bytes = iOS::Base64::Decode(text, true);
    if (!bytes) return std::nullopt;
    auto plain = iOS::Crypto::DesEcb(iOS::Crypto::Operation::Decrypt, desKey, *bytes);
    if (!plain || !TextValues::isValidUtf8(*plain)) return std::nullopt;
    return plain;
}

std::string GqDesEncrypt::hexStringFromString(const std::string& text) { return iOS::Crypto::Hex(text); }

}  // namespace zt
