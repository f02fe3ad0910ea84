/*
 * Checks the digests, block ciphers and RSA keys against known vectors, round trips and malformed
 * input. The RSA test builds its own key and certificate with OpenSSL, exports them in several
 * encodings, and expects the keys read back from each to work together.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include "platform/ios/Base64.h"
#include "platform/ios/Crypto.h"

namespace {

using zt::iOS::Crypto;
using zt::iOS::RsaKey;
using Op = Crypto::Operation;

// Turns each pair of hex digits into one byte, so "0e32" gives 0x0e and 0x32. A trailing single
// digit is dropped, and std::stoi throws on a pair that does not start with a hex digit.
std::string FromHex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

TEST(Crypto, DigestsMatchTheirReferenceValues) {
    EXPECT_EQ(Crypto::Hex(Crypto::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Hex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::Hex(Crypto::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Crypto, SingleDesMatchesTheClassicVectorAndPadsAlways) {
    // The classic single-DES vector: key 133457799BBCDFF1, block 0123456789ABCDEF.
    std::string key = FromHex("133457799bbcdff1");
    auto ecb = Crypto::DesEcb(Op::Encrypt, key, FromHex("0123456789abcdef"));
    ASSERT_TRUE(ecb);
    ASSERT_EQ(ecb->size(), 16u);  // a whole block of padding follows
    EXPECT_EQ(Crypto::Hex(ecb->substr(0, 8)), "85e813540f0ab405");

    std::string iv = "01234567";
    // The lengths cover a partial block, an exact block and a long text one byte short of a block
    // boundary.
    for (std::string plain : {std::string("a"), std::string("12345678"), std::string(1023, 'z')}) {
        auto sealed = Crypto::DesCbc(Op::Encrypt, key, iv, plain);
        ASSERT_TRUE(sealed);
        // Padding adds 1 to 8 bytes, so lengths 1, 8 and 1023 become 8, 16 and 1024.
        EXPECT_EQ(sealed->size(), (plain.size() / 8 + 1) * 8);
        EXPECT_EQ(Crypto::DesCbc(Op::Decrypt, key, iv, *sealed), plain);
    }
    EXPECT_FALSE(Crypto::DesCbc(Op::Encrypt, "short", iv, "x"));
    // Nine bytes are not a whole number of 8-byte blocks.
    EXPECT_FALSE(Crypto::DesCbc(Op::Decrypt, key, iv, "not eight"));
    auto sealed = *Crypto::DesCbc(Op::Encrypt, key, iv, "secret");
    // A wrong key usually breaks the padding, but may by chance leave a valid one. The test
    // therefore accepts either no result or any text other than the original.
    EXPECT_FALSE(Crypto::DesCbc(Op::Decrypt, FromHex("0e482108d18d9200"), iv, sealed) == std::string("secret"));
}

TEST(Crypto, Aes128CbcMatchesTheStandardVector) {
    // The first block of the published CBC-AES128 example.
    std::string key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    auto sealed = Crypto::Aes128Cbc(Op::Encrypt, key, iv, FromHex("6bc1bee22e409f96e93d7e117393172a"));
    ASSERT_TRUE(sealed);
    // Only the first block is compared: in CBC it depends on the key, the IV and the first
    // plaintext block, not on what follows.
    EXPECT_EQ(Crypto::Hex(sealed->substr(0, 16)), "7649abac8119b246cee98e9b12e9197d");
    EXPECT_EQ(Crypto::Aes128Cbc(Op::Decrypt, key, iv, *sealed), FromHex("6bc1bee22e409f96e93d7e117393172a"));
    EXPECT_FALSE(Crypto::Aes128Cbc(Op::Encrypt, key, "short", "x"));
}

// A fresh 1024-bit key with a self-signed certificate, made by the test.
struct TestIdentity {
    std::string certificateDer;
    std::string publicPem;
    std::string privateDer;
    std::string p12;

    // Builds one key pair and exports it as a certificate, a PEM public key, a DER private key and
    // a password-protected bundle. The OpenSSL objects are freed at the end, since the members
    // hold copies of the bytes.
    TestIdentity() {
        EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(1024));
        X509* cert = X509_new();
        // The version field counts from zero, so 2 means X.509 v3.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
        // Issuer equal to subject makes the certificate self-issued. Signing comes last because
        // the signature covers the fields set before it.
        X509_set_issuer_name(cert, X509_get_subject_name(cert));
        X509_sign(cert, key, EVP_sha256());
        certificateDer = Der([&](unsigned char** out) { return i2d_X509(cert, out); });
        privateDer = Der([&](unsigned char** out) { return i2d_PrivateKey(key, out); });
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, key);
        char* data = nullptr;
        long length = BIO_get_mem_data(bio, &data);
        // The data pointer refers to the BIO's own buffer, so the bytes must be copied before
        // BIO_free.
        publicPem.assign(data, static_cast<std::size_t>(length));
        BIO_free(bio);
        PKCS12* bundle = PKCS12_create("pass", "test", key, cert, nullptr, 0, 0, 0, 0, 0);
        p12 = Der([&](unsigned char** out) { return i2d_PKCS12(bundle, out); });
        PKCS12_free(bundle);
        X509_free(cert);
        EVP_PKEY_free(key);
    }

    template <class F>
    static std::string Der(F write) {
        // Starting from null makes the i2d function allocate the buffer and leave the pointer at
        // its start; OPENSSL_free then releases it. A negative length, which reports failure, is
        // treated as zero.
        unsigned char* out = nullptr;
        int length = write(&out);
        std::string bytes(reinterpret_cast<char*>(out), static_cast<std::size_t>(length > 0 ? length : 0));
        OPENSSL_free(out);
        return bytes;
    }
};

TEST(RsaKeyTest, CertificateKeyEncryptsWhatThePrivateKeyOpens) {
    TestIdentity identity;
    auto publicKey = RsaKey::PublicFromCertificateDER(identity.certificateDer);
    auto fromPem = RsaKey::PublicFromPEM(identity.publicPem);
    auto privateKey = RsaKey::PrivateFromDER(identity.privateDer);
    auto fromP12 = RsaKey::PrivateFromPKCS12(identity.p12, "pass");
    ASSERT_TRUE(publicKey && fromPem && privateKey && fromP12);
    EXPECT_EQ(publicKey->blockSize(), 128);
    EXPECT_FALSE(RsaKey::PrivateFromPKCS12(identity.p12, "wrong"));
    EXPECT_FALSE(RsaKey::PublicFromCertificateDER("garbage"));
    // The PEM framing is well formed, but the body decodes to three zero bytes, which are no key.
    EXPECT_FALSE(RsaKey::PublicFromPEM("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"));

    std::string password = "pa55word";
    // Both public keys are tried with both private keys, which shows that each format carries the
    // same pair.
    for (auto* key : {&*publicKey, &*fromPem}) {
        auto sealed = key->EncryptPKCS1v15(password);
        ASSERT_TRUE(sealed);
        // A 128-byte block takes 43 groups of three bytes, the last one padded, and 43 times 4 is
        // 172 characters.
        EXPECT_EQ(zt::iOS::Base64::Encode(*sealed).size(), 172u);
        for (auto* opener : {&*privateKey, &*fromP12}) {
            auto raw = opener->DecryptRaw(*sealed);
            ASSERT_TRUE(raw);
            ASSERT_EQ(raw->size(), 128u);
            // PKCS#1 v1.5 type 2: 00 02 <random non-zero> 00 <message>.
            EXPECT_EQ((*raw)[1], '\x02');
            // Raw decryption leaves the padding in place, so the message is at the end: 8 bytes
            // from offset 120.
            EXPECT_EQ(raw->substr(raw->size() - password.size()), password);
        }
    }
    // The padding takes at least 11 bytes, three fixed and eight random, so a 128-byte block holds
    // at most 117 bytes of message.
    EXPECT_TRUE(publicKey->EncryptPKCS1v15(std::string(117, 'a')));
    EXPECT_FALSE(publicKey->EncryptPKCS1v15(std::string(118, 'a')));
    EXPECT_FALSE(privateKey->DecryptRaw("short"));
}

}  // namespace
