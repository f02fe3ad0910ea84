#include "testing/native/NativeKeys.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>

#include "platform/ios/Base64.h"
#include "platform/ios/Crypto.h"

namespace zt::testing {

namespace {

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;

std::string Der(int (*encode)(EVP_PKEY*, unsigned char**), EVP_PKEY* key) {
    unsigned char* bytes = nullptr;
    int length = encode(key, &bytes);
    if (length <= 0) throw std::runtime_error("key encoding failed");
    std::string result(reinterpret_cast<char*>(bytes), static_cast<std::size_t>(length));
    OPENSSL_free(bytes);
    return result;
}

int PrivateDer(EVP_PKEY* key, unsigned char** out) { return i2d_PrivateKey(key, out); }

}  // namespace

NativeKeys NativeKeys::Make(int bits) {
    Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_RSA_gen(static_cast<unsigned>(bits)));
    if (!key) throw std::runtime_error("RSA key generation failed");
    Owned<X509, X509_free> certificate(X509_new());
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 60L * 60 * 24 * 365);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("account service test"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) <= 0) throw std::runtime_error("certificate signing failed");

    NativeKeys keys;
    unsigned char* bytes = nullptr;
    int length = i2d_X509(certificate.get(), &bytes);
    keys.certificateDer.assign(reinterpret_cast<char*>(bytes), static_cast<std::size_t>(length));
    OPENSSL_free(bytes);
    keys.privateKeyDer = Der(PrivateDer, key.get());
    Owned<BIO, BIO_free_all> pem(BIO_new(BIO_s_mem()));
    PEM_write_bio_PUBKEY(pem.get(), key.get());
    char* data = nullptr;
    long size = BIO_get_mem_data(pem.get(), &data);
    keys.publicKeyPem.assign(data, static_cast<std::size_t>(size));
    return keys;
}

const NativeKeys& NativeKeys::ForRun() {
    static const NativeKeys keys = Make(1024);
    return keys;
}

std::optional<std::string> NativeKeys::PrivateEncrypt(const std::string& text) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(privateKeyDer.data());
    Owned<EVP_PKEY, EVP_PKEY_free> key(d2i_AutoPrivateKey(nullptr, &bytes, static_cast<long>(privateKeyDer.size())));
    if (!key) return std::nullopt;
    Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!context || EVP_PKEY_sign_init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0)
        return std::nullopt;
    std::size_t length = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    if (EVP_PKEY_sign(context.get(), nullptr, &length, in, text.size()) <= 0) return std::nullopt;
    std::string out(length, '\0');
    if (EVP_PKEY_sign(context.get(), reinterpret_cast<unsigned char*>(out.data()), &length, in, text.size()) <= 0)
        return std::nullopt;
    out.resize(length);
    return out;
}

std::optional<std::string> NativeKeys::Decrypt(const std::string& block) const {
    auto key = iOS::RsaKey::PrivateFromDER(privateKeyDer);
    if (!key) return std::nullopt;
    auto raw = key->DecryptRaw(block);
    // 00 02 <non-zero padding> 00 <message>
    if (!raw || raw->size() < 11 || (*raw)[0] != 0 || (*raw)[1] != 2) return std::nullopt;
    std::size_t end = raw->find('\0', 2);
    if (end == std::string::npos || end < 10) return std::nullopt;
    return raw->substr(end + 1);
}

std::optional<std::string> NativeKeys::DecryptWireValue(const std::string& text) const {
    auto once = iOS::Base64::Decode(text);
    if (!once) return std::nullopt;
    auto cipher = iOS::Base64::Decode(*once);
    if (!cipher) return std::nullopt;
    return Decrypt(*cipher);
}

}  // namespace zt::testing
