#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/SingletonBase.h"

namespace zt {

// RSA with PKCS #1 v1.5 padding, the whole input in one operation, keys as
// RSAKeyValue XML texts (Modulus, Exponent and, for the private key, P, Q,
// DP, DQ, InverseQ and D, each in Base64). Both keys are deployment
// settings; they have no value until set or generated.
class RSACryptoHelper : public SingletonBase<RSACryptoHelper> {
public:
    static constexpr int Success = 0;
    static constexpr int NoPrivateKey = -15001;
    static constexpr int Failed = -15003;
    static constexpr int GenerateFailed = -15006;
    // Key texts beyond this size are not read.
    static constexpr std::size_t MaxKeyText = 64 * 1024;

    static std::string get_PublicKey();
    static std::string get_PrivateKey();
    static void SetPublicKey(std::string xml);
    static void SetPrivateKey(std::string xml);

    // At most the key size in bytes minus 11 (117 with 1024 bits); Failed with
    // a nullopt result otherwise, or without a usable public key.
    static int Encrypt(std::span<const std::uint8_t> input, std::optional<std::vector<std::uint8_t>>& result);
    // NoPrivateKey without a private key text; Failed on any other failure.
    static int Decrypt(std::span<const std::uint8_t> input, std::optional<std::vector<std::uint8_t>>& result);
    // A fresh 1024-bit pair into both key texts.
    static int GenerateKey();
};

}  // namespace zt
