#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/sdk/tracking/RvTrackDeviceMessage.h"
#include "native/sdk/tracking/RvTrackMessages.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

std::set<std::string> Keys(const TextMap& map) {
    std::set<std::string> keys;
    for (const auto& [key, value] : map) keys.insert(key);
    return keys;
}

void WriteInfo(const std::string& json) {
    auto dir = iOS::FileManager::applicationDirectory();
    iOS::FileManager::createDirectoryAtPath(dir, true);
    std::ofstream(dir / "Info.json") << json;
}

using TrackingRecords = testing::DataRootTest;

TEST_F(TrackingRecords, EachDictionaryHasExactlyItsKeysAlsoWhenEmpty) {
    using Set = std::set<std::string>;
    EXPECT_EQ(Keys(RvTrackUserMessage::currentUser().dic()),
              (Set{"passportId", "passportName", "passportType", "passportBalance"}));
    EXPECT_EQ(Keys(RvTrackRoleMessage::currentRole().dic()),
              (Set{"serverId", "serverName", "roleId", "roleLevel", "createRoleTime", "roleUnion", "roleName",
                   "roleBalance", "roleCareer", "roleGender", "roleFaction"}));
    EXPECT_EQ(Keys(RvTrackGameMessage::currentGame().dic()), (Set{"gameId", "channelId", "rvAdId", "appId"}));
    EXPECT_EQ(Keys(RvTrackPackageMessage::currentPackage().dic()),
              (Set{"packageName", "versionCode", "versionName", "installTime"}));
    EXPECT_EQ(Keys(RvTrackProductMessage::currentProduct().dic()), (Set{"amount", "productId", "productName"}));
    EXPECT_EQ(RvTrackLogoutUserMessage::currentUser().dic(),
              (TextMap{{"loginTime", "0"}, {"logoutTime", "0"}, {"onlineTime", "0"}, {"money1", ""}, {"money2", ""},
                       {"experience", ""}}));
}

TEST_F(TrackingRecords, WriteSidesReachTheSharedRecordsUnderTheirOwnKeys) {
    UserInfo().setPassportBalance("12");
    UserInfo().setRoleBanlance("34");
    UserInfo first, second;
    first.setRoleId("r1");
    second.setRoleId("r2");
    PayInfo pay;
    pay.setMoneyAmount("6.00");
    pay.setProductId("p1");
    CPInfo().setRvAdId("ad");
    EXPECT_EQ(RvTrackUserMessage::currentUser().dic()["passportBalance"], "12");
    EXPECT_EQ(RvTrackRoleMessage::currentRole().dic()["roleBalance"], "34");
    EXPECT_EQ(RvTrackRoleMessage::currentRole().dic()["roleId"], "r2");
    EXPECT_EQ(RvTrackProductMessage::currentProduct().dic(),
              (TextMap{{"amount", "6.00"}, {"productId", "p1"}, {"productName", ""}}));
    EXPECT_EQ(RvTrackGameMessage::currentGame().dic()["rvAdId"], "ad");
}

TEST_F(TrackingRecords, OnlineTimeIsLogoutLessLogin) {
    auto& user = RvTrackLogoutUserMessage::currentUser();
    user.setLogoutTime("1700000000123");
    EXPECT_EQ(user.onlineTime, "1700000000123");  // before any login time
    user.loginTime = "1700000000000";
    user.setLogoutTime("1700000060000");
    EXPECT_EQ(user.onlineTime, "60000");
    user.setLogoutTime("not a time");
    EXPECT_EQ(user.onlineTime, "-1700000000000");
}

TEST_F(TrackingRecords, GameIdFallsBackToTheBundleAndPackageReadsIt) {
    WriteInfo(R"({"UxGameID":"g-77","CFBundleIdentifier":"com.zt.game","CFBundleShortVersionString":"1.2.0",)"
              R"("CFBundleVersion":"120"})");
    iOS::FileManager::createDirectoryAtPath(iOS::FileManager::documentsDirectory(), true);
    auto& game = RvTrackGameMessage::currentGame();
    EXPECT_EQ(game.dic()["gameId"], "g-77");
    game.setGameId("explicit");
    EXPECT_EQ(game.gameId(), "explicit");
    game.setGameId("");
    EXPECT_EQ(game.gameId(), "g-77");
    auto package = RvTrackPackageMessage::currentPackage().dic();
    EXPECT_EQ(package["packageName"], "com.zt.game");
    EXPECT_EQ(package["versionCode"], "1.2.0");
    EXPECT_EQ(package["versionName"], "120");
    EXPECT_EQ(package["installTime"].size(), 13u);
}

TEST_F(TrackingRecords, GameIdIsEmptyWithoutTheBundleEntry) {
    WriteInfo("{}");
    EXPECT_EQ(RvTrackGameMessage::currentGame().dic()["gameId"], "");
}

using DeviceRecord = testing::DataRootTest;

