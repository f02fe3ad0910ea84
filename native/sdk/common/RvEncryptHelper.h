#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ios/Crypto.h"

namespace zt {

// A text dictionary of the SDK: key to value text.
using TextMap = std::map<std::string, std::string>;

// The dictionary addition of the SDK: an absent value is stored as "".
struct Addtion {
    static void setInstance_ForKey(TextMap& dictionary, const std::optional<std::string>& value,
                                   const std::string& key) {
        dictionary[key] = value.value_or("");
    }
};

// AES-128-CBC of texts into Base64. Key and IV are texts whose UTF-8 bytes
// fill a zero-filled 16-byte block (longer ones are cut at 16). The plain
// bytes get 1 to 16 zero bytes and then PKCS#7, so the receiver strips the
// PKCS#7 block and then the trailing zeros.
class AESEncryptor {
public:
    static std::optional<std::string> AES128Encrypt_withKey_andGIv(std::string_view text, std::string_view key,
                                                                   std::string_view iv);
    // The zero bytes stay at the end of the text; not UTF-8 gives nothing.
    static std::optional<std::string> AES128Decrypt_withKey_andGIv(std::string_view base64, std::string_view key,
                                                                   std::string_view iv);
};

// RSA with keys given as text. A key reference is the platform key; the
// block routines take it by value, so nothing outlives them.
class RSAEncryptor {
public:
    using KeyRef = std::optional<iOS::RsaKey>;

    static std::optional<std::string> encryptString_publicKey(const std::optional<std::string>& text,
                                                              const std::optional<std::string>& publicKey);
    static std::optional<std::string> encryptData_publicKey(const std::optional<std::string>& data,
                                                            const std::optional<std::string>& publicKey);
    // A Base64 SubjectPublicKeyInfo, with or without its PEM marker lines;
    // blanks, tabs and line breaks anywhere are ignored. Only rsaEncryption keys.
    static KeyRef addPublicKey(const std::string& key);
    static std::optional<std::string> stripPublicKeyHeader(std::string_view der);
    // PKCS#1 v1.5 in chunks of the block size less 11.
    static std::optional<std::string> encryptData_withKeyRef(std::string_view data, KeyRef key);

    static std::optional<std::string> decryptString_privateKey(const std::optional<std::string>& base64,
                                                               const std::optional<std::string>& privateKey);
    static std::optional<std::string> decryptData_privateKey(const std::optional<std::string>& data,
                                                             const std::optional<std::string>& privateKey);
    // A Base64 PKCS#8 PrivateKeyInfo, with or without the RSA private key markers.
    static KeyRef addPrivateKey(const std::string& key);
    static std::optional<std::string> stripPrivateKeyHeader(std::string_view der);
    // Raw blocks of the key's size; of each, the bytes between its first and next zero byte.
    static std::optional<std::string> decryptData_withKeyRef(std::string_view data, KeyRef key);

    static std::optional<std::string> encryptString_publicKeyWithContentsOfFile(const std::string& text,
                                                                                const std::string& certificatePath);
    static KeyRef getPublicKeyRefWithContentsOfFile(const std::string& certificatePath);
    static std::optional<std::string> encryptString_publicKeyRef(const std::string& text, KeyRef key);
    static std::optional<std::string> decryptString_privateKeyWithContentsOfFile_password(
        const std::string& base64, const std::string& p12Path, const std::optional<std::string>& password);
    static KeyRef getPrivateKeyRefWithContentsOfFile_password(const std::string& p12Path,
                                                              const std::optional<std::string>& password);
    static std::optional<std::string> decryptString_privateKeyRef(const std::string& base64, KeyRef key);
};

// The entry the payment and tracking code call.
class RvEncryptHelper {
public:
    std::optional<std::string> encryptWithString_andPublicKey(const std::string& text,
                                                              const std::string& publicKey) const {
        return RSAEncryptor::encryptString_publicKey(text, publicKey);
    }
    std::optional<std::string> AESEncryptWithString_andKey_andIv(std::string_view text, std::string_view key,
                                                                 std::string_view iv) const {
        return AESEncryptor::AES128Encrypt_withKey_andGIv(text, key, iv);
    }
    std::optional<std::string> AESDecryptWithString_andKey_andIv(std::string_view base64, std::string_view key,
                                                                 std::string_view iv) const {
        return AESEncryptor::AES128Decrypt_withKey_andGIv(base64, key, iv);
    }
};

}  // namespace zt
