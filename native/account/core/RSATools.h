#pragma once

#include <optional>
#include <string>

#include "platform/ios/Crypto.h"

namespace zt {

// The account service's public key, read from "public_key.der" (an X.509
// certificate) of "RvSDKResource.bundle" each time an object is made. Plain
// texts of at most the key's block size less 12 bytes are encrypted
// (PKCS#1 v1.5) into one block of the key's own size, so longer keys work
// as well as 1024-bit ones.
class RSATools {
public:
    // Nothing (and a log line) when the file, certificate or key is unusable.
    static std::optional<RSATools> init();

    std::optional<std::string> encryptWithData(const std::string& data) const;
    std::optional<std::string> encryptWithString(const std::string& content) const { return encryptWithData(content); }
    // Base64 of encryptWithString.
    std::optional<std::string> encryptToString(const std::string& content) const;
    static std::string base64forData(const std::string& data);
    // Public-key recovery with "rsa_public_key.pem" of the bundle.
    static std::optional<std::string> decryptToString(const std::optional<std::string>& content);

    // maxPlainLen: the key's block size less 12 (116 for 1024 bits).
    std::size_t maxPlainLen() const { return static_cast<std::size_t>(key_.blockSize() - 12); }

private:
    explicit RSATools(iOS::RsaKey key) : key_(std::move(key)) {}
    iOS::RsaKey key_;
};

}  // namespace zt
