/*
 * Drives the title catalogue through a loopback connection: a test queues a message on the fake
 * server, pumps frames until it has been handled, then compares TitleManager's state, the client
 * events and the notices with what it expects. Deliver is the path for incoming messages; outgoing
 * requests are read back from what the server received. TitleManager and EntityManager are reached
 * as singletons, and the fixture installs the catalogue for each test. The player's entity is
 * added only by the tests that call AddPlayer, because several outcomes depend on whether it
 * exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/fashion/RoleMsgHandler.h"
#include "features/fashion/TitleManager.h"
#include "features/fashion/tests/TitleTestSupport.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/records/chat_social.pb.h"
#include "protocol/records/rank_title.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/NoticeRecorder.h"
#include "testing/TempDataRoot.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The title messages over the loopback server: answers that pass their
// return code change the worn and chosen titles, new and deleted titles the
// catalogue, and requests carry the node id.
namespace zt {
namespace {

using namespace titletest;

// Both codes are nonzero, which makes an answer a refusal: it gives a notice with the code's text
// and leaves the titles alone. They differ so that a refusal under test can be told from the
// marker that Deliver adds.
constexpr int Refused = -9;
constexpr int MarkerCode = -77;

class TitleMessagesTest : public testing::DataRootTest {
protected:
    // The two message codes are added to the builder before InstallCatalogue takes it over, so
    // they are installed together with the titles. Handlers are registered and notices recorded
    // before the connection is made, so nothing the server sends can arrive ahead of them.
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        items.MsgCode(Refused, "refused").MsgCode(MarkerCode, "marker");
        InstallCatalogue(items);
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        testing::RecordNotices(107, notices);
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }

    // Adds the player's own entity under id 1. Calling mutable_position makes the position present
    // in the record even though x is zero. A failing ASSERT_NE leaves only this helper, so the
    // calling test would carry on.
    static void AddPlayer() {
        pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position()->set_x(0);
        record.mutable_player_main_data()->set_role_id(77);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
        ASSERT_NE(Singleton<EntityManager>::GetInstance()->get_userEntity(), nullptr);
    }
    // Sends the frame, then a refused answer whose notice marks that the
    // frame before it was handled.
    void Deliver(int id, const google::protobuf::MessageLite& body) { Deliver(id, body.SerializeAsString()); }
    // Both frames travel over one connection, so once the marker's notice is last in the list the
    // frame before it has been handled too. The marker is a refused choose answer and so changes
    // no title and raises no title event. Popping it leaves just the notices of the message under
    // test; without that the next call would find the old marker and return before its own frame
    // was handled.
    void Deliver(int id, const std::string& body) {
        ASSERT_TRUE(server.Send(id, body));
        pb::PBS2CTitleResponse marker;
        marker.set_ret_code(MarkerCode);
        ASSERT_TRUE(server.Send(pb::ID_S2C_CHOOSE_TITLE_RESPONSE, marker.SerializeAsString()));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !notices.empty() && notices.back() == "marker"; }));
        notices.pop_back();
    }
    static pb::PBS2CTitleResponse Answer(int nodeId, int code = 0) {
        pb::PBS2CTitleResponse answer;
        answer.set_title_id(nodeId);
        answer.set_ret_code(code);
        return answer;
    }
    static pb::PBS2CDelTitleListNotify Deleted(std::vector<int> nodes) {
        pb::PBS2CDelTitleListNotify notify;
        for (int node : nodes) notify.add_title_id_list(node);
        return notify;
    }
    static pb::PBS2CAddNewTitleNotify Gained(int nodeId, int time) {
        pb::PBS2CAddNewTitleNotify notify;
        notify.mutable_new_title()->set_title_id(nodeId);
        notify.mutable_new_title()->set_title_time(time);
        return notify;
    }
    // Gives one id per owned catalogue entry, in catalogue order, so a title listed under two
    // types appears twice.
    static std::vector<int> Owned() {
        std::vector<int> owned;
        for (TitleInfo* info : Titles()->GetCatalogue())
            if (info->get_HasGot()) owned.push_back(info->get_TitleId());
        return owned;
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    std::vector<std::string> notices;
};

TEST_F(TitleMessagesTest, AnswersAndDeletionsChangeTheWornAndChosenTitles) {
    AddPlayer();
    struct Case {
        std::string name;
        int messageId;
        std::string body;
        int wear, choose;
        std::vector<int> owned;
        std::vector<std::string> events, notices;
    };
    // Title 10 is listed under types 1 and 3, and title 20 comes before it in type 3, so owning
    // both titles reads 10, 20, 10.
    const std::vector<int> both{10, 20, 10};
    // The answers name nodes, not titles: wear with node 201 makes 20 the worn title. A refusal
    // leaves both ids alone, raises no event and gives one notice. The take-off answer clears the
    // worn title even with node 555, which no title has. Deleting node 101 removes both entries of
    // title 10 and clears the chosen title along with the worn one, while deleting 201 clears only
    // the chosen. Nodes 301 and 102 change nothing: title 30 is not owned and title 10's entries
    // stand at 101.
    const std::vector<Case> cases{
        {"wear", pb::ID_S2C_WEAR_TITLE_RESPONSE, Answer(201).SerializeAsString(), 20, 20, both,
         {"8564"}, {}},
        {"wear nothing", pb::ID_S2C_WEAR_TITLE_RESPONSE, Answer(0).SerializeAsString(), 0, 20, both,
         {"8564"}, {}},
        {"wear refused", pb::ID_S2C_WEAR_TITLE_RESPONSE, Answer(201, Refused).SerializeAsString(), 10,
         20, both, {}, {"refused"}},
        {"take off", pb::ID_S2C_UNWEAR_TITLE_RESPONSE, Answer(555).SerializeAsString(), 0, 20, both,
         {"8564"}, {}},
        {"take off refused", pb::ID_S2C_UNWEAR_TITLE_RESPONSE,
         Answer(101, Refused).SerializeAsString(), 10, 20, both, {}, {"refused"}},
        {"choose", pb::ID_S2C_CHOOSE_TITLE_RESPONSE, Answer(101).SerializeAsString(), 10, 10, both,
         {"8564"}, {}},
        {"choose nobody's node", pb::ID_S2C_CHOOSE_TITLE_RESPONSE, Answer(999).SerializeAsString(), 10,
         0, both, {"8564"}, {}},
        {"unchoose", pb::ID_S2C_UNCHOOSE_TITLE_RESPONSE, Answer(201).SerializeAsString(), 10, 0, both,
         {"8564"}, {}},
        {"delete the worn", pb::ID_S2C_DELETE_TITLE_NOTIFY, Deleted({101}).SerializeAsString(), 0, 0,
         {20}, {"8564"}, {}},
        {"delete the chosen", pb::ID_S2C_DELETE_TITLE_NOTIFY, Deleted({201}).SerializeAsString(), 10,
         0, {10, 10}, {"8564"}, {}},
        {"delete another", pb::ID_S2C_DELETE_TITLE_NOTIFY, Deleted({301, 102}).SerializeAsString(), 10,
         20, both, {"8564"}, {}},
    };
    EventTexts events({TitleManager::TitleGainedEvent, TitleManager::TitleStateChangedEvent,
                       TitleManager::TitleWarningEvent});
    for (const Case& c : cases) {
        // Rebuilding the entries from the configuration drops the ownership left by the previous
        // case, so it has to come before the owned flags are set.
        Titles()->InitTitleDictByConf();
        for (int title : {10, 20})
            for (TitleInfo& info : *Titles()->GetTitleInfoListById(title)) info.set_HasGot(true);
        Titles()->set_WearTitleId(10);
        Titles()->set_ChooseTitleId(20);
        SCOPED_TRACE(c.name);
        Deliver(c.messageId, c.body);
        EXPECT_EQ(Titles()->get_WearTitleId(), c.wear) << c.name;
        EXPECT_EQ(Titles()->get_ChooseTitleId(), c.choose) << c.name;
        EXPECT_EQ(Owned(), c.owned) << c.name;
        EXPECT_EQ(events.Take(), c.events) << c.name;
        // Takes the notices and empties the list, so a refusal in one case is not counted again in
        // the next.
        EXPECT_EQ(std::exchange(notices, {}), c.notices) << c.name;
        EXPECT_FALSE(Titles()->get_TitleWarning()) << c.name;
    }
}

TEST_F(TitleMessagesTest, ANewTitleIsOwnedByAnyOfItsNodesAndAnnounced) {
    AddPlayer();
    testing::LogRecorder log;
    EventTexts events({TitleManager::TitleGainedEvent, TitleManager::TitleStateChangedEvent,
                       TitleManager::TitleWarningEvent, TitleManager::PlayerHeadReminderEvent,
                       TitleManager::RoleButtonCheckEvent});
    // The order counts as well as the content, since EventTexts records events as they are raised.
    // The first event carries the gained node, 123 a flag and 124 a number.
    const std::vector<std::string> announced{"1216(102)", "8564", "8565", "123(true)", "124(18)"};

    // 102 is title 10's second node, not yet any entry's current node.
    Deliver(pb::ID_S2C_TITLE_NOTIFY, Gained(102, 555));
    EXPECT_EQ(events.Take(), announced);
    EXPECT_TRUE(Titles()->get_TitleWarning());
    // One node makes both entries of title 10 owned, under type 1 and type 3. That is why tabs 1
    // and 3 are both new below, while title 11 is not.
    EXPECT_EQ(Owned(), (std::vector<int>{10, 10}));
    for (const TitleInfo& info : *Titles()->GetTitleInfoListById(10)) {
        EXPECT_EQ(info.get_NodeId(), 102);
        EXPECT_EQ(info.get_GotTime(), 555);
        EXPECT_TRUE(info.get_IsNew());
    }
    EXPECT_FALSE(Titles()->GetFstTitleInfoById(11)->get_IsNew());
    EXPECT_TRUE(Titles()->GetTitleTabInfo(1)->get_IsNew());
    EXPECT_TRUE(Titles()->GetTitleTabInfo(3)->get_IsNew());
    EXPECT_EQ(Titles()->GetConfTitleId(102), 10);

    // Lowered by hand so that the flag seen after the next message can only come from that
    // message.
    Titles()->set_TitleWarning(false);
    // Node 999 belongs to no title. It is still announced in full and raises the warning, but no
    // entry becomes owned and the log gets one warning that names the node.
    Deliver(pb::ID_S2C_TITLE_NOTIFY, Gained(999, 600));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"1216(999)", "8564", "8565", "123(true)", "124(18)"}));
    EXPECT_TRUE(Titles()->get_TitleWarning());
    EXPECT_EQ(Owned(), (std::vector<int>{10, 10})) << "a node of no title owns nothing";
    EXPECT_EQ(log.Warnings("999"), 1);

    // An empty notify has no new_title submessage, so none of the recorded events may follow.
    Deliver(pb::ID_S2C_TITLE_NOTIFY, pb::PBS2CAddNewTitleNotify());
    EXPECT_EQ(events.Take(), std::vector<std::string>{}) << "no new title in the record";
}

// AddPlayer is left out, so get_userEntity is null while the messages are handled. The gain still
// marks title 30 as owned through its node 301 and sets the warning flag, but the got time stays 0
// and the state and warning events are not raised.
TEST_F(TitleMessagesTest, WithoutThePlayersEntityANewTitleIsOnlyAnnouncedAndADeletionIgnored) {
    EventTexts events({TitleManager::TitleGainedEvent, TitleManager::TitleStateChangedEvent,
                       TitleManager::TitleWarningEvent});
    Deliver(pb::ID_S2C_TITLE_NOTIFY, Gained(301, 700));
    EXPECT_EQ(events.Take(), std::vector<std::string>{"1216(301)"});
    EXPECT_TRUE(Titles()->get_TitleWarning());
    EXPECT_EQ(Owned(), std::vector<int>{30});
    EXPECT_EQ(Titles()->GetFstTitleInfoById(30)->get_GotTime(), 0) << "the got time comes with the player's entity";

    // Title 30 is now both owned and worn, which gives the deletion something to undo; the
    // unchanged state below therefore shows that it was ignored.
    Titles()->set_WearTitleId(30);
    Deliver(pb::ID_S2C_DELETE_TITLE_NOTIFY, Deleted({301}));
    EXPECT_EQ(events.Take(), std::vector<std::string>{});
    EXPECT_EQ(Owned(), std::vector<int>{30});
    EXPECT_EQ(Titles()->get_WearTitleId(), 30);
}

// Clear does not reset ownership: both entries of title 10 and the new mark on tab 1 outlive it.
// The next title list is what starts the entries afresh, so title 10 drops out when the list names
// only node 301.
TEST_F(TitleMessagesTest, ClearKeepsTheTitlesAndANewRolesTitleListReplacesThem) {
    AddPlayer();
    Deliver(pb::ID_S2C_TITLE_NOTIFY, Gained(102, 555));
    Titles()->Clear();
    EXPECT_EQ(Owned(), (std::vector<int>{10, 10}));
    EXPECT_TRUE(Titles()->GetTitleTabInfo(1)->get_IsNew());

    pb::PBS2CRoleTitleList list;
    list.set_wear_title(201);
    list.set_choose_title(1);
    pb::PBRoleTitleNode* node = list.add_role_title_list();
    node->set_title_id(301);
    node->set_title_time(900);
    // The list is applied straight to the player's attributes instead of going through Deliver, so
    // the player's entity must exist first.
    Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->UpdateRoleTitleInfo(list);
    EXPECT_EQ(Owned(), std::vector<int>{30});
    EXPECT_EQ(Titles()->GetFstTitleInfoById(30)->get_GotTime(), 900);
    EXPECT_EQ(Titles()->GetFstTitleInfoById(10)->get_NodeId(), 101) << "back to its first node";
    EXPECT_EQ(Titles()->get_WearTitleId(), 20);
    EXPECT_EQ(Titles()->get_ChooseTitleId(), 20);
    EXPECT_FALSE(Titles()->GetTitleTabInfo(1)->get_IsNew());
}

// A role may own and wear a title at a later node than the one its entries
// start on: the title list marks that title, at that node.
TEST_F(TitleMessagesTest, ATitleListOwningALaterNodeMarksAndWearsItsTitle) {
    // Title 10's entries start at node 101, so comparing with current nodes alone would miss 102;
    // the lookup has to know the title's other nodes as well.
    AddPlayer();
    pb::PBS2CRoleTitleList list;
    list.set_wear_title(102);
    pb::PBRoleTitleNode* node = list.add_role_title_list();
    node->set_title_id(102);
    node->set_title_time(500);
    Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->UpdateRoleTitleInfo(list);
    EXPECT_EQ(Owned(), (std::vector<int>{10, 10}));
    EXPECT_EQ(Titles()->GetFstTitleInfoById(10)->get_NodeId(), 102);
    EXPECT_EQ(Titles()->get_WearTitleId(), 10);
}

// Nothing is owned here and no player exists: the senders put the given node id into the request
// unchanged and leave the ownership check to their callers.
TEST_F(TitleMessagesTest, RequestsNameTheTitleByItsNode) {
    RoleMsgHandler::SendWearTitleRequest(101);
    RoleMsgHandler::SendUnWearTitleRequest(102);
    RoleMsgHandler::SendPropertyRequest(201);
    RoleMsgHandler::SendUnPropertyRequest(301);
    // The requests share one body type, so the message id is what tells them apart.
    const std::vector<std::pair<int, int>> expected{{pb::ID_C2S_WEAR_TITLE_REQUEST, 101},
                                                    {pb::ID_C2S_UNWEAR_TITLE_REQUEST, 102},
                                                    {pb::ID_C2S_CHOOSE_TITLE_REQUEST, 201},
                                                    {pb::ID_C2S_UNCHOOSE_TITLE_REQUEST, 301}};
    for (const auto& [sentId, node] : expected) {
        const int id = sentId;  // clang 14 captures no structured binding in a lambda
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !server.ReceivedWithId(id).empty(); })) << id;
        const auto sent = server.ReceivedAs<pb::PBC2STitleRequest>(id);
        // This check is fatal because the next line indexes the first request.
        ASSERT_EQ(sent.size(), 1u) << id;
        EXPECT_EQ(sent[0].title_id(), node) << id;
    }
}

}  // namespace
}  // namespace zt
