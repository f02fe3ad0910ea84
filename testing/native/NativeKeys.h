#pragma once

#include <optional>
#include <string>

namespace zt::testing {

// The keys of one test run, made on first use and never stored: a 1024-bit
// RSA pair, a self-signed X.509 certificate of its public half (DER), the
// public key as PEM and the private key as PKCS#8 DER.
struct NativeKeys {
    std::string certificateDer;
    std::string publicKeyPem;
    std::string privateKeyDer;

    static const NativeKeys& ForRun();
    // A fresh set with a key of `bits` bits.
    static NativeKeys Make(int bits);

    // PKCS#1 v1.5 decryption of one block with the private key.
    std::optional<std::string> Decrypt(const std::string& block) const;
    // Base64, Base64 again, then RSA: the account service's reading of a
    // wire value.
    std::optional<std::string> DecryptWireValue(const std::string& text) const;
    // PKCS#1 v1.5 (type 1) encryption with the private key: what the public
    // key of the PEM recovers.
    std::optional<std::string> PrivateEncrypt(const std::string& text) const;
};

}  // namespace zt::testing
