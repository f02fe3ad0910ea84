/*
 * Runs RSATools against certificates and keys written into a temporary resource bundle, and checks
 * each result with the matching private key. Encryption needs a tool from init, which loads the
 * certificate, so a test that changes the bundle does so before calling it. Decryption is static
 * and depends on the public key file instead. Failures come back as empty results, and the log
 * text tells their causes apart.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "native/account/core/RSATools.h"
#include "platform/ios/Base64.h"
#include "platform/ios/FileManager.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "testing/native/BundleBuilder.h"
#include "testing/native/NativeKeys.h"

namespace zt {
namespace {

class RsaTool : public testing::DataRootTest {
protected:
    // Each test starts from a complete bundle; its default keys are those of NativeKeys::ForRun,
    // which is why the tests can decrypt with them.
    void SetUp() override { testing::BundleBuilder().Write(); }
    static std::filesystem::path BundleFile(const char* name) {
        return iOS::FileManager::applicationDirectory() / "RvSDKResource.bundle" / name;
    }
};

TEST_F(RsaTool, OneKeyBlockLessTwelveBytesIsTheLongestPlainText) {
    const auto& keys = testing::NativeKeys::ForRun();
    auto tools = RSATools::init();
    ASSERT_TRUE(tools);
    // A block of 128 bytes less 12 leaves 116.
    EXPECT_EQ(tools->maxPlainLen(), 116u);
    std::string longest(116, 'p');
    auto cipher = tools->encryptWithData(longest);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), 128u);
    EXPECT_EQ(keys.Decrypt(*cipher), longest);

    testing::LogRecorder log;
    // One byte over the limit. Both entry points refuse it and log once each, hence the count of
    // two.
    EXPECT_FALSE(tools->encryptWithData(std::string(117, 'p')));
    EXPECT_FALSE(tools->encryptToString(std::string(117, 'p')));
    EXPECT_EQ(log.Count(engine::LogType::Log, "content(117) is too long, must < 116"), 2);

    auto text = tools->encryptToString("pass word");
    ASSERT_TRUE(text);
    EXPECT_EQ(keys.Decrypt(iOS::Base64::Decode(*text).value_or("")), "pass word");
}

TEST_F(RsaTool, ALongerKeyEncryptsIntoItsOwnBlockSize) {
    auto keys = testing::NativeKeys::Make(2048);
    // Replaces the bundle from SetUp before init reads it. 2048 bits make a block of 256 bytes,
    // and 256 - 12 = 244.
    testing::BundleBuilder(keys).Write();
    auto tools = RSATools::init();
    ASSERT_TRUE(tools);
    EXPECT_EQ(tools->maxPlainLen(), 244u);
    auto cipher = tools->encryptWithData(std::string(244, 'x'));
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), 256u);
    EXPECT_EQ(keys.Decrypt(*cipher), std::string(244, 'x'));
    EXPECT_FALSE(tools->encryptWithData(std::string(245, 'x')));
}

TEST_F(RsaTool, Base64FillsTheLastGroup) {
    EXPECT_EQ(RSATools::base64forData("a"), "YQ==");
    EXPECT_EQ(RSATools::base64forData("ab"), "YWI=");
    EXPECT_EQ(RSATools::base64forData("abc"), "YWJj");
    // The bits 111110 111111 1111 give the values 62, 63 and, filled up with two zero bits, 60:
    // the standard alphabet's +, / and 8, then one = for the missing byte.
    EXPECT_EQ(RSATools::base64forData(std::string("\xfb\xff", 2)), "+/8=");
}

TEST_F(RsaTool, DecryptionRecoversWhatThePrivateKeyEncryptedAndRefusesTheRest) {
    const auto& keys = testing::NativeKeys::ForRun();
    auto block = keys.PrivateEncrypt("from the service");
    ASSERT_TRUE(block);
    EXPECT_EQ(RSATools::decryptToString(iOS::Base64::Encode(*block)), "from the service");

    testing::LogRecorder log;
    // Valid Base64, but only half of the 128-byte block, so this fails in the decryption and not
    // in the decoding.
    EXPECT_FALSE(RSATools::decryptToString(iOS::Base64::Encode(block->substr(0, 64))));
    EXPECT_FALSE(RSATools::decryptToString("not*base64"));
    EXPECT_EQ(log.Count(engine::LogType::Log, "Decrypt Failed!!"), 2);
    EXPECT_FALSE(RSATools::decryptToString(std::nullopt));
    EXPECT_EQ(log.Count(engine::LogType::Log, "明文为空"), 1);

    // The same block was decrypted a moment ago, so its refusal now shows that the key file is
    // opened for each call.
    std::filesystem::remove(BundleFile("rsa_public_key.pem"));
    EXPECT_FALSE(RSATools::decryptToString(iOS::Base64::Encode(*block)));
    EXPECT_EQ(log.Count(engine::LogType::Log, "Open Failed!!"), 1);
}

TEST_F(RsaTool, AMissingOrBadCertificateGivesNoTool) {
    testing::LogRecorder log;
    {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before init reads it.
        std::ofstream(BundleFile("public_key.der"), std::ios::binary) << "not a certificate";
    }
    EXPECT_FALSE(RSATools::init());
    EXPECT_EQ(log.Count(engine::LogType::Log, "Can not read certificate from pub.der"), 1);
    std::filesystem::remove(BundleFile("public_key.der"));
    EXPECT_FALSE(RSATools::init());
    EXPECT_EQ(log.Count(engine::LogType::Log, "Can not find pub.der"), 1);
}

}  // namespace
}  // namespace zt
