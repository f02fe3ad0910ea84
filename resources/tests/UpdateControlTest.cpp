#include <string>

#include <gtest/gtest.h>

#include "resources/UpdateControl.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"

namespace {

using zt::UpdateControl;

const char* const Document = R"(<update_control version="4" download_low="false">
  <public_info data_addr="http://cdn/res"/>
  <version_control>
    <available client_top="10300" check_version="10200">
      <version_info client_version="10100" data_version="10100005"/>
      <version_info client_version="10200" data_version="10200007"/>
    </available>
    <special_server>
      <special_info gw_id="11" data_version="10100009"/>
      <special_info gw_id="12" data_version="-1"/>
    </special_server>
  </version_control>
  <client_download>
    <client_type key="any" news_addr="http://news/default"/>
    <platform key="ios" client_version="10400" check_version="10000" ignore="0" copy_res="" addr="http://app" size="77" news_addr="http://news/ios"/>
    <platform key="old" client_version="10000" ignore="1" copy_res="0"/>
  </client_download>
</update_control>)";

class UpdateControlTest : public zt::testing::DataRootTest {
protected:
    void SetUp() override {
        control = UpdateControl::Load(Document);
        ASSERT_NE(control, nullptr);
    }
    std::unique_ptr<UpdateControl> control;
};

TEST_F(UpdateControlTest, AppControlOffersOrRequiresAnUpgrade) {
    struct Case {
        const char* platform;
        int appVersion, control;
    };
    const Case cases[] = {
        {"ios", 10400, 0},   // at the top version (the platform's, above client_top)
        {"ios", 10200, 1},   // a data version is listed for it
        {"ios", 10150, 2},   // none listed
        {"old", 10000, 0},   // ignored
        {"none", 10300, 0},  // no entry: client_top is the top
        {"none", 10100, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(control->GetAppControl(c.platform, c.appVersion), c.control) << c.platform << " " << c.appVersion;
}

TEST_F(UpdateControlTest, DataVersionPrefersTheGatewaysOwn) {
    EXPECT_EQ(control->GetDataVersionBygwId(10100, 11), 10100009);
    EXPECT_EQ(control->GetDataVersionBygwId(10100, 12), 10100005) << "a negative special version falls back";
    EXPECT_EQ(control->GetDataVersionBygwId(10200, 0), 10200007);
    EXPECT_EQ(control->GetDataVersionBygwId(10999, 0), -1);
    EXPECT_EQ(control->GetDataAddr(10200, 0), "http://cdn/res/10200007") << "the separator is added";
    auto bare = UpdateControl::Load("<update_control><version_control><available/></version_control></update_control>");
    EXPECT_EQ(bare->GetDataVersionBygwId(10100, 0), -1) << "special_server must be present";
}

TEST_F(UpdateControlTest, PlatformEntryLookUps) {
    EXPECT_EQ(control->Version(), 4);
    EXPECT_FALSE(control->DownloadLow());
    EXPECT_TRUE(control->EnableMini()) << "true when absent";
    EXPECT_EQ(control->GetAppAddr("ios"), "http://app");
    EXPECT_EQ(control->GetAppSize("ios"), 77);
    EXPECT_EQ(control->GetAppUpgradeID("ios"), 10400);
    EXPECT_EQ(control->GetAppAddr("none"), "");
    EXPECT_EQ(control->GetCopyResCode("ios"), 1) << "1 when empty";
    EXPECT_EQ(control->GetCopyResCode("old"), 0);
    EXPECT_EQ(control->GetCopyResCode("none"), 0);
    EXPECT_EQ(control->GetNewsAddr("ios"), "http://news/ios");
    EXPECT_EQ(control->GetNewsAddr("old"), "http://news/default");
    // The check version is the larger of the platform's and available's.
    EXPECT_EQ(control->HideZoneTypeByCV("ios", 10200), 0);
    EXPECT_EQ(control->HideZoneTypeByCV("ios", 10000), 1);
}

TEST_F(UpdateControlTest, AddressesAreBoundedAndOnTheWeb) {
    const std::string longAddress = "http://cdn/" + std::string(UpdateControl::MaxAddressBytes, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {"http://cdn/res/", "http://cdn/res/1"}, {longAddress, "/1"}, {"file:///etc/", "/1"}};
    for (const auto& [address, expected] : cases) {
        zt::testing::LogRecorder log;
        auto record = UpdateControl::Load(
            "<update_control><public_info data_addr=\"" + address +
            "\"/><version_control><available><version_info client_version=\"1\" data_version=\"1\"/></available>"
            "<special_server/></version_control></update_control>");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetDataAddr(1, 0), expected);
        EXPECT_EQ(log.Errors("data_addr is not used"), expected.size() > 2 ? 0 : 1);
    }
    EXPECT_EQ(UpdateControl::Load("<update_control"), nullptr);
    EXPECT_EQ(UpdateControl::Load(""), nullptr);
}

}  // namespace
