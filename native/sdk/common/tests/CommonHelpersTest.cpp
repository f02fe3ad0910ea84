#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "native/sdk/common/BundleHelper.h"
#include "native/sdk/common/ConfigFileReader.h"
#include "native/sdk/common/GqDesEncrypt.h"
#include "native/sdk/common/JsonUtil.h"
#include "native/sdk/common/Log.h"
#include "native/sdk/common/MD5.h"
#include "native/sdk/common/NativeSettings.h"
#include "native/sdk/common/TextValues.h"
#include "native/sdk/common/UxTools.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using iOS::Value;
using Policy = ConfigLinePolicy;

void WriteApp(const std::string& name, const std::string& text) {
    auto path = iOS::FileManager::applicationDirectory() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct ReaderCase {
    const char* what;
    const char* text;
    const char* key;
    std::optional<std::string> ux, statis, upload;
};

TEST(ConfigReader, ThreeLinePoliciesReadOneFormat) {
    const ReaderCase cases[] = {
        {"blanks around =", "isOnLine = 0\n", "isOnLine", "0", "0", std::nullopt},
        {"blanks kept by upload", "app_id = 7\n", "app_id ", std::nullopt, std::nullopt, " 7"},
        {"a second =", "notifyUrl=http://h/p?a=1\n", "notifyUrl", std::nullopt, "http://h/p?a", "http://h/p?a"},
        {"CRLF", "cpId=12\r\nk=v\r\n", "cpId", "12", "12", "12\r"},
        {"later key wins", "k=1\nk=2\n", "k", "2", "2", "2"},
        {"# is part of the key", "#k=1\n", "#k", "1", "1", "1"},
        {"empty lines and no final LF", "\n\nk=v\n\n\nz=1", "k", "v", "v", "v"},
        {"empty value", "k=\n", "k", "", "", ""},
        {"a line without =", "justtext\n", "justtext", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        for (auto [policy, expected] : {std::pair{Policy::Ux, c.ux}, {Policy::Statis, c.statis}, {Policy::Upload, c.upload}}) {
            auto values = ConfigFileReader::Parse(c.text, policy, "test.cfg");
            auto it = values.find(c.key);
            std::optional<std::string> got = it == values.end() ? std::nullopt : std::optional(it->second);
            EXPECT_EQ(got, expected) << c.what << " policy " << static_cast<int>(policy);
        }
    }
}

TEST(ConfigReader, UxLineWithSecondEqualsIsLoggedByKeyNeverByValue) {
    testing::LogRecorder log;
    auto values = ConfigFileReader::Parse("payPermissionUrl=https://pay/x?sig=s3cr3t\nother=1\n", Policy::Ux, "ux_config.cfg");
    EXPECT_EQ(values.count("payPermissionUrl"), 0u);
    EXPECT_EQ(values.at("other"), "1");
    ASSERT_EQ(log.Warnings("payPermissionUrl"), 1);
    EXPECT_EQ(log.Warnings("s3cr3t"), 0);
    EXPECT_EQ(log.Warnings("ux_config.cfg"), 1);
}

class BundleFiles : public testing::DataRootTest {};

TEST_F(BundleFiles, UxConfigIsReadAnewAndAMissingFileHasNoKeys) {
    EXPECT_FALSE(UxConfigTool::UxSDKGetConfigWithKey("showCloseButton"));
    WriteApp("ux_config.cfg", "showCloseButton=1\n");
    EXPECT_EQ(UxTools::UxSDKGetConfigWithKey("showCloseButton"), "1");
    WriteApp("ux_config.cfg", "showCloseButton=0\n");
    EXPECT_EQ(UxConfigTool::UxSDKGetConfigWithKey("showCloseButton"), "0");
    WriteApp("ux_config.cfg", std::string("k=\xff\xfe\n"));
    EXPECT_FALSE(UxConfigTool::UxSDKGetConfigWithKey("k"));
}

TEST_F(BundleFiles, SettingsSplitAtTheFirstEqualsAndAMissingKeyIsNamedOnce) {
    WriteApp("native_settings.cfg", "# comment\naccount.store.desKey = a=b=c \r\n\naccount.test.baseUrl=\n");
    EXPECT_EQ(NativeSettings::Get(NativeSettings::AccountStoreDesKey), "a=b=c");
    testing::LogRecorder log;
    EXPECT_FALSE(NativeSettings::Require(NativeSettings::AccountTestBaseUrl));
    EXPECT_EQ(log.Errors("account.test.baseUrl"), 1);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(BundleFiles, ImagesPreferTheDoubleSizeFileAndNeedAnExtension) {
    WriteApp("RvSDKResource.bundle/a.png", "1");
    WriteApp("RvSDKResource.bundle/b.png", "1");
    WriteApp("RvSDKResource.bundle/b@2x.png", "2");
    auto a = BundleHelper::rvUserImageForName("a.png");
    auto b = BundleHelper::rvUserImageForName("/b.png");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(std::filesystem::path(a->path).filename(), "a.png");
    EXPECT_EQ(std::filesystem::path(b->path).filename(), "b@2x.png");
    EXPECT_FALSE(BundleHelper::rvUserImageForName("a"));
    EXPECT_FALSE(BundleHelper::rvUserImageForName(""));
    EXPECT_FALSE(BundleHelper::rvUserImageForName("../../x.png"));
    auto bundle = BundleHelper::resourceBundle("RvSDKResource");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(Rvxtension::data(*bundle, "b@2x.png"), "2");
    EXPECT_FALSE(BundleHelper::resourceBundle("Missing"));
}

TEST(TextValuesTest, NumbersAndTruthReadAsThePlatformReadsThem) {
    const std::pair<const char*, long long> numbers[] = {
        {"-1402", -1402}, {"  104", 104}, {"+7x", 7}, {"abc", 0}, {"", 0}, {"99999999999999999999", INT64_MAX}};
    for (auto [text, value] : numbers) EXPECT_EQ(TextValues::integerValue(text), value) << text;
    const std::pair<const char*, bool> truths[] = {{"1", true},  {"YES", true}, {"true", true}, {" 007", true},
                                                   {"0", false}, {"no", false}, {"", false},    {"000", false}};
    for (auto [text, value] : truths) EXPECT_EQ(TextValues::boolValue(text), value) << text;
    EXPECT_EQ(TextValues::utf16Length("ab中"), 3u);
    EXPECT_FALSE(TextValues::isValidUtf8("\xc0\x80"));
    EXPECT_TRUE(TextValues::isValidUtf8("中文"));
}

TEST(Digests, KnownVectorsInTheirLetterCase) {
    EXPECT_EQ(MD5::md5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(MD5::md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(MD5::md5(std::string("abc\0def", 7)), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(MD5::md5("中文"), "A7BAC2239FCDCB3A067903D8077C4A07");
    EXPECT_EQ(MD5::sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(MD5::sha1("中文"), "7be2d2d20c106eee0836c9bc2b939890a78e8fb3");
}

TEST(OrderId, LocalStampAndFourDigits) {
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    iOS::WallClock::Set(1493874123.045);  // 2017-05-04 05:02:03 UTC
    std::string id = UxConfigTool::getorderId();
    EXPECT_TRUE(std::regex_match(id, std::regex("20170504130203[0-9]{4}"))) << id;
    int tail = std::stoi(id.substr(14));
    EXPECT_GE(tail, 1000);
    EXPECT_LE(tail, 9998);
    EXPECT_EQ(LocalTime::Digits(1493874123.045, true), "20170504130203045");
    iOS::WallClock::UseSystemTime();
}

TEST(LogForm, ListsAndRecordsNestWithoutQuotes) {
    EXPECT_EQ(Log::descriptionWithLocale(Value::array()), "(\n)");
    EXPECT_EQ(Log::descriptionWithLocale(Value::object()), "{\n}\n");
    Value nested{{"a", Value::array({"x", 1})}};
    EXPECT_EQ(Log::descriptionWithLocale(nested), "{\n\ta = (\n\tx,\n\t1,\n);\n}\n");
}

TEST(JsonReader, BadBodiesGiveNothingAndSecretsNeverReachTheLog) {
    testing::LogRecorder log;
    EXPECT_FALSE(JsonUtil::jsonToDictionary(""));
    EXPECT_FALSE(JsonUtil::jsonToDictionary("null"));
    EXPECT_FALSE(JsonUtil::jsonToDictionary("{bad"));
    EXPECT_EQ(log.Count(engine::LogType::Log, "从服务器获取的json串有误"), 3);
    auto parsed = JsonUtil::jsonToDictionary(
        R"({"resultCode":1,"token":"TOKEN-9","list":[{"password":"pw-7","phoneNum":"13800001234"}]})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["token"], "TOKEN-9");
    for (const auto& line : log.lines)
        for (const char* secret : {"TOKEN-9", "pw-7", "13800001234"}) EXPECT_EQ(line.text.find(secret), std::string::npos);
    EXPECT_EQ(log.Count(engine::LogType::Log, "json -> dic"), 4);
}

TEST(DesTextCipher, EcbKnownAnswerAndRoundTrip) {
    // Made with: printf 'hello world' | openssl enc -des-ecb -K 3132333435363738 | base64
    EXPECT_EQ(GqDesEncrypt::encryptWithText_andKey("hello world", "12345678abc"), "KNugLrX23UddguNoHIO7dw==");
    EXPECT_EQ(GqDesEncrypt::encryptWithText_andKey("", "12345678"), "/rlZt9RkL8s=");
    EXPECT_EQ(GqDesEncrypt::decryptWithText_andKey("KNugLrX23UddguNoHIO7dw==", "12345678"), "hello world");
    EXPECT_FALSE(GqDesEncrypt::decryptWithText_andKey("KNugLrX23UddguNoHIO7dw==", "87654321"));
    EXPECT_FALSE(GqDesEncrypt::encryptWithText_andKey("x", "short"));
    EXPECT_EQ(GqDesEncrypt::hexStringFromString("A中"), "41e4b8ad");
}

}  // namespace
}  // namespace zt
