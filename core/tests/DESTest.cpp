/*
 * Tests text encryption at three levels: the DES string calls, the byte-level DESCryptoHelper
 * beneath the same cipher rules, and the Base64 text form. The keys are static state, so each
 * fixture sets a valid one before every test and a test may then replace it. A key has to be set
 * before encrypting, and the same one must be in place when decrypting. Known ciphertexts pin the
 * stored format, while round trips and failure cases pin the rest.
 */
#include "core/DES.h"

#include <gtest/gtest.h>

#include "core/Base64.h"
#include "core/DESCryptoHelper.h"
#include "platform/engine/Debug.h"

namespace zt {
namespace {

class DESTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        DES::SetDesKey("12345678");
    }
};

TEST_F(DESTest, KnownCiphertextForKeyEqualToIv) {
    // DES-CBC, PKCS #7, initialisation vector = key: what stored texts were written with.
    EXPECT_EQ(DES::EncryptDES("hello"), "sxqYZRqwq+Q=");
    EXPECT_EQ(DES::DecryptDES("sxqYZRqwq+Q="), "hello");
}

TEST_F(DESTest, RoundTripsAnyText) {
    // Covers empty text, a single byte, an exact block that gains a second one, and UTF-8
    // sequences of two, three and four bytes.
    for (const char* text : {"", "p", "exactly8", "p\xC3\xA4ssw\xC3\xB6rd \xE5\xAF\x86\xE7\xA0\x81 \xF0\x9F\x98\x80"}) {
        SCOPED_TRACE(text);
        auto cipher = DES::TryEncryptDES(text);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_NE(*cipher, text);
        EXPECT_EQ(DES::TryDecryptDES(*cipher), text);
        EXPECT_EQ(DES::DecryptDES(DES::EncryptDES(text)), text);
    }
}

TEST_F(DESTest, OnlyTheFirstEightCharactersOfTheKeyCount) {
    std::string cipher = DES::EncryptDES("secret");
    // The longer key begins with the same eight characters as the fixture's key, so the ciphertext
    // must not change.
    DES::SetDesKey("12345678-and-more");
    EXPECT_EQ(DES::EncryptDES("secret"), cipher);
    EXPECT_EQ(DES::DecryptDES(cipher), "secret");
}

TEST_F(DESTest, FailuresAreVisibleThroughTheTryForms) {
    std::string cipher = DES::EncryptDES("secret");
    EXPECT_EQ(DES::TryDecryptDES("not base64!"), std::nullopt);
    // Empty input is a failure because even empty text encrypts to a full block of padding.
    EXPECT_EQ(DES::TryDecryptDES(""), std::nullopt);
    EXPECT_EQ(DES::TryDecryptDES("AAAA"), std::nullopt);  // not a whole block

    DES::SetDesKey("87654321");
    // A wrong key shows itself through invalid padding after decryption. Another choice of key or
    // text could give valid padding by chance, so keep these values together.
    EXPECT_EQ(DES::TryDecryptDES(cipher), std::nullopt);

    // Five characters cannot fill the eight-byte key, so both directions fail.
    DES::SetDesKey("short");
    EXPECT_EQ(DES::TryEncryptDES("secret"), std::nullopt);
    EXPECT_EQ(DES::TryDecryptDES(cipher), std::nullopt);

    DES::SetDesKey("");
    EXPECT_EQ(DES::TryEncryptDES("secret"), std::nullopt);
}

// The forms without Try turn each of these failures into their unchanged argument, so only the Try
// forms tell a failure from a result.
TEST_F(DESTest, OlderFormsHandBackTheirInput) {
    EXPECT_EQ(DES::DecryptDES("not base64!"), "not base64!");
    EXPECT_EQ(DES::DecryptDES(""), "");
    DES::SetDesKey("short");
    EXPECT_EQ(DES::EncryptDES("secret"), "secret");
    // This text decrypts under the fixture's key; with the short key it comes back as it is.
    EXPECT_EQ(DES::DecryptDES("sxqYZRqwq+Q="), "sxqYZRqwq+Q=");
}

class DESCryptoHelperTest : public ::testing::Test {
protected:
    void SetUp() override { DESCryptoHelper::SetKeyValue("12345678"); }
    static std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
};