TEST_F(DeviceRecord, ComputedValuesFollowTheDevice) {
    auto& profile = iOS::DeviceProfile::current();
    auto& device = RvTrackDeviceMessage::currentDevice();
    struct Radio {
        std::string mnc, radio;
    };
    for (const Radio& r : {Radio{"", "GSM"}, Radio{"02", "GSM"}, Radio{"03", "CDMA"}, Radio{"5", "CDMA"},
                           Radio{"4", "UNKONWN PHONERADIO"}, Radio{"07", "GSM"}, Radio{"20", "GSM-R"},
                           Radio{"21", "UNKONWN PHONERADIO"}, Radio{"-1", "UNKONWN PHONERADIO"}}) {
        profile.carrier.mobileNetworkCode = r.mnc;
        EXPECT_EQ(device.phoneRadio(), r.radio) << r.mnc;
    }
    struct Cpu {
        std::int32_t type;
        std::string name;
    };
    for (const Cpu& c : {Cpu{0x0100000C, "ARM64"}, Cpu{12, "ARM"}, Cpu{7, "X86"}, Cpu{0x01000007, "X86_64"},
                         Cpu{16, "UNKNOWN CPU"}}) {
        profile.hwCpuType = c.type;
        EXPECT_EQ(device.cpuType(), c.name) << c.type;
    }
    struct Size {
        std::uint64_t bytes;
        std::string text;
    };
    for (const Size& s : {Size{9, "0 B"}, Size{10, "< 1 KB"}, Size{1023, "< 1 KB"}, Size{1024, "1.0KB"},
                          Size{1048575, "1024.0KB"}, Size{1048576, "0.0GB"}, Size{536870912, "0.5GB"},
                          Size{2147483648ull, "2.0GB"}, Size{~0ull, "17179869184.0GB"}})
        EXPECT_EQ(RvTrackDeviceMessage::fileSizeToString(s.bytes), s.text) << s.bytes;

    profile.batteryLevel = 0.85f;
    EXPECT_EQ(device.batteryLevel(), "85%");
    profile.batteryLevel = -1.0f;
    EXPECT_EQ(device.batteryLevel(), "-100%");

    profile.hwMachine = "iPhone8,4";
    EXPECT_EQ(device.phoneModel(), "iPhone SE");
    profile.hwMachine = "iPhone99,9";
    EXPECT_EQ(device.phoneModel(), "iPhone99,9");

    profile.screenWidth = 667;
    profile.screenHeight = 375;
    EXPECT_EQ(device.screenResolution(), "750.0 : 1334.0");

    EXPECT_EQ(device.ip(), "192.168.1.23");
    profile.interfaces = {{"en0", 30, "fe80::1", ""}, {"en1", 2, "10.0.0.2", ""}};
    EXPECT_EQ(device.ip(), "an error occurred when obtaining ip address");

    EXPECT_EQ(device.jailbreak(), "false");
    profile.existingPaths.insert("/private/var/lib/apt/");
    EXPECT_EQ(device.jailbreak(), "true");

    iOS::Reachability::SetStatusForHost(RvTrackDeviceMessage::ProbeHost, iOS::Reachability::ReachableViaWWAN);
    EXPECT_EQ(device.networkType(), "4G");
    profile.radioAccessTechnology = "";
    EXPECT_EQ(device.networkType(), "");
    iOS::Reachability::SetStatusForHost(RvTrackDeviceMessage::ProbeHost, iOS::Reachability::ReachableViaWiFi);
    EXPECT_EQ(device.networkType(), "Wifi");
    iOS::Reachability::SetStatusForHost(RvTrackDeviceMessage::ProbeHost, iOS::Reachability::NotReachable);
    EXPECT_EQ(device.networkType(), "no network");
}

TEST_F(DeviceRecord, AlwaysFortyFourKeysWithTheStoredValues) {
    auto& profile = iOS::DeviceProfile::current();
    profile.carrier = {};
    profile.preferredLanguages.clear();
    auto& device = RvTrackDeviceMessage::currentDevice();
    device.gpuModle = "Mali";
    auto dic = device.dic();
    EXPECT_EQ(dic.size(), 44u);
    EXPECT_EQ(dic["phoneRadio"], "GSM");
    EXPECT_EQ(dic["simCountry"], "");
    EXPECT_EQ(dic["simOperatorName"], "");
    EXPECT_EQ(dic["language"], "");
    EXPECT_EQ(dic["gpuModle"], "Mali");
    EXPECT_EQ(dic["brandName"], "Apple");
    EXPECT_EQ(dic["OSCode"], dic["OSVersion"]);
    EXPECT_EQ(dic["dvid"], dic["idfa"]);
    for (const char* key : {"googleAdId", "CPUFreq", "SDCardTotal", "simOperator", "macAddr"})
        EXPECT_EQ(dic.count(key), 1u) << key;
}

TEST_F(DeviceRecord, AdvertisingIdIsKeptInTheKeychain) {
    auto& profile = iOS::DeviceProfile::current();
    auto& device = RvTrackDeviceMessage::currentDevice();
    auto stored = [] {
        auto object = HbKeychain::load(RvTrackDeviceMessage::KeychainItem);
        return object ? (*object)[RvTrackDeviceMessage::KeychainEntry].get<std::string>() : std::string();
    };
    // Limited tracking: a substitute is stored and outlives tracking being allowed again.
    profile.advertisingTrackingEnabled = false;
    const std::string substitute = device.idfa();
    EXPECT_EQ(substitute, RvIADDDeviceIdentifier::substituteIdentifier());
    profile.advertisingTrackingEnabled = true;
    EXPECT_EQ(device.idfa(), substitute);
    struct Case {
        std::string stored, expected;
    };
    for (const Case& c : {Case{"AB", profile.advertisingIdentifier}, Case{"ABC", "ABC"},
                          Case{"00000000-0000-0000-0000-000000000000", profile.advertisingIdentifier}}) {
        HbKeychain::save_data(RvTrackDeviceMessage::KeychainItem, iOS::Value{{RvTrackDeviceMessage::KeychainEntry, c.stored}});
        EXPECT_EQ(device.idfa(), c.expected) << c.stored;
        EXPECT_EQ(stored(), c.expected);
    }
    HbKeychain::delete_(RvTrackDeviceMessage::KeychainItem);
    profile.systemVersion = "5.1";
    EXPECT_EQ(device.idfa(), "iOS5WithoutIDFA");
    EXPECT_EQ(stored(), "iOS5WithoutIDFA");
    EXPECT_EQ(device.idfv(), "iOS5WithoutIDFV");
}

}  // namespace
}  // namespace zt
