#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/SingletonBase.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

// A cipher operation that could not run: a key of the wrong size, bad
// padding, or no single-DES implementation in this OpenSSL.
class CryptographicException : public runtime::Exception {
public:
    using runtime::Exception::Exception;
    const char* TypeName() const noexcept override { return "CryptographicException"; }
};

// DES-CBC with PKCS #7 padding over byte arrays; the key's 8 bytes are also
// the initialisation vector. The key text is a deployment setting; it has no
// value until one is set.
class DESCryptoHelper : public SingletonBase<DESCryptoHelper> {
public:
    static constexpr int Success = 0;
    static constexpr int NoKey = -15002;

    static std::string get_KeyValue();
    static void SetKeyValue(std::string key);

    // NoKey (result nullopt) without a key text. A key that is not 8 bytes
    // or, when decrypting, bad padding throws CryptographicException.
    static int Encrypt(std::span<const std::uint8_t> input, std::optional<std::vector<std::uint8_t>>& result);
    static int Decrypt(std::span<const std::uint8_t> input, std::optional<std::vector<std::uint8_t>>& result);
    // A random key; bytes beyond ASCII read as '?', as an ASCII text of them did.
    static void GenerateKey();

    // One DES-CBC pass with `key` as key and initialisation vector. Throws
    // CryptographicException on any failure.
    static std::vector<std::uint8_t> Transform(bool encrypt, std::span<const std::uint8_t> key,
                                               std::span<const std::uint8_t> input);
};

}  // namespace zt
