/*
 * Wraps OpenSSL for block ciphers, digests and RSA keys. Ciphers, digests, key decoding and RSA
 * operations share one private library context. The key loaders hand their raw key to Adopt, which
 * accepts RSA alone and places it in a shared holder that frees it. Failures come back as an empty
 * optional, or as an empty string from the digests.
 */
#include "platform/ios/Crypto.h"

#include <mutex>

#include <openssl/core_names.h>
#include <openssl/decoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace zt::iOS {

namespace {

// The private library context, made once for the process and never freed
// (providers unloaded at exit would race with late users).
OSSL_LIB_CTX* Context() {
    static OSSL_LIB_CTX* context = [] {
        OSSL_LIB_CTX* ctx = OSSL_LIB_CTX_new();
        OSSL_PROVIDER_load(ctx, "default");
        // Single DES lives in the legacy provider. Loading a provider explicitly turns off the
        // automatic default one, so both are loaded by name.
        OSSL_PROVIDER_load(ctx, "legacy");
        return ctx;
    }();
    return context;
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Runs one whole message through a cipher in a single update and final step. OpenSSL's standard
// padding stays on, so encryption always adds 1 byte to a full block, and decryption fails when
// the padding does not check out.
std::optional<std::string> Cipher(const char* name, Crypto::Operation operation, std::string_view key,
                                  std::string_view iv, std::string_view data) {
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(Context(), name, nullptr);
    if (!cipher) return std::nullopt;
    std::optional<std::string> out;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    bool encrypt = operation == Crypto::Operation::Encrypt;
    // OpenSSL reads as many key and IV bytes as the cipher wants, whatever the strings hold, so a
    // wrong length must be refused first. ECB has an IV length of 0 and passes with an empty one.
    if (ctx && static_cast<int>(key.size()) == EVP_CIPHER_get_key_length(cipher) &&
        static_cast<int>(iv.size()) == EVP_CIPHER_get_iv_length(cipher) &&
        EVP_CipherInit_ex2(ctx, cipher, Bytes(key), iv.empty() ? nullptr : Bytes(iv), encrypt ? 1 : 0, nullptr) == 1) {
        // Leaves room for the padding: 16 bytes under AES grow to 32, and the buffer holds 16 + 16
        // + 16 = 48.
        std::string buffer(data.size() + static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher)) + 16, '\0');
        int written = 0;
        int last = 0;
        auto* target = reinterpret_cast<unsigned char*>(buffer.data());
        if (EVP_CipherUpdate(ctx, target, &written, Bytes(data), static_cast<int>(data.size())) == 1 &&
            EVP_CipherFinal_ex(ctx, target + written, &last) == 1) {
            buffer.resize(static_cast<std::size_t>(written + last));
            out = std::move(buffer);
        }
    }
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(cipher);
    return out;
}

std::string Digest(const char* name, std::string_view data) {
    EVP_MD* md = EVP_MD_fetch(Context(), name, nullptr);
    std::string out;
    if (!md) return out;
    unsigned char buffer[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), buffer, &length, md, nullptr) == 1)
        out.assign(reinterpret_cast<char*>(buffer), length);
    EVP_MD_free(md);
    return out;
}

}  // namespace

std::optional<std::string> Crypto::DesCbc(Operation operation, std::string_view key, std::string_view iv,
                                          std::string_view data) {
    return Cipher("DES-CBC", operation, key, iv, data);
}

std::optional<std::string> Crypto::DesEcb(Operation operation, std::string_view key, std::string_view data) {
    return Cipher("DES-ECB", operation, key, {}, data);
}

std::optional<std::string> Crypto::Aes128Cbc(Operation operation, std::string_view key, std::string_view iv,
                                             std::string_view data) {
    return Cipher("AES-128-CBC", operation, key, iv, data);
}

std::string Crypto::Md5(std::string_view data) { return Digest("MD5", data); }
std::string Crypto::Sha1(std::string_view data) { return Digest("SHA1", data); }

std::string Crypto::Hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The unsigned type keeps the shift from giving a negative index for bytes above 127. 0xAB
    // yields digits 10 and 11, "ab".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Owns the OpenSSL key, which is freed when the last shared pointer to the holder goes.
struct RsaKey::Holder {
    EVP_PKEY* key = nullptr;
    ~Holder() { EVP_PKEY_free(key); }
};

RsaKey::RsaKey(std::shared_ptr<Holder> key) : key_(std::move(key)) {}

namespace {
// Keeps `key` when it is an RSA key; frees it otherwise.
EVP_PKEY* OnlyRsa(EVP_PKEY* key) {
    if (key && EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
        EVP_PKEY_free(key);
        key = nullptr;
    }
    return key;
}

// Leaving the structure argument null lets the decoder accept any RSA layout it knows in the given
// format. The caller owns the returned key.
EVP_PKEY* Decode(std::string_view bytes, const char* format, int selection) {
    EVP_PKEY* key = nullptr;
    OSSL_DECODER_CTX* decoder =
        OSSL_DECODER_CTX_new_for_pkey(&key, format, nullptr, "RSA", selection, Context(), nullptr);
    if (!decoder) return nullptr;
    // The decoder moves both the pointer and the remaining length forward, so it works on local
    // copies.
    const unsigned char* cursor = Bytes(bytes);
    size_t left = bytes.size();
    if (OSSL_DECODER_from_data(decoder, &cursor, &left) != 1) key = nullptr;
    OSSL_DECODER_CTX_free(decoder);
    return key;
}
}  // namespace

