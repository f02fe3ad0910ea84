#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/requests/RvDeviceActivation.h"
#include "native/account/requests/RvDeviceMessage.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UserDefaults.h"
#include "testing/LogRecorder.h"
#include "testing/native/AccountFixture.h"

namespace zt {
namespace {

using namespace iOS;

class InstallReport : public testing::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // Before anything reads it: the information dictionary is read once.
        WriteInfo(WithGameId());
        WallClock::Set(1767000000.7);
    }
    virtual bool WithGameId() const { return true; }
    testing::BundleBuilder Bundle() override {
        auto builder = AccountFixture::Bundle();
        builder.Setting(RvDeviceActivation::BaseUrlSetting, fake.BaseUrl());
        return builder;
    }
    static void WriteInfo(bool withGameId) {
        std::string info = R"({"CFBundleIdentifier": "com.example.game", "CFBundleVersion": "17")";
        if (withGameId) info += R"(, "UxGameID": "1001")";
        std::ofstream(FileManager::applicationDirectory() / "Info.json", std::ios::binary) << info << "}";
    }
    static std::optional<Value> Flag() { return UserDefaults::standard().objectForKey(RvDeviceActivation::ActivatedKey); }
    // Starts a report and waits for its reply to have been handled.
    bool Report() {
        RvDeviceActivation::rvDeviceActivation();
        HttpClient::WaitIdle();
        return Until([] { return Flag().has_value(); });
    }
};

TEST_F(InstallReport, OneRequestCarriesTheRecordTwiceAndOkMarksTheInstallForGood) {
    ASSERT_TRUE(Report());
    EXPECT_EQ(Flag(), Value(true));
    auto calls = fake.Calls("activationSdkIos");
    ASSERT_EQ(calls.size(), 1u);
    std::string device = RvIADDDeviceIdentifier::getUniqueIdentifier();
    Value record{{"iosUID", device},           {"sdkVersion", "UxSDK-V2.0.1.13"}, {"sdkPlatform", "Rv"},
                 {"sdkGameID", "1001"},        {"deviceName", "iPhone7,2"},      {"deviceVersion", "9.3.5"},
                 {"timestamp", "1767000000"}, {"netType", "1"},                 {"jailBroken", "1"}};
    std::string data = RvIADDDeviceIdentifier::urlValueEncode(JSONSerialization::WritePretty(record));
    // The pairs follow a second "?", in name order, each ended by "&".
    EXPECT_EQ(calls[0].request.target,
              "/account/activationSdkIos?data=" + data + "?deviceName=iPhone7,2&deviceVersion=9.3.5&iosUID=" + device +
                  "&jailBroken=1&netType=1&sdkGameID=1001&sdkPlatform=Rv&sdkVersion=UxSDK-V2.0.1.13&timestamp=1767000000&");
    EXPECT_EQ(JSONSerialization::Parse(calls[0].form["data"]), record);
    EXPECT_EQ(calls[0].form["iosUID"], device);

    // The next start: nothing sent, nothing logged.
    UserDefaults::ReloadFromDisk();
    testing::LogRecorder log;
    RvDeviceActivation::rvDeviceActivation();
    Settle();
    EXPECT_EQ(fake.Calls("activationSdkIos").size(), 1u);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(InstallReport, OnlyTheReplyOkExactlyMarksTheInstallWhateverTheStatus) {
    struct Case {
        testing::AccountServiceFake::Reply reply;
        bool reported;
    };
    const std::vector<Case> cases{
        {{200, "ok"}, true},      {{200, "ok "}, false}, {{200, ""}, false},
        {{200, "OK"}, false},     {{500, "ok"}, true},   {{200, "fail"}, false},
        {{200, "", 0.0, false, true}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.body + " / " + std::to_string(c.reply.status));
        UserDefaults::standard().removeObjectForKey(RvDeviceActivation::ActivatedKey);
        fake.Script("activationSdkIos", c.reply);
        ASSERT_TRUE(Report());
        EXPECT_EQ(Flag(), Value(c.reported));
    }
}

TEST_F(InstallReport, WithoutANetworkItAlertsSendsNothingAndTriesAgainNextStart) {
    Reachability::SetStatus(Reachability::NotReachable);
    RvDeviceActivation::rvDeviceActivation();
    Settle();
    EXPECT_TRUE(fake.Calls("activationSdkIos").empty());
    EXPECT_FALSE(Flag());
    auto alert = UIAlertView::topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, "网络状态不正常");

    Reachability::SetStatus(Reachability::ReachableViaWWAN);
    ASSERT_TRUE(Report());
    EXPECT_EQ(fake.LastCall("activationSdkIos")->form["netType"], "2");
}

