/*
 * Checks RSA key generation, encryption and decryption with keys held as XML text. The helper
 * keeps its current keys in static state, so one generated pair is saved for the suite and
 * installed again before each test. Encrypt and Decrypt report a result code and deliver bytes
 * through an optional, which is empty after a failure.
 */
#include "core/RSACryptoHelper.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "core/Base64.h"

namespace zt {
namespace {

class RSACryptoHelperTest : public ::testing::Test {
protected:
    // One pair for the suite: 1024-bit generation is slow under the sanitizers.
    static void SetUpTestSuite() {
        ASSERT_EQ(RSACryptoHelper::GenerateKey(), RSACryptoHelper::Success);
        publicKey = RSACryptoHelper::get_PublicKey();
        privateKey = RSACryptoHelper::get_PrivateKey();
    }
    void SetUp() override {
        // Needed before each test, since some of them replace the keys with broken ones.
        RSACryptoHelper::SetPublicKey(publicKey);
        RSACryptoHelper::SetPrivateKey(privateKey);
    }
    // Returns the decoded length of one key element. A missing element reads as empty text in
    // pugixml, not as a null pointer, so it shows up as a wrong length.
    static std::size_t ElementBytes(const std::string& xml, const char* element) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml.c_str()));
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(Base64::TryDecode(document.child("RSAKeyValue").child(element).text().get(), bytes)) << element;
        return bytes.size();
    }

    inline static std::string publicKey;
    inline static std::string privateKey;
};

TEST_F(RSACryptoHelperTest, GeneratedKeysInTheXmlKeyValueForm) {
    // 1024 bits are 128 bytes. The two primes and the values derived from them take half of that,
    // 64 bytes each.
    EXPECT_EQ(ElementBytes(publicKey, "Modulus"), 128u);
    // AQAB is Base64 for the bytes 1, 0, 1, the common public exponent 65537.
    EXPECT_EQ(publicKey.find("<Exponent>AQAB</Exponent>") != std::string::npos, true);
    // The public text must not carry the private exponent.
    EXPECT_EQ(publicKey.find("<D>"), std::string::npos);
    EXPECT_EQ(ElementBytes(privateKey, "D"), 128u);
    for (const char* half : {"P", "Q", "DP", "DQ", "InverseQ"}) EXPECT_EQ(ElementBytes(privateKey, half), 64u) << half;
}

TEST_F(RSACryptoHelperTest, RoundTripUpToTheKeySizeLess11) {
    // PKCS #1 v1.5 padding takes at least 11 bytes, so 128 - 11 = 117 is the longest input. Empty
    // input is valid too, and the ciphertext is 128 bytes for each size.
    for (std::size_t size : {0u, 1u, 64u, 117u}) {
        std::vector<std::uint8_t> input(size);
        for (std::size_t i = 0; i < size; ++i) input[i] = static_cast<std::uint8_t>(i * 31 + 5);
        std::optional<std::vector<std::uint8_t>> cipher, plain;
        ASSERT_EQ(RSACryptoHelper::Encrypt(input, cipher), RSACryptoHelper::Success) << size;
        EXPECT_EQ(cipher->size(), 128u);
        ASSERT_EQ(RSACryptoHelper::Decrypt(*cipher, plain), RSACryptoHelper::Success) << size;
        EXPECT_EQ(*plain, input);
    }
    // Filled beforehand to show that a failed call clears the output and leaves no stale bytes.
    std::optional<std::vector<std::uint8_t>> cipher = std::vector<std::uint8_t>{1};
    EXPECT_EQ(RSACryptoHelper::Encrypt(std::vector<std::uint8_t>(118, 7), cipher), RSACryptoHelper::Failed);
    EXPECT_FALSE(cipher.has_value());
}

TEST_F(RSACryptoHelperTest, MissingAndBrokenKeys) {
    std::vector<std::uint8_t> input = {1, 2, 3};
    std::optional<std::vector<std::uint8_t>> cipher, result;
    // The ciphertext is made while the keys still work, so the failures below come from the keys
    // alone.
    ASSERT_EQ(RSACryptoHelper::Encrypt(input, cipher), RSACryptoHelper::Success);

    RSACryptoHelper::SetPrivateKey("");
    // Decrypt has its own code for an absent key, while Encrypt answers Failed.
    EXPECT_EQ(RSACryptoHelper::Decrypt(*cipher, result), RSACryptoHelper::NoPrivateKey);
    RSACryptoHelper::SetPublicKey("");
    EXPECT_EQ(RSACryptoHelper::Encrypt(input, result), RSACryptoHelper::Failed);

    // Three ways to be broken: valid XML with bad Base64, text that is not XML, and a different
    // root element.
    for (const std::string& broken : {std::string("<RSAKeyValue><Modulus>@@</Modulus></RSAKeyValue>"),
                                      std::string("not xml at all <"), std::string("<Other/>")}) {
        RSACryptoHelper::SetPublicKey(broken);
        RSACryptoHelper::SetPrivateKey(broken);
        EXPECT_EQ(RSACryptoHelper::Encrypt(input, result), RSACryptoHelper::Failed);
        EXPECT_EQ(RSACryptoHelper::Decrypt(*cipher, result), RSACryptoHelper::Failed);
        EXPECT_FALSE(result.has_value());
    }
    // The public half cannot decrypt.
    RSACryptoHelper::SetPrivateKey(publicKey);
    EXPECT_EQ(RSACryptoHelper::Decrypt(*cipher, result), RSACryptoHelper::Failed);
}

TEST_F(RSACryptoHelperTest, TamperedCiphertextIsRefused) {
    std::optional<std::vector<std::uint8_t>> cipher, result;
    ASSERT_EQ(RSACryptoHelper::Encrypt(std::vector<std::uint8_t>{9, 9, 9}, cipher), RSACryptoHelper::Success);
    (*cipher)[0] ^= 0xFF;
    // Changing the first byte either lifts the number above the modulus or garbles the padding
    // found after decryption.
    EXPECT_EQ(RSACryptoHelper::Decrypt(*cipher, result), RSACryptoHelper::Failed);
    // Five bytes do not match the 128-byte modulus.
    EXPECT_EQ(RSACryptoHelper::Decrypt(std::vector<std::uint8_t>(5, 1), result), RSACryptoHelper::Failed);
}

}  // namespace
}  // namespace zt