// Takes ownership in every case: a key of another type is freed, and null from a failed load gives
// an empty result.
std::optional<RsaKey> RsaKey::Adopt(EVP_PKEY* key) {
    key = OnlyRsa(key);
    if (!key) return std::nullopt;
    auto holder = std::make_shared<Holder>();
    holder->key = key;
    return RsaKey(std::move(holder));
}

std::optional<RsaKey> RsaKey::PublicFromCertificateDER(std::string_view der) {
    const unsigned char* cursor = Bytes(der);
    X509* certificate = d2i_X509(nullptr, &cursor, static_cast<long>(der.size()));
    if (!certificate) return std::nullopt;
    // This call returns a reference of its own, so the key outlives the certificate freed next.
    EVP_PKEY* key = X509_get_pubkey(certificate);
    X509_free(certificate);
    return Adopt(key);
}

// Both the SubjectPublicKeyInfo and the older "RSA PUBLIC KEY" form.
std::optional<RsaKey> RsaKey::PublicFromPEM(std::string_view pem) {
    return Adopt(Decode(pem, "PEM", EVP_PKEY_PUBLIC_KEY));
}

std::optional<RsaKey> RsaKey::PrivateFromDER(std::string_view der) {
    return Adopt(Decode(der, "DER", EVP_PKEY_KEYPAIR));
}

std::optional<RsaKey> RsaKey::PrivateFromPKCS12(std::string_view p12, const std::string& password) {
    const unsigned char* cursor = Bytes(p12);
    PKCS12* bundle = d2i_PKCS12(nullptr, &cursor, static_cast<long>(p12.size()));
    if (!bundle) return std::nullopt;
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    // A wrong password fails here. The certificate is requested along with the key and has to be
    // freed separately.
    if (PKCS12_parse(bundle, password.c_str(), &key, &certificate, nullptr) != 1) key = nullptr;
    X509_free(certificate);
    PKCS12_free(bundle);
    return Adopt(key);
}

// The modulus size in bytes, 256 for a 2048-bit key.
int RsaKey::blockSize() const { return EVP_PKEY_get_size(key_->key); }

namespace {
enum class RsaOperation { Encrypt, Decrypt, Recover };

// Runs one RSA operation on one block. Recover applies the public key to data made with the
// private key, the reverse of signing.
std::optional<std::string> Rsa(EVP_PKEY* key, RsaOperation operation, int padding, std::string_view input) {
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(Context(), key, nullptr);
    if (!ctx) return std::nullopt;
    int ok = operation == RsaOperation::Encrypt   ? EVP_PKEY_encrypt_init(ctx)
             : operation == RsaOperation::Decrypt ? EVP_PKEY_decrypt_init(ctx)
                                                  : EVP_PKEY_verify_recover_init(ctx);
    std::optional<std::string> out;
    // The padding can be set only after the operation has been initialised.
    if (ok == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, padding) == 1) {
        std::string buffer(static_cast<std::size_t>(EVP_PKEY_get_size(key)), '\0');
        // Goes in as the buffer's capacity and comes back as the number of bytes written, which is
        // smaller once padding is removed.
        size_t length = buffer.size();
        auto* target = reinterpret_cast<unsigned char*>(buffer.data());
        int done = operation == RsaOperation::Encrypt
                       ? EVP_PKEY_encrypt(ctx, target, &length, Bytes(input), input.size())
                   : operation == RsaOperation::Decrypt
                       ? EVP_PKEY_decrypt(ctx, target, &length, Bytes(input), input.size())
                       : EVP_PKEY_verify_recover(ctx, target, &length, Bytes(input), input.size());
        if (done == 1) {
            buffer.resize(length);
            out = std::move(buffer);
        }
    }
    EVP_PKEY_CTX_free(ctx);
    return out;
}
}  // namespace

std::optional<std::string> RsaKey::EncryptPKCS1v15(std::string_view block) const {
    // This padding takes at least 11 bytes: three fixed ones and eight random ones. A 256-byte
    // block thus carries at most 245 bytes of data.
    if (static_cast<int>(block.size()) > blockSize() - 11) return std::nullopt;
    return Rsa(key_->key, RsaOperation::Encrypt, RSA_PKCS1_PADDING, block);
}

std::optional<std::string> RsaKey::DecryptRaw(std::string_view block) const {
    // Without padding the input must fill the block exactly. The output is a full block too, with
    // any padding inside it left for the caller to handle.
    if (static_cast<int>(block.size()) != blockSize()) return std::nullopt;
    return Rsa(key_->key, RsaOperation::Decrypt, RSA_NO_PADDING, block);
}

std::optional<std::string> RsaKey::PublicDecryptPKCS1v15(std::string_view block) const {
    // Checks and strips the signature-type padding, so a block that does not fit this key gives an
    // empty result.
    return Rsa(key_->key, RsaOperation::Recover, RSA_PKCS1_PADDING, block);
}

}  // namespace zt::iOS