TEST_F(InstallReport, JailbreakSignsReadZeroTheOtherWayRound) {
    for (auto [signPath, jailBroken] : {std::pair{"", "1"}, std::pair{"/private/var/lib/apt/", "0"},
                                        std::pair{"/Applications/Cydia.app", "0"}}) {
        DeviceProfile::current().existingPaths = {signPath};
        EXPECT_EQ(RvDeviceActivation::Record()["jailBroken"], jailBroken) << signPath;
    }
}

class InstallReportWithoutGameId : public InstallReport {
protected:
    bool WithGameId() const override { return false; }
};

TEST_F(InstallReportWithoutGameId, OnlyTheGameIdFieldIsLeftOutAndTheMissingEntryIsLogged) {
    testing::LogRecorder log;
    ASSERT_TRUE(Report());
    EXPECT_EQ(log.Count(engine::LogType::Log, "请在info.plist中配置UxGameID"), 1);
    auto form = fake.LastCall("activationSdkIos")->form;
    auto record = JSONSerialization::Parse(form["data"]);
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->contains("sdkGameID"));
    EXPECT_FALSE(form.count("sdkGameID"));
    for (const char* field : {"iosUID", "sdkVersion", "sdkPlatform", "deviceName", "deviceVersion", "timestamp", "netType",
                              "jailBroken"}) {
        EXPECT_TRUE(record->contains(field)) << field;
        EXPECT_EQ(form[field], (*record)[field]) << field;
    }
    EXPECT_EQ(record->size(), 8u);
}

TEST(DeviceMessage, ProductNamesByIdentifierAndPrefixInTableOrder) {
    testing::TempDataRoot root;
    const std::pair<const char*, const char*> cases[] = {
        {"iPhone7,2", "iPhone 6"}, {"iPhone3,2", "iPhone 4s"}, {"iPod5,1", "iPod Touch 5G"}, {"iPad1,1", "iPad"},
        {"iPad2,5", "iPad2"},      {"iPad3,4", "iPad3"},       {"iPad4,1", "iPad4,1"},      {"i386", "Simulator"},
        {"x86_64", "x86_64"},      {"iPhone9,1", "iPhone9,1"},
    };
    for (const auto& [identifier, name] : cases) EXPECT_EQ(RvDeviceMessage::platStringFor(identifier), name) << identifier;
    DeviceProfile::current().hwMachine = "iPad2,5";
    EXPECT_EQ(RvDeviceMessage::platformString(), "iPad2,5");
    EXPECT_EQ(RvDeviceMessage::platString(), "iPad2");
}

TEST(DeviceMessage, ResolutionInPixelsShorterSideFirstAndTheHardwareAddressWithDots) {
    testing::TempDataRoot root;
    auto& device = DeviceProfile::current();
    for (auto [width, height] : {std::pair{375.0, 667.0}, std::pair{667.0, 375.0}}) {
        device.screenWidth = width;
        device.screenHeight = height;
        EXPECT_EQ(RvDeviceMessage::screenResolution(), "750.000000X1334.000000") << width;
    }
    device.interfaces = {{"en0", 18, "", std::string("\x02\xab\x0c\xef\x01\x23", 6)}};
    EXPECT_EQ(RvDeviceMessage::macaddress(), "02.AB.0C.EF.01.23");
    device.interfaces = {{"lo0", 2, "127.0.0.1", ""}};
    EXPECT_FALSE(RvDeviceMessage::macaddress());
    EXPECT_FALSE(RvDeviceMessage::isJailBroken());
    device.existingPaths = {"/Applications/Cydia.app"};
    EXPECT_TRUE(RvDeviceMessage::isJailBroken());
}

}  // namespace
}  // namespace zt