TEST_F(DESCryptoHelperTest, PaddingAlwaysAddsToTheLastBlock) {
    std::optional<std::vector<std::uint8_t>> result;
    struct Case {
        std::size_t input;
        std::size_t output;
    };
    // Padding fills up to the next multiple of eight and adds 1 to 8 bytes. Seven bytes gain one
    // and give 8; eight bytes gain a whole block and give 16. Decryption can therefore always
    // remove it.
    for (Case c : {Case{0, 8}, Case{1, 8}, Case{7, 8}, Case{8, 16}, Case{16, 24}}) {
        std::vector<std::uint8_t> input(c.input, 0x41);
        ASSERT_EQ(DESCryptoHelper::Encrypt(input, result), DESCryptoHelper::Success);
        EXPECT_EQ(result->size(), c.output) << c.input;
        std::optional<std::vector<std::uint8_t>> back;
        ASSERT_EQ(DESCryptoHelper::Decrypt(*result, back), DESCryptoHelper::Success);
        EXPECT_EQ(*back, input);
    }
}

TEST_F(DESCryptoHelperTest, KnownBlocks) {
    std::optional<std::vector<std::uint8_t>> result;
    ASSERT_EQ(DESCryptoHelper::Encrypt(Bytes("abcdefgh"), result), DESCryptoHelper::Success);
    // The first eight bytes are the encrypted text and the last eight the block made up of padding
    // alone.
    std::vector<std::uint8_t> expected = {0x51, 0x43, 0x50, 0x2a, 0x93, 0xbf, 0x57, 0x93,
                                          0xea, 0x21, 0x3e, 0x94, 0xb4, 0x21, 0x22, 0x94};
    EXPECT_EQ(*result, expected);
}

TEST_F(DESCryptoHelperTest, KeyProblemsAndBadPadding) {
    // Starts out filled, so the check after the failed call proves that the old content is
    // cleared.
    std::optional<std::vector<std::uint8_t>> result = std::vector<std::uint8_t>{1};
    DESCryptoHelper::SetKeyValue("");
    EXPECT_EQ(DESCryptoHelper::Encrypt(Bytes("x"), result), DESCryptoHelper::NoKey);
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(DESCryptoHelper::Decrypt(Bytes("x"), result), DESCryptoHelper::NoKey);

    // A missing key is reported by a status, but a key of the wrong length throws.
    DESCryptoHelper::SetKeyValue("7 bytes");
    EXPECT_THROW(DESCryptoHelper::Encrypt(Bytes("x"), result), CryptographicException);

    DESCryptoHelper::SetKeyValue("12345678");
    ASSERT_EQ(DESCryptoHelper::Encrypt(Bytes("payload"), result), DESCryptoHelper::Success);
    DESCryptoHelper::SetKeyValue("abcdefgh");
    std::optional<std::vector<std::uint8_t>> back;
    // The ciphertext is whole blocks and the key has a valid length, so only the padding check can
    // reject it.
    EXPECT_THROW(DESCryptoHelper::Decrypt(*result, back), CryptographicException);
    // Seven bytes are not a whole number of blocks.
    EXPECT_THROW(DESCryptoHelper::Decrypt(Bytes("1234567"), back), CryptographicException);
}

TEST_F(DESCryptoHelperTest, GeneratedKeyIsEightAsciiCharactersThatWork) {
    DESCryptoHelper::GenerateKey();
    std::string key = DESCryptoHelper::get_KeyValue();
    ASSERT_EQ(key.size(), 8u);
    // Below 0x80 a character takes one byte in UTF-8, so eight characters are exactly the eight
    // key bytes.
    for (char c : key) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    std::optional<std::vector<std::uint8_t>> cipher, back;
    ASSERT_EQ(DESCryptoHelper::Encrypt(Bytes("file content"), cipher), DESCryptoHelper::Success);
    ASSERT_EQ(DESCryptoHelper::Decrypt(*cipher, back), DESCryptoHelper::Success);
    EXPECT_EQ(*back, Bytes("file content"));
}

TEST(Base64Test, EncodesAndStrictlyDecodes) {
    EXPECT_EQ(Base64::Encode(std::string_view("")), "");
    // One leftover byte needs two '=' signs, two leftover bytes need one, and six bytes divide
    // evenly and need none.
    EXPECT_EQ(Base64::Encode(std::string_view("f")), "Zg==");
    EXPECT_EQ(Base64::Encode(std::string_view("fo")), "Zm8=");
    EXPECT_EQ(Base64::Encode(std::string_view("foobar")), "Zm9vYmFy");
    std::vector<std::uint8_t> bytes;
    // White space around and inside the text is skipped, leaving Zm9vYmE=.
    ASSERT_TRUE(Base64::TryDecode(" Zm9v\r\nYmE= ", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "fooba");
    // In order: length not a multiple of four, data after '=', a single data character that cannot
    // make a byte, a character outside the alphabet, and '=' at the front.
    for (const char* bad : {"Zm9", "Zm=v", "Z===", "Zm9v!A==", "=Zm9"}) EXPECT_FALSE(Base64::TryDecode(bad, bytes)) << bad;
}

}  // namespace
}  // namespace zt
