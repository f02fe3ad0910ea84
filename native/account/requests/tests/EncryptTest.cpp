#include <string>

#include <gtest/gtest.h>

#include "native/account/core/RSATools.h"
#include "native/account/requests/DES3Util.h"
#include "native/account/requests/RvEncrypt.h"
#include "platform/ios/Base64.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "testing/native/BundleBuilder.h"
#include "testing/native/NativeKeys.h"

namespace zt {
namespace {

using testing::BundleBuilder;
const std::string Key = BundleBuilder::StoreDesKey;
const std::string Iv = BundleBuilder::StoreDesIv;

TEST(StoreCipher, LengthsFollowPaddingAndTheOutputLimit) {
    const std::pair<std::size_t, std::optional<std::size_t>> cases[] = {
        {1, 12}, {7, 12}, {8, 24}, {1023, 1368}, {1024, std::nullopt}};
    for (auto [length, base64Length] : cases) {
        std::string plain(length, 'p');
        auto cipher = DES3Util::encryptUseDES_key(plain, Key, Iv);
        if (!base64Length) {
            EXPECT_FALSE(cipher) << length;
            continue;
        }
        ASSERT_TRUE(cipher) << length;
        EXPECT_EQ(cipher->size(), *base64Length) << length;
        EXPECT_EQ(DES3Util::decryptUseDES_key(*cipher, Key, Iv), plain) << length;
    }
}

TEST(StoreCipher, KnownAnswerAndWhatIsRefused) {
    // Made with: printf secret1 | openssl enc -des-cbc -K 7a742d73746f7265 -iv 7a742d69762d3038 | base64
    EXPECT_EQ(DES3Util::encryptUseDES_key("secret1", Key, Iv), "VSzyIJBfkyI=");
    EXPECT_EQ(DES3Util::encryptUseDES_key("secret1", "zt-storeANYTHING", Iv), "VSzyIJBfkyI=");
    EXPECT_EQ(DES3Util::decryptUseDES_key("VSzyIJBfkyI=", Key, Iv), "secret1");
    EXPECT_FALSE(DES3Util::decryptUseDES_key("VSzyIJBfkyI=", "other-k8", Iv));
    EXPECT_FALSE(DES3Util::decryptUseDES_key(iOS::Base64::Encode("12345"), Key, Iv));
    EXPECT_FALSE(DES3Util::encryptUseDES_key("x", "short", Iv));
}

class SettingsCipher : public testing::DataRootTest {};

TEST_F(SettingsCipher, EmptyAndAbsentPassThroughAndAMissingKeyIsNamed) {
    BundleBuilder().Write();
    EXPECT_EQ(RvEncrypt::DESEncryptWithContent(std::string()), "");
    EXPECT_EQ(RvEncrypt::DESEncryptWithContent(std::nullopt), std::nullopt);
    auto stored = RvEncrypt::DESEncryptWithContent(std::string("secret1"));
    EXPECT_EQ(stored, "VSzyIJBfkyI=");
    EXPECT_EQ(RvEncrypt::DESDecryptWithContent(stored), "secret1");

    BundleBuilder().WithoutSetting("account.store.desKey").Write();
    testing::LogRecorder log;
    EXPECT_FALSE(RvEncrypt::DESEncryptWithContent(std::string("secret1")));
    EXPECT_EQ(log.Errors("account.store.desKey"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "DES加密错误"), 1);
    for (const auto& line : log.lines) EXPECT_EQ(line.text.find(BundleBuilder::StoreDesKey), std::string::npos);
}

TEST_F(SettingsCipher, WireValueIsBase64OfBase64OfOneBlock) {
    BundleBuilder().Write();
    const auto& keys = testing::NativeKeys::ForRun();
    std::string wire = RvEncrypt::encryptWithContent("secret1");
    ASSERT_EQ(wire.size(), 232u);
    auto once = iOS::Base64::Decode(wire);
    ASSERT_TRUE(once);
    EXPECT_EQ(once->size(), 172u);
    EXPECT_EQ(iOS::Base64::Decode(*once)->size(), 128u);
    EXPECT_EQ(keys.DecryptWireValue(wire), "secret1");

    EXPECT_EQ(keys.DecryptWireValue(RvEncrypt::encryptWithContent(std::string(116, 'a'))), std::string(116, 'a'));
    testing::LogRecorder log;
    EXPECT_EQ(RvEncrypt::encryptWithContent(std::string(117, 'a')), "");
    EXPECT_EQ(log.Count(engine::LogType::Log, "content(117) is too long, must < 116"), 1);
}

TEST_F(SettingsCipher, WithoutTheCertificateTheWireValueIsEmpty) {
    BundleBuilder().WithoutResourceBundle().Write();
    testing::LogRecorder log;
    EXPECT_EQ(RvEncrypt::encryptWithContent("secret1"), "");
    EXPECT_EQ(log.Count(engine::LogType::Log, "Can not find pub.der"), 1);
}

}  // namespace
}  // namespace zt
