#pragma once

#include <optional>
#include <string>

#include "platform/ios/Crypto.h"

namespace zt {

// The account service's public key, read from "public_key.der" (an X.509
// certificate) of "RvSDKResource.bundle" each time an object is made.
class RSATools {
public:
    // Nothing (and a log line) when the file, certificate or key is unusable.
    static std::optional<RSATools> init();

    // Base64 of the PKCS#1 v1.5 encryption of the UTF-8 bytes; "" (logged)
    // when the value is longer than the block size less 12 bytes.
    std::string encryptToString(const std::string& content) const;
    // Public-key recovery with "rsa_public_key.pem" of the bundle.
    static std::optional<std::string> decryptToString(const std::optional<std::string>& content);

    int maxPlainLength() const { return key_.blockSize() - 12; }

private:
    explicit RSATools(iOS::RsaKey key) : key_(std::move(key)) {}
    iOS::RsaKey key_;
};

}  // namespace zt
