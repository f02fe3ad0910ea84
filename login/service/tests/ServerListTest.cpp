/*
 * Checks how a server list document is parsed, prepared and stored: which zones stay, which
 * servers are recommended, which one is active and how the list is written out as bytes. Some
 * tests parse a ServerZoneList and call its preparation steps themselves, while the others use
 * ServiceManager::LoadServerList, which also settles the active server and fills the cache.
 * PlayerPrefs carries the remembered server and the account's servers from one load to the next,
 * so its keys have to be set before the load that reads them. Zones of type 2 and 3 are written
 * empty in the documents here and filled by the code under test.
 */
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <google/protobuf/unknown_field_set.h>

#include "login/service/ServiceConstants.h"
#include "login/service/ServiceManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/runtime/Exceptions.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"

namespace {

namespace k = zt::ServiceConstants;
using zt::ServerZoneList;
using zt::ServiceManager;

std::string Server(int id, int state, const std::string& extra = "") {
    // The gateway id is the server id modulo 100, so 101 and 301 both get 1 and it is no unique
    // key across zones. `extra` is raw attribute text, such as a login address of the server's
    // own.
    return "<server srv_id=\"" + std::to_string(id) + "\" gw_id=\"" + std::to_string(id % 100) + "\" state=\"" +
           std::to_string(state) + "\" name=\"S" + std::to_string(id) + "\" " + extra + "/>";
}

std::string List(const std::string& zones, const std::string& attributes = "random_count=\"0\"") {
    return "<server_list version=\"3\" login=\"127.0.0.1:9000\" " + attributes + ">" + zones + "</server_list>";
}

std::vector<int> Ids(const zt::ServerList* servers) {
    std::vector<int> ids;
    // A missing list gives an empty vector, so a comparison with Ids() can't tell an absent zone
    // from one without servers.
    if (servers)
        for (const auto& server : *servers) ids.push_back(server->ServerId());
    return ids;
}

class ServerListTest : public zt::testing::DataRootTest {
protected:
    static ServiceManager* manager() { return ServiceManager::instance(); }
    std::vector<int> Recommended() const { return Ids(manager()->serverList()->GetFirstListByZoneType(2).get()); }
};

TEST_F(ServerListTest, TheFirstZoneIsNeverHidden) {
    auto list = ServerZoneList::Load(List("<zone id=\"9\" type=\"1\">" + Server(901, 3) + "</zone>" +
                                          "<zone id=\"1\" type=\"0\">" + Server(101, 3) + "</zone>" +
                                          "<zone id=\"8\" type=\"1\">" + Server(801, 3) + "</zone>" +
                                          "<zone id=\"2\" type=\"2\"/>"));
    ASSERT_NE(list, nullptr);
    // Four zones go in and three stay. Zones 9 and 8 both have type 1, but 9 stands first in the
    // document and is kept, while 8 is removed and its type then reads as -1.
    list->UpdateZoneList(1);
    ASSERT_EQ(list->m_ZoneList.size(), 3u);
    EXPECT_EQ(list->GetFirstZoneId(), 9);
    EXPECT_EQ(list->GetZoneTypeByZoneId(8), -1);
    // Called after the removal, so it gathers from zones 9 and 1 only. All three servers have
    // state 3, and 801 is missing just because its zone is gone.
    list->UpdateRecommendedServers();
    EXPECT_EQ(Ids(list->GetFirstListByZoneType(2).get()), (std::vector<int>{901, 101}))
        << "servers of removed zones are not recommended";
}

TEST_F(ServerListTest, RecommendedZoneDrawsOneOfTheFirstRandomCountToTheFront) {
    std::string fiveRecommended;
    for (int id : {1, 2, 3, 4, 5}) fiveRecommended += Server(id, 3);
    struct Case {
        std::string servers;
        int randomCount;
        std::set<int> fronts;  // every server that may come first
    };
    // A count of 0 means no draw, so server 1 stays in front. A count of 3 lets 1, 2 or 3 come
    // first but not 4 or 5. A count of 10 with two servers has to be cut to two, or the draw would
    // reach past the end.
    const Case cases[] = {
        {fiveRecommended, 0, {1}},
        {fiveRecommended, 3, {1, 2, 3}},
        {Server(1, 3) + Server(2, 3), 10, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.randomCount);
        std::set<int> seen;
        // Fixed seeds make the outcome repeatable. There are many because `seen` must equal the
        // expected set: with few draws a permitted front might not turn up.
        for (int seed = 0; seed < 40; ++seed) {
            engine::Random::InitState(seed);
            // Parsed again for each seed, since UpdateRecommendedServers changes the list in place
            // and a second draw would start from an order already changed.
            auto list = ServerZoneList::Load(
                List("<zone id=\"1\" type=\"0\">" + c.servers + Server(9, 1) + "</zone><zone id=\"2\" type=\"2\"/>",
                     "random_count=\"" + std::to_string(c.randomCount) + "\""));
            list->UpdateRecommendedServers();
            std::vector<int> ids = Ids(list->GetFirstListByZoneType(2).get());
            ASSERT_FALSE(ids.empty());
            seen.insert(ids.front());
            // Ids ascend in the document, so a sorted rest means the drawn server was moved and
            // not swapped. Drawing 3 has to give 3, 1, 2, 4, 5; a swap would give 3, 2, 1, 4, 5
            // and fail.
            std::vector<int> rest(ids.begin() + 1, ids.end());
            EXPECT_TRUE(std::is_sorted(rest.begin(), rest.end())) << "the others keep their order";
            EXPECT_EQ(std::count(ids.begin(), ids.end(), 9), 0) << "only state 3 is recommended";
        }
        EXPECT_EQ(seen, c.fronts);
    }
}

// The active server: the remembered id, else the first recommended, normal or check server.
TEST_F(ServerListTest, ActiveServerIsTheRememberedOneElseAFallback) {
    const std::string normal = "<zone id=\"1\" type=\"0\">" + Server(101, 1) + Server(102, 3) + "</zone>";
    const std::string check = "<zone id=\"3\" type=\"1\">" + Server(301, 1) + "</zone>";
    const std::string recommended = "<zone id=\"2\" type=\"2\"/>";
    struct Case {
        const char* name;
        std::string zones;
        int remembered;  // 0: none stored
        int active;
    };
    // A stored id wins over a recommended server: 301 is active although 102 has state 3. A stored
    // id that the list lacks gives 0 and not 102, so the fallback applies only when nothing is
    // stored.
    const Case cases[] = {
        {"remembered", normal + check + recommended, 301, 301},
        {"first recommended", normal + check + recommended, 0, 102},
        {"no state 3: first normal", "<zone id=\"1\" type=\"0\">" + Server(101, 1) + "</zone>" + recommended, 0, 101},
        {"only a check zone", check + recommended, 0, 301},
        {"unknown remembered id", normal + recommended, 555, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each load stores an active id. Without this the 301 of the first case would count as
        // remembered in the second, which expects 102.
        engine::PlayerPrefs::DeleteAll();
        if (c.remembered != 0) engine::PlayerPrefs::SetInt(k::ActiveServerKey, c.remembered);
        ASSERT_TRUE(manager()->LoadServerList(List(c.zones)));
        EXPECT_EQ(manager()->ActiveServerID(), c.active);
        EXPECT_EQ(manager()->ActiveLoginAddr(), c.active ? "127.0.0.1:9000" : "");
        // What the next run reads: the store file, not this run's memory.
        engine::PlayerPrefs::ResetForTest();
        // With nothing stored, the fallback's result is saved, such as 102 in the second case. The
        // unknown 555 stays 555 and is not replaced by the active 0, so the earlier choice
        // outlives a list without that server.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(k::ActiveServerKey), c.remembered ? c.remembered : c.active)
            << "an unmatched id is stored again";
        EXPECT_EQ(engine::PlayerPrefs::GetString(k::ServerListCacheKey), List(c.zones)) << "the list is cached";
    }
}

TEST_F(ServerListTest, GatewayLookUpsCompareTextOrInteger) {
    ASSERT_TRUE(manager()->LoadServerList(
        List("<zone id=\"1\" type=\"0\"><server srv_id=\"5\" gw_id=\"007\" state=\"1\"/>" + Server(8, 1) + "</zone>")));
    // The manager compares the attribute's text with the number written out, while the list below
    // compares integers. "007" therefore matches 7 only in the list, and the unpadded "8" is found
    // by the manager.
    EXPECT_EQ(manager()->GetServerInfoByGatewayId(7), nullptr) << "\"007\" is not the text of 7";
    ASSERT_NE(manager()->serverList()->GetServerInfoByGWId(7), nullptr);
    EXPECT_EQ(manager()->serverList()->GetServerInfoByGWId(7)->ServerId(), 5);
    ASSERT_NE(manager()->GetServerInfoByGatewayId(8), nullptr);
}

TEST_F(ServerListTest, IntegerAttributesReadZeroAndLogWhileTheListVersionThrows) {
    zt::testing::LogRecorder log;
    auto list = ServerZoneList::Load(
        "<server_list version=\"x\" random_count=\"\"><zone id=\"1\" type=\"0\">"
        "<server srv_id=\"12a\" state=\"\"/></zone></server_list>");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->RandomCount(), 0);
    const zt::ServerInfo* server = list->GetServerZoneAt(0)->m_ServerInfo->front().get();
    // Attributes are converted when read and not at load: the bad srv_id is already in the list,
    // yet no error is logged until ServerId() is called. The order of these checks matters for
    // that reason.
    EXPECT_EQ(server->SrvState(), 0);
    EXPECT_EQ(log.Errors(), 0) << "an empty text is 0 without a word";
    EXPECT_EQ(server->ServerId(), 0);
    EXPECT_EQ(log.Errors("\"12a\" is not a number"), 1);
    // The version is converted on reading as well, since Load accepted the document, but a bad
    // text throws here where the other integers give 0.
    EXPECT_THROW((void)list->ListVersion(), runtime::FormatException);
    // Broken XML and an empty text both give a null list and no exception, so callers of Load have
    // to test the pointer.
    EXPECT_EQ(ServerZoneList::Load("<server_list><zone"), nullptr);
    EXPECT_EQ(ServerZoneList::Load(""), nullptr);
}

TEST_F(ServerListTest, ServersWhoseLoginAddressDoesNotSplitAreKeptButUnusable) {
    // The port has to lie from 1 to 65535, so 0 and 65536 are the nearest values outside. The
    // other rejected forms are a missing port, an empty host, a port with a letter in it and a
    // host of 3000 characters.
    const std::pair<std::string, bool> cases[] = {
        {"10.0.0.1:7000", true}, {"10.0.0.1", false}, {"10.0.0.1:0", false}, {"10.0.0.1:65536", false},
        {":7000", false},        {"host:70x", false}, {std::string(3000, 'a') + ":7000", false},
    };
    for (const auto& [address, usable] : cases) {
        // Cut short because one address is over 3000 characters long and would flood a failure
        // message.
        SCOPED_TRACE(address.substr(0, 20));
        zt::testing::LogRecorder log;
        // Remembering server 1 makes it the active one, so the address read below is the one under
        // test. It also shows that the server's own login replaces the list's.
        engine::PlayerPrefs::SetInt(k::ActiveServerKey, 1);
        ASSERT_TRUE(manager()->LoadServerList(
            List("<zone id=\"1\" type=\"0\">" + Server(1, 1, "login=\"" + address + "\"") + "</zone>")));
        EXPECT_EQ(manager()->ActiveServerID(), 1) << "the server stays listed";
        EXPECT_EQ(manager()->ActiveLoginAddr(), usable ? address : "");
        // The recorder is new for each address, so this is one error over the load and both reads
        // together, not one per read.
        EXPECT_EQ(log.Errors("cannot be used"), usable ? 0 : 1);
    }
}

TEST_F(ServerListTest, MyServersZoneHoldsTheAccountsServersFromTheStore) {
    const std::string zones = "<zone id=\"1\" type=\"0\">" + Server(101, 1) + Server(102, 1) + "</zone>" +
                              "<zone id=\"3\" type=\"1\">" + Server(301, 1) + "</zone><zone id=\"4\" type=\"3\"/>";
    engine::PlayerPrefs::SetString(k::CurrentAccountKey, "player one");
    // The key ends in the account name, so each account has its own servers. The value is
    // percent-encoded JSON that names 301 before 102, and the zone must still come out as 102,
    // 301.
    engine::PlayerPrefs::SetString(std::string(k::MyServerKeyPrefix) + "player one",
                                   "%7B%22list%22%3A%5B%7B%22srv_id%22%3A301%7D%2C%7B%22srv_id%22%3A102%7D%5D%7D");
    ASSERT_TRUE(manager()->LoadServerList(List(zones)));
    EXPECT_EQ(manager()->currentAccount(), "player one");
    EXPECT_EQ(Ids(manager()->serverList()->GetFirstListByZoneType(3).get()), (std::vector<int>{102, 301}))
        << "in document order";
    EXPECT_EQ(manager()->GetZoneInfoList().size(), 2u) << "the my-servers zone is not offered";

    auto mine = std::make_shared<std::vector<zt::MyServerInfo>>(std::vector<zt::MyServerInfo>{{101}});
    // Refills the type 3 zone of the list already loaded: the next check sees 101 with no new load
    // between.
    manager()->SetMyServerList(mine);
    EXPECT_EQ(Ids(manager()->serverList()->GetFirstListByZoneType(3).get()), (std::vector<int>{101}));
    // The new document's type 3 zone is empty again, so 101 has to be filled in by the load, in
    // place of the 301 and 102 stored at the start.
    ASSERT_TRUE(manager()->LoadServerList(List(zones)));
    EXPECT_EQ(Ids(manager()->serverList()->GetFirstListByZoneType(3).get()), (std::vector<int>{101}))
        << "saved and read back";
}

// The record's layout is what a reader of the bytes relies on: read them back
// field by field with no schema.
TEST_F(ServerListTest, ServerListInfoBytesAreOneRecordOfTheListAsPrepared) {
    EXPECT_FALSE(manager()->GetServerListInfoBytes()) << "none without a list";
    engine::PlayerPrefs::SetInt(k::ActiveServerKey, 102);
    ASSERT_TRUE(manager()->LoadServerList(List("<zone id=\"1\" name=\"North\" type=\"0\">" + Server(101, 1) +
                                               Server(102, 3, "login=\"10.0.0.2:7100\"") +
                                               "</zone><zone id=\"2\" type=\"2\"/>")));
    const std::optional<std::string> bytes = manager()->GetServerListInfoBytes();
    ASSERT_TRUE(bytes);
    google::protobuf::UnknownFieldSet list;
    ASSERT_TRUE(list.ParseFromString(*bytes)) << "no length prefix in front";
    // Texts by field number; nested records by their position among them.
    auto texts = [](const google::protobuf::UnknownFieldSet& set) {
        // The record writes numbers as text too, so every field can be read as length-delimited. A
        // field of another wire type would not fit this accessor.
        std::vector<std::pair<int, std::string>> fields;
        for (int i = 0; i < set.field_count(); ++i)
            fields.emplace_back(set.field(i).number(), set.field(i).length_delimited());
        return fields;
    };
    auto nested = [&texts](const std::string& bytes) {
        google::protobuf::UnknownFieldSet set;
        EXPECT_TRUE(set.ParseFromString(bytes));
        return texts(set);
    };
    const auto top = texts(list);
    // The six are version, random count, login address, two zones that share number 6, and the
    // active server. A repeated field appears once per element, so positions in `top` shift with
    // the number of zones.
    ASSERT_EQ(top.size(), 6u);
    EXPECT_EQ(top[0], (std::pair<int, std::string>{1, "3"}));
    EXPECT_EQ(top[1], (std::pair<int, std::string>{2, "0"}));
    EXPECT_EQ(top[2], (std::pair<int, std::string>{4, "127.0.0.1:9000"}));
    EXPECT_EQ(top[3].first, 6);
    EXPECT_EQ(top[4].first, 6);
    EXPECT_EQ(nested(top[3].second).size(), 5u) << "id, name, type and two servers";
    const auto north = nested(top[3].second);
    EXPECT_EQ(north[1], (std::pair<int, std::string>{2, "North"}));
    // Index 4 is the second server, after id, name, type and server 101. Its gateway id is 102 %
    // 100 = 2, and field 6 has its own login address.
    EXPECT_EQ(nested(north[4].second),
              (std::vector<std::pair<int, std::string>>{
                  {1, "102"}, {2, "2"}, {4, "3"}, {5, "S102"}, {6, "10.0.0.2:7100"}}));
    const auto recommended = nested(top[4].second);
    // The document gave this zone no name and no servers, so the three fields are id, type and the
    // one server put in: 102, the only one with state 3. That makes index 2 the server.
    ASSERT_EQ(recommended.size(), 3u) << "the filled recommended zone";
    EXPECT_EQ(nested(recommended[2].second)[0], (std::pair<int, std::string>{1, "102"}));
    EXPECT_EQ(top[5], (std::pair<int, std::string>{7, "102"})) << "the active server, not in the document";
}

}  // namespace
