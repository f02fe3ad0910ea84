#include <string>

#include <gtest/gtest.h>

#include "native/sdk/common/RvEncryptHelper.h"
#include "platform/ios/Base64.h"
#include "testing/native/NativeKeys.h"

namespace zt {
namespace {

constexpr const char* Key = "0123456789abcdef";
constexpr const char* Iv = "fedcba9876543210";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// DER with a two-byte length, as every key of the run needs.
std::string Der(unsigned char tag, const std::string& content) {
    std::string out(1, static_cast<char>(tag));
    out += static_cast<char>(0x82);
    out += static_cast<char>(content.size() >> 8);
    out += static_cast<char>(content.size() & 0xff);
    return out + content;
}

// The run's RSA private key wrapped as a PKCS#8 PrivateKeyInfo.
std::string Pkcs8(const std::string& rsaPrivateKey) {
    const std::string version("\x02\x01\x00", 3);
    const std::string rsaEncryption("\x30\x0d\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x01\x01\x05\x00", 15);
    return Der(0x30, version + rsaEncryption + Der(0x04, rsaPrivateKey));
}

TEST(AesText, ZeroBytesThenPkcs7AndAKnownAnswer) {
    struct Case {
        std::size_t plainBytes;
        std::size_t cipherBytes;
    };
    for (Case c : {Case{0, 32}, Case{15, 32}, Case{16, 48}, Case{31, 48}}) {
        std::string plain(c.plainBytes, 'x');
        auto text = AESEncryptor::AES128Encrypt_withKey_andGIv(plain, Key, Iv);
        ASSERT_TRUE(text);
        EXPECT_EQ(iOS::Base64::Decode(*text)->size(), c.cipherBytes) << c.plainBytes;
        // The reader gets the text back with its zero bytes still on it.
        auto back = RvEncryptHelper().AESDecryptWithString_andKey_andIv(*text, Key, Iv);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, plain + std::string(16 - c.plainBytes % 16, '\0'));
    }
    // openssl enc -aes-128-cbc of "hello" and eleven zero bytes.
    EXPECT_EQ(RvEncryptHelper().AESEncryptWithString_andKey_andIv("hello", Key, Iv),
              "HtsO5gRwNQBua8vlXwDMMWJALSvIWUnKz9dMYcHWbwo=");
    // A short key is padded with zero bytes; decryption refuses bad Base64 and a wrong key.
    EXPECT_EQ(AESEncryptor::AES128Encrypt_withKey_andGIv("a", "k", "v"),
              AESEncryptor::AES128Encrypt_withKey_andGIv("a", std::string("k") + std::string(15, '\0'),
                                                         std::string("v") + std::string(15, '\0')));
    EXPECT_FALSE(AESEncryptor::AES128Decrypt_withKey_andGIv("not base64!", Key, Iv));
    EXPECT_FALSE(AESEncryptor::AES128Decrypt_withKey_andGIv(
        "HtsO5gRwNQBua8vlXwDMMWJALSvIWUnKz9dMYcHWbwo=", "another key 0000", Iv));
}

TEST(RsaText, KeyFormsImportTheSameKeyAndOthersAreRefused) {
    const auto& keys = testing::NativeKeys::ForRun();
    const std::string pem = keys.publicKeyPem;
    std::string body = pem.substr(pem.find('\n') + 1);
    body = body.substr(0, body.find("-----END"));
    const std::string forms[] = {pem, Replace(pem, "\n", "\r\n"), body, Replace(body, "\n", " \t\r\n")};
    for (const auto& form : forms) {
        auto cipher = RSAEncryptor::encryptString_publicKey("same key", form);
        ASSERT_TRUE(cipher) << form;
        auto bytes = iOS::Base64::Decode(*cipher);
        EXPECT_EQ(keys.Decrypt(*bytes), "same key");
    }
    const char* ecKey =
        "-----BEGIN PUBLIC KEY-----\n"
        "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAERcZFrZVc6FMZlBdg2E+hO0TFn6d+\n"
        "6tnnt3rqeY9j6jtoTCVJKjgMF1WpRVWF1nxoZ+RVU8koATc0FPw70z+fqg==\n"
        "-----END PUBLIC KEY-----\n";
    EXPECT_FALSE(RSAEncryptor::addPublicKey(ecKey));
    EXPECT_FALSE(RSAEncryptor::encryptString_publicKey("x", ecKey));
    EXPECT_FALSE(RSAEncryptor::encryptString_publicKey("x", "bm90IGEga2V5"));
    EXPECT_FALSE(RSAEncryptor::encryptString_publicKey("x", std::nullopt));
    EXPECT_FALSE(RSAEncryptor::encryptString_publicKey(std::nullopt, pem));
    // Truncated keys announce more than they hold.
    auto der = iOS::Base64::Decode(body, true);
    for (std::size_t cut : {std::size_t{1}, std::size_t{10}, std::size_t{20}})
        EXPECT_FALSE(RSAEncryptor::stripPublicKeyHeader(der->substr(0, cut))) << cut;
}

TEST(RsaText, ChunksOfBlockSizeLessElevenAndThePrivateSide) {
    const auto& keys = testing::NativeKeys::ForRun();
    struct Case {
        std::size_t plainBytes;
        std::size_t cipherBytes;
    };
    for (Case c : {Case{0, 0}, Case{117, 128}, Case{118, 256}, Case{234, 256}, Case{235, 384}}) {
        std::string plain(c.plainBytes, 'p');
        for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>('a' + i % 26);
        auto cipher = RvEncryptHelper().encryptWithString_andPublicKey(plain, keys.publicKeyPem);
        ASSERT_TRUE(cipher);
        auto bytes = iOS::Base64::Decode(*cipher);
        ASSERT_EQ(bytes->size(), c.cipherBytes) << c.plainBytes;
        std::string joined;
        for (std::size_t i = 0; i < bytes->size(); i += 128) joined += *keys.Decrypt(bytes->substr(i, 128));
        EXPECT_EQ(joined, plain);
        // The private side reads what the public side wrote (a PKCS#8 key, Base64 with or without markers).
        const std::string privateText = iOS::Base64::Encode(Pkcs8(keys.privateKeyDer));
        EXPECT_EQ(RSAEncryptor::decryptString_privateKey(*cipher, privateText), plain);
        EXPECT_EQ(RSAEncryptor::decryptString_privateKey(
                      *cipher, "-----BEGIN RSA PRIVATE KEY-----\n" + privateText + "\n-----END RSA PRIVATE KEY-----"),
                  plain);
    }
    EXPECT_FALSE(RSAEncryptor::stripPrivateKeyHeader(Pkcs8(keys.privateKeyDer).substr(0, 30)));
    EXPECT_FALSE(RSAEncryptor::decryptString_privateKey(std::nullopt, "x"));
}

TEST(DictionaryAddition, AnAbsentValueIsStoredAsEmptyText) {
    TextMap map;
    Addtion::setInstance_ForKey(map, std::nullopt, "a");
    Addtion::setInstance_ForKey(map, "v", "b");
    EXPECT_EQ(map, (TextMap{{"a", ""}, {"b", "v"}}));
}

}  // namespace
}  // namespace zt
