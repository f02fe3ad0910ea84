#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace zt::iOS {

// The block ciphers and digests the native side calls, on OpenSSL 3 in a
// private library context that loads the default and the legacy provider
// (single DES lives only in the legacy one); the process-wide context is left
// as it is. Keys, IVs and data are bytes; a wrong key or IV length, or bad
// padding on decryption, gives null.
class Crypto {
public:
    enum class Operation { Encrypt, Decrypt };

    // Single DES, 8-byte key, PKCS#7 padding.
    static std::optional<std::string> DesCbc(Operation operation, std::string_view key, std::string_view iv,
                                             std::string_view data);
    static std::optional<std::string> DesEcb(Operation operation, std::string_view key, std::string_view data);
    // AES-128, 16-byte key and IV, PKCS#7 padding.
    static std::optional<std::string> Aes128Cbc(Operation operation, std::string_view key, std::string_view iv,
                                                std::string_view data);

    // Raw digests (16 and 20 bytes).
    static std::string Md5(std::string_view data);
    static std::string Sha1(std::string_view data);
    // Lower-case hexadecimal of bytes.
    static std::string Hex(std::string_view bytes);
};

// An RSA key: public from a certificate or a PEM/DER public key, private from
// a PKCS#8/PKCS#1 DER key or a PKCS#12 file. Operations work on one block.
class RsaKey {
public:
    static std::optional<RsaKey> PublicFromCertificateDER(std::string_view der);
    static std::optional<RsaKey> PublicFromPEM(std::string_view pem);
    static std::optional<RsaKey> PrivateFromDER(std::string_view der);
    static std::optional<RsaKey> PrivateFromPKCS12(std::string_view p12, const std::string& password);

    // The modulus length in bytes (128 for a 1024-bit key).
    int blockSize() const;
    // PKCS#1 v1.5 encryption of at most blockSize() - 11 bytes.
    std::optional<std::string> EncryptPKCS1v15(std::string_view block) const;
    // Private-key decryption of one block without padding removal.
    std::optional<std::string> DecryptRaw(std::string_view block) const;
    // Public-key recovery of a PKCS#1 v1.5 block made with the private key.
    std::optional<std::string> PublicDecryptPKCS1v15(std::string_view block) const;

private:
    struct Holder;
    static std::optional<RsaKey> Adopt(::evp_pkey_st* key);
    explicit RsaKey(std::shared_ptr<Holder> key);
    std::shared_ptr<Holder> key_;
};

}  // namespace zt::iOS
