/*
 * Checks how an update_control document is loaded and what the record then answers about upgrades,
 * data versions and addresses. The small builders wrap XML fragments into a whole document, and
 * each test passes the text to UpdateControl::Load and reads the result through queries or
 * members. Load gives a null pointer for a document it refuses, so the tests assert on the pointer
 * before using it. Platform queries keep the entry they found inside the record, so a check that
 * asks about a second platform calls Reset first unless the kept entry is the very thing it tests.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "resources/UpdateControl.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"

namespace {

using zt::UpdateControl;

// rootAttributes is pasted right after the tag name, so a caller has to start it with a space, as
// in " version=\"4\"".
std::string Document(const std::string& inside, const std::string& rootAttributes = {}) {
    return "<update_control" + rootAttributes + ">" + inside + "</update_control>";
}

// The attributes belong to the available element itself and inside holds its version_info
// children. Both may be empty.
std::string Available(const std::string& attributes, const std::string& inside) {
    return "<version_control><available " + attributes + ">" + inside + "</available></version_control>";
}

// A client type with the key "other" and a wrong address comes first, so a lookup that takes the
// first client type instead of matching the key fails the checks. Passing another typeKey gives a
// document with no client type for this build.
std::string Platforms(const std::string& platforms, const std::string& typeKey = UpdateControl::ClientTypeKey) {
    return "<client_download><client_type key=\"other\"><platform key=\"ios\" addr=\"http://wrong\"/></client_type>"
           "<client_type key=\"" + typeKey + "\" news_addr=\"http://news/default\">" + platforms +
           "</client_type></client_download>";
}

class UpdateControlTest : public zt::testing::DataRootTest {};

// Each row: a small document and what its queries answer.
TEST_F(UpdateControlTest, QueriesOverSmallDocuments) {
    // Each check gets a record loaded for its row alone, so a platform kept by one row can't reach
    // the next.
    struct Row {
        const char* what;
        std::string document;
        std::function<void(const UpdateControl&)> check;
    };
    const Row rows[] = {
        {"root only", Document(""),
         [](const UpdateControl& c) {
             // Without an available element there is no top version to compare with, so even
             // client version 0 needs no upgrade.
             EXPECT_EQ(c.GetAppControl("ios", 0), 0);
             EXPECT_EQ(c.GetAppControl("ios", 10000), 0);
             // -1 is the answer when no version is known. GetDataAddr still appends it to the
             // base, which is empty here, so the whole address is "-1".
             EXPECT_EQ(c.GetDataVersionBygwId(10000, 0), -1);
             EXPECT_EQ(c.GetDataAddr(10000, 0), "-1");  // no separator on an empty base
             EXPECT_EQ(c.GetCopyResCode("ios"), 0);
             EXPECT_EQ(c.m_ListVersion, 0);
             EXPECT_TRUE(c.m_DownloadLow);
         }},
        {"upgrade by top version",
         Document(Available("client_top=\"20000\"", "<version_info client_version=\"10000\" data_version=\"5\"/>")),
         [](const UpdateControl& c) {
             // With a top version of 20000, 10000 is below it and has a version_info entry, which
             // gives 1. 10001 is below it without an entry, which gives 2. 20000 has reached the
             // top, which gives 0.
             EXPECT_EQ(c.GetAppControl("ios", 10000), 1);
             EXPECT_EQ(c.GetAppControl("ios", 10001), 2);
             EXPECT_EQ(c.GetAppControl("ios", 20000), 0);
         }},
        {"ignore", Document(Available("client_top=\"20000\"", "") + Platforms("<platform key=\"ios\" ignore=\"1\"/>")),
         [](const UpdateControl& c) {
             // Version 1 is below the top of 20000 and would give 2, but ignore="1" on the ios
             // platform turns the answer into 0. After Reset, android finds no platform, so
             // nothing suppresses the 2.
             EXPECT_EQ(c.GetAppControl("ios", 1), 0);
             c.Reset();  // the first platform found is kept
             EXPECT_EQ(c.GetAppControl("android", 1), 2);
         }},
        {"special_info and gateways",
         Document("<version_control><available><version_info client_version=\"10000\" data_version=\"10000001\"/>"
                  "<version_info client_version=\"10000\" data_version=\"10000002\"/>"
                  "</available><special_server><special_info gw_id=\"7\" data_version=\"10203004\"/>"
                  "<special_info gw_id=\"8\" data_version=\"-5\"/><special_info gw_id=\"8\" data_version=\"6\"/>"
                  "<special_info gw_id=\"0\" data_version=\"9\"/></special_server></version_control>"),
         [](const UpdateControl& c) {
             // A special entry for the gateway goes before the version_info list. Gateway 9 has
             // none and falls back to the list, where client version 10000 appears twice and the
             // first entry, 10000001, wins.
             EXPECT_EQ(c.GetDataVersionBygwId(10000, 7), 10203004);
             EXPECT_EQ(c.GetDataVersionBygwId(10000, 9), 10000001);
             EXPECT_EQ(c.GetDataVersionBygwId(10000, 0), 10000001);
             EXPECT_EQ(c.GetDataVersionBygwId(10000, 8), 10000001);  // a negative special is ignored
             // Gateway 8 has only its negative entry to offer and client version 10001 isn't
             // listed, so both sources fail and the answer is -1.
             EXPECT_EQ(c.GetDataVersionBygwId(10001, 8), -1);
             // The first entry of a key answers, even a negative one; gateway 0 has no special entry.
             const UpdateControl::SpecialServer& special = *c.m_VersionControl->m_SpecialServer;
             // Asked directly, SpecialServer returns the raw -5. Dropping negative values is done
             // by the outer query, which is why the same gateway gave 10000001 above.
             EXPECT_EQ(special.GetDataVersionBygwId(8), -5);
             EXPECT_EQ(special.GetDataVersionBygwId(0), -1);
             EXPECT_EQ(special.GetDataVersionBygwId(9), -1);
             const UpdateControl::Available& available = *c.m_VersionControl->m_Available;
             EXPECT_EQ(available.GetDataVersion(10000), 10000001);
             EXPECT_EQ(available.GetDataVersion(10001), -1);
             // An Available built without a document has an empty list, so even version 0 isn't
             // found.
             EXPECT_EQ(UpdateControl::Available().GetDataVersion(0), -1);
         }},
        {"separator",
         Document("<public_info data_addr=\"http://cdn/res\" standby_data_addr=\"http://cdn2/res/\"/>" +
                  Available("", "<version_info client_version=\"1\" data_version=\"3\"/>")),
         [](const UpdateControl& c) {
             // A base without a trailing slash gets one before the version is added, and a base
             // that already ends in one isn't given a second.
             EXPECT_EQ(c.GetDataAddr(1, 0), "http://cdn/res/3");
             EXPECT_EQ(c.GetStandbyDataAddr(1, 0), "http://cdn2/res/3");
         }},
        {"default platform with its marker",
         Document(Platforms("<platform key=\"default\" addr=\"http://cdn/{x}/{0}/app-{0}\" size=\"9\"/>"
                            "<platform key=\"ios\" addr=\"http://cdn/ios/{0}\"/>")),
         [](const UpdateControl& c) {
             // Every {0} is filled with the key that was asked for, while {x} isn't the marker and
             // stays as it is.
             EXPECT_EQ(c.GetAppAddr("android"), "http://cdn/{x}/android/app-android");
             EXPECT_EQ(c.GetAppSize("android"), 9);
             // Kept: another key gets the same entry.
             EXPECT_EQ(c.GetAppAddr("ios"), "http://cdn/{x}/android/app-android");
             c.Reset();
             // The default entry stands first in the document, yet the exact key wins once the
             // kept entry is dropped.
             EXPECT_EQ(c.GetAppAddr("ios"), "http://cdn/ios/{0}");  // an exact match is never filled
         }},
        {"copy_res absent", Document(Platforms("<platform key=\"ios\"/><platform key=\"tv\" copy_res=\"x\"/>")),
         [](const UpdateControl& c) {
             // A platform without copy_res answers 1, and so does one whose value isn't a number.
             // Only a platform that isn't found answers 0.
             EXPECT_EQ(c.GetCopyResCode("ios"), 1);
             c.Reset();
             EXPECT_EQ(c.GetCopyResCode("tv"), 1);
             c.Reset();
             EXPECT_EQ(c.GetCopyResCode("none"), 0);
         }},
        {"news and the store",
         Document(Platforms("<platform key=\"ios\" addr=\"itms-apps://store/app\"/>")),
         [](const UpdateControl& c) {
             // The platform has no news_addr of its own, so the one on its client type is used.
             // The app address may also use the store's scheme, not just http.
             EXPECT_EQ(c.GetNewsAddr("ios"), "http://news/default");
             EXPECT_EQ(c.GetAppAddr("ios"), "itms-apps://store/app");
         }},
        {"client type of another build", Document(Platforms("<platform key=\"ios\" size=\"4\"/>", "other2")),
         [](const UpdateControl& c) {
             // No client type matches, so the ios platform inside "other2" must not be found, and
             // the queries answer 0 and an empty string.
             EXPECT_EQ(c.GetAppSize("ios"), 0);
             EXPECT_EQ(c.GetDefaultNews(), "");
         }},
    };
    for (const Row& row : rows) {
        // Adds the row's name to a failure message, since all rows share the same lines below.
        SCOPED_TRACE(row.what);
        auto control = UpdateControl::Load(row.document);
        ASSERT_NE(control, nullptr);
        row.check(*control);
    }
}

// A number or boolean that can't be parsed refuses the whole document instead of falling back to a
// default, as do a cut-off tag and empty text. The copy_res="x" case above is different: that
// document loads.
TEST_F(UpdateControlTest, MalformedTypedAttributesFailTheDocument) {
    zt::testing::LogRecorder log;
    for (const std::string& document :
         {Document(Platforms("<platform key=\"ios\" size=\"big\"/>")), Document("", " version=\"x\""),
          Document("", " download_low=\"yes\""), Document("<enable_crasheye>maybe</enable_crasheye>"),
          std::string("<update_control"), std::string("")})
        EXPECT_EQ(UpdateControl::Load(document), nullptr) << document;
    auto good = UpdateControl::Load(Document("", " version=\"4\" download_low=\"false\""));
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->m_ListVersion, 4);
    EXPECT_FALSE(good->m_DownloadLow);
}

// Every attribute distinct, so one read into the wrong member shows.
TEST_F(UpdateControlTest, EachAttributeLandsInItsMember) {
    // The numbers run from 11 to 22 in document order, so a wrong value in a failure points at the
    // attribute it came from. The booleans use both spellings, "false" as well as "0" and "1".
    auto c = UpdateControl::Load(
        "<update_control version=\"3\" enable_mini=\"false\" shut_low=\"0\" download_low=\"1\">"
        "<public_info control_code=\"11\" data_addr=\"http://a/\" standby_data_addr=\"http://b/\"/>"
        "<version_control><available client_top=\"12\" check_version=\"13\">"
        "<version_info client_version=\"14\" data_version=\"15\"/></available>"
        "<special_server><special_info gw_id=\"16\" data_version=\"17\"/></special_server></version_control>"
        "<client_download><client_type key=\"t\" news_addr=\"http://n/\">"
        "<platform key=\"p\" client_version=\"18\" check_version=\"19\" ignore=\"20\" copy_res=\"21\" "
        "addr=\"http://d/\" size=\"-22\" news_addr=\"http://pn/\"/></client_type></client_download>"
        "<enable_crasheye>false</enable_crasheye></update_control>");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_ListVersion, 3);
    EXPECT_FALSE(c->m_EnableMini);
    EXPECT_FALSE(c->m_ShutLow);
    EXPECT_TRUE(c->m_DownloadLow);
    EXPECT_FALSE(c->m_EnableCrasheye);
    ASSERT_TRUE(c->m_PublicInfo);
    EXPECT_EQ(c->m_PublicInfo->ControlCode(), 11);
    EXPECT_EQ(c->m_PublicInfo->m_DataAddr, "http://a/");
    EXPECT_EQ(c->m_PublicInfo->m_StandbyDataAddr, "http://b/");
    // These parts are optional, so they are asserted before the references below dereference them.
    ASSERT_TRUE(c->m_VersionControl && c->m_VersionControl->m_Available && c->m_VersionControl->m_SpecialServer);
    const UpdateControl::Available& available = *c->m_VersionControl->m_Available;
    EXPECT_EQ(available.ClientTopVersion(), 12);
    EXPECT_EQ(available.CheckVersion(), 13);
    ASSERT_EQ(available.m_VersionInfoList.size(), 1u);
    EXPECT_EQ(available.m_VersionInfoList[0].ClientVersion(), 14);
    EXPECT_EQ(available.m_VersionInfoList[0].DataVersion(), 15);
    const auto& special = c->m_VersionControl->m_SpecialServer->m_SpecialInfoList;
    ASSERT_EQ(special.size(), 1u);
    EXPECT_EQ(special[0].GatewayId(), 16);
    EXPECT_EQ(special[0].DataVersion(), 17);
    ASSERT_TRUE(c->m_ClientDownload);
    ASSERT_EQ(c->m_ClientDownload->m_ClientTypeList.size(), 1u);
    const UpdateControl::ClientType& type = c->m_ClientDownload->m_ClientTypeList[0];
    EXPECT_EQ(type.m_TypeKey, "t");
    EXPECT_EQ(type.m_dftNewsAddr, "http://n/");
    ASSERT_EQ(type.m_PlatformList.size(), 1u);
    const UpdateControl::Platform& platform = type.m_PlatformList[0];
    EXPECT_EQ(platform.m_PlatformKey, "p");
    EXPECT_EQ(platform.ClientVersion(), 18);
    EXPECT_EQ(platform.CheckVersion(), 19);
    EXPECT_EQ(platform.Ignore(), 20);
    EXPECT_EQ(platform.CopyRes(), 21);
    EXPECT_EQ(platform.m_DownloadAddr, "http://d/");
    const int32_t size = platform.m_DownloadApp_Size;  // a number, read once with the document
    EXPECT_EQ(size, -22);
    EXPECT_EQ(platform.m_NewsAddr, "http://pn/");
}

TEST_F(UpdateControlTest, AddressesAreBoundedAndOnTheWeb) {
    // The prefix has 11 characters, so this address is 11 bytes over MaxAddressBytes.
    const std::string longAddress = "http://cdn/" + std::string(UpdateControl::MaxAddressBytes, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {"http://cdn/res/", "http://cdn/res/1"}, {longAddress, "1"}, {"file:///etc/", "1"}};
    for (const auto& [address, expected] : cases) {
        // A new recorder for each case, made before Load, keeps one case's errors out of the next
        // count.
        zt::testing::LogRecorder log;
        auto record = UpdateControl::Load(Document("<public_info data_addr=\"" + address + "\"/>" +
                                                   Available("", "<version_info client_version=\"1\" data_version=\"1\"/>")));
        // A refused address doesn't fail the document. The base just stays empty, so the data
        // address is the bare version "1".
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetDataAddr(1, 0), expected);
        EXPECT_EQ(log.Errors("data_addr is not used"), expected.size() > 2 ? 0 : 1);
    }
}

}  // namespace
