/*
 * Sends chat lines through the manager and checks the request the fake server receives, the local
 * echo and the events raised. SetUp installs items, message texts and link templates, creates the
 * user and then connects, so a test can send at once. Requests reads what reached the server,
 * while answers take effect as frames are pumped, which is why those tests wait with PumpUntil.
 * Current tab, cooldown table and last echo live in the one shared manager, so successive sends in
 * a test affect each other.
 */
#include "features/chat/ChatPredefine.h"
#include "features/chat/tests/ChatTestSupport.h"
#include "features/equip/EntityEquipManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackPredefine.h"
#include "platform/engine/Time.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/LoopbackGameClient.h"

namespace zt {
namespace {

using namespace chattest;

constexpr int Sword = 1001, Ring = 1003, Potion = 2001;

class ChatSendTest : public ChatTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        // Sword and ring share equipSlot 3; the tips test relies on this to show one beside the
        // other.
        items.Item({.id = Sword, .family = 1, .type = 100, .itemClass = 4, .name = "sword", .equipType = 1, .equipSlot = 3})
            .Item({.id = Ring, .family = 1, .type = 100, .itemClass = 2, .name = "ring", .equipType = 3, .equipSlot = 3})
            .Item({.id = Potion, .family = 2, .type = 301, .itemClass = 1, .name = "potion"});
        // The position in this list is the itemClass counted from 0, so the ring's class 2 gives
        // "0000ff".
        testing::AddObject(items, testing::ItemClassObject({"ffffff", "00ff00", "0000ff", "ff00ff", "ff8000"}));
        // Each text repeats its code, so an event's text tells which check refused the line.
        for (int code : {-50402, -50403, -50404, -50406, 51704, -50808, -7}) items.MsgCode(code, "code " + std::to_string(code));
        // The builder is passed by value, so whatever is to be installed must be added before this
        // call.
        InstallConfig(items);
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(6, ChatPredefine::ItemLinkKey, "{0}{1}{2}");
        // With the recruit test's values this gives "[Wolves 3/5] come 1-5": {0} and {1} make
        // "[Wolves", {2} is 3, {3} closes the bracket, and {4} and {5} are the levels.
        texts->AddStaticString(6, ChatPredefine::TeamRecruitKey, "{0}{1} {2}/5{3} come {4}-{5}");
        MakeUser();
        Connect();
    }
    UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
    // Returns the chat requests of the whole test so far in order of arrival, not just new ones.
    // Sent also waits for sends already under way, so comparing the size with the expected count
    // catches one request too many.
    std::vector<pb::PBMsgC2SChatRequest> Requests(std::size_t atLeast) {
        std::vector<pb::PBMsgC2SChatRequest> out;
        for (const auto& frame : Sent(pb::ID_CHAT_C2S_CHAT_REQUEST, atLeast)) {
            out.emplace_back();
            out.back().ParseFromString(frame.body);
        }
        return out;
    }
    // Runs one frame of `seconds` (the unscaled clock moves with it).
    void Wait(float seconds) { frames.Step(seconds); }
};

TEST_F(ChatSendTest, ChecksRefuseWithTheirCodeAndGiveTheTextBack) {
    // The 30 letters just meet the world channel's limit of 30 if neither tag is counted; with the
    // tags counted the line would be refused.
    const std::string link = "[E=1206,2,500,1,5,3,1001]" + std::string(30, 'x') + "[/E]";
    // A `since` of 99 means no cooldown at all: the loop then clears the table. A smaller value
    // makes it send "first" and wait that long before the real attempt.
    struct Row {
        const char* name;
        std::string content;
        int tab;
        int level, camp;
        float since;  // seconds since the last world send
        int code;     // 0: sent
    };
    // The world channel asks for level 20 and 10 seconds between lines, so level 19 and a 5 second
    // wait fail while 10.5 seconds pass.
    const Row rows[] = {
        {"empty", "", 1, 30, 1, 99, -50402},
        {"31 visible", std::string(31, 'a'), 1, 30, 1, 99, -50403},
        {"30 visible beside a link tag", std::string(30, 'a').substr(0, 0) + link, 1, 30, 1, 99, 0},
        {"below the channel's level", "hi", 1, 19, 1, 99, -50406},
        {"camp channel without a camp", "hi", 2, 30, 0, 99, 51704},
        {"cooling down", "again", 1, 30, 1, 5, -50404},
        {"cooled down", "again", 1, 30, 1, 10.5f, 0},
        {"recruit tab", "hi", 3, 30, 1, 99, -50808},
    };
    EventLog events({107, 1210});
    std::size_t sent = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* data = User()->get_pbEntity()->mutable_player_main_data();
        data->set_role_level(row.level);
        User()->set_CampID(row.camp);
        if (row.since < 99) {
            // The world entry goes first, or the cooldown left by an earlier row would refuse
            // "first".
            chat()->m_nextSendTime.erase(1);
            chat()->m_curTab = NewChatManager::TabWorld;
            ASSERT_TRUE(chat()->OnSendMessage("first"));
            ++sent;
            Wait(row.since);
        } else {
            chat()->m_nextSendTime.clear();
        }
        // Drops the events of the "first" line, so that the log holds the outcome of this row
        // alone.
        events.log.clear();
        chat()->m_curTab = row.tab;
        const bool ok = chat()->OnSendMessage(row.content);
        if (row.code == 0) {
            EXPECT_TRUE(ok);
            ++sent;
            ASSERT_EQ(events.log.size(), 1u);
            EXPECT_EQ(events.log[0], (std::pair<int, std::string>{1210, ""})) << "the input is cleared";
        } else {
            EXPECT_FALSE(ok);
            // The message comes before the text is given back, and the order is part of the check.
            EXPECT_EQ(events.log, (std::vector<std::pair<int, std::string>>{
                                      {107, "code " + std::to_string(row.code)}, {1210, row.content}}));
        }
    }
    // Four lines are accepted: the linked one, "first" twice and one "again". An equal size proves
    // that the refused ones never reached the server.
    const auto requests = Requests(sent);
    ASSERT_EQ(requests.size(), sent);
    const pb::PBMsgC2SChatRequest& withLink = requests[0];
    EXPECT_EQ(withLink.chat_channel().channel_type(), pb::CHANNEL_WORLD);
    EXPECT_EQ(withLink.chat_channel().channel_id(), 0);
    EXPECT_EQ(withLink.chat_content().content(), link);
    EXPECT_EQ(withLink.chat_content().content_type(), pb::CONTENT_TEXT);
    EXPECT_EQ(withLink.consume_id(), 0);
}

TEST_F(ChatSendTest, APrivateLineCarriesThePartnerAndIsEchoedAtOnce) {
    const pb::PBPlayerMainData partner = testing::Player(OtherRole);
    // No tab is chosen here; this call alone makes the next send a private one.
    chat()->ChatWithPrivateTarget(&partner);
    chat()->m_consumeId = 4;
    ASSERT_TRUE(chat()->OnSendMessage("psst"));
    const ChatPrivateInfo* info = chat()->m_privateChats.Find(OtherRole);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->list.size(), 1u);
    // Compares pointers: the listed row is the very object the manager remembers as its last echo.
    EXPECT_EQ(info->list.front(), chat()->m_lastEcho);
    EXPECT_EQ(info->list.front()->broadcast->speaker().speaker_data().role_id(), OwnRole);
    const auto requests = Requests(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].chat_channel().channel_type(), pb::CHANNEL_PRIVATE);
    EXPECT_EQ(requests[0].chat_channel().channel_id(), OtherRole);
    EXPECT_EQ(requests[0].consume_id(), 4);
}

TEST_F(ChatSendTest, ARefusalUndoesOnlyItsOwnRequest) {
    // The server refuses what starts with "no".
    server.AnswerRequest(pb::ID_CHAT_C2S_CHAT_REQUEST, [](const testing::FakeGameServer::ReceivedFrame& frame) {
        pb::PBMsgC2SChatRequest request;
        request.ParseFromString(frame.body);
        // rfind limited to position 0 is a prefix test, so a "no" later in the text does not
        // refuse the line.
        const bool refuse = request.chat_content().content().rfind("no", 0) == 0;
        return std::vector<testing::FakeGameServer::OutFrame>{{1795, testing::ChatResponseBody(refuse ? -7 : 0)}};
    });
    EventLog events({1201, 1210});
    const pb::PBPlayerMainData partner = testing::Player(OtherRole);
    chat()->ChatWithPrivateTarget(&partner);
    chat()->m_curTab = NewChatManager::TabPrivate;
    ASSERT_TRUE(chat()->OnSendMessage("kept"));
    // Waits until the request has arrived at the server, not until its answer is handled.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return server.ReceivedWithId(1794).size() == 1; }));

    // A refused world line must leave the private echo alone.
    chat()->m_curTab = NewChatManager::TabWorld;
    ASSERT_TRUE(chat()->OnSendMessage("no world"));
    EXPECT_GT(chat()->GetChatCdInfo(NewChatManager::TabWorld), 9.0f);
    // Sending has already raised a 1210 with empty text to clear the input; dropping it leaves
    // what the refusal raises.
    events.log.clear();
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !events.log.empty(); }));
    EXPECT_EQ(events.log, (std::vector<std::pair<int, std::string>>{{1210, "no world"}, {1201, ""}}));
    EXPECT_LE(chat()->GetChatCdInfo(NewChatManager::TabWorld), 0.0f) << "a refused send costs no cooldown";
    ASSERT_EQ(chat()->m_privateChats.Find(OtherRole)->list.size(), 1u);

    // A refused private line takes its own echo back, and only it.
    chat()->m_curTab = NewChatManager::TabPrivate;
    ASSERT_TRUE(chat()->OnSendMessage("no private"));
    // A reference, so the wait below sees the list shrink from 2 rows to 1 when the refusal comes
    // in.
    auto& list = chat()->m_privateChats.Find(OtherRole)->list;
    ASSERT_EQ(list.size(), 2u);
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return list.size() == 1; }));
    EXPECT_EQ(list.front()->broadcast->content().content(), "kept");
}

TEST_F(ChatSendTest, AnEchoPushedOutOfAFullListIsNotRecycledUnderAnotherLine) {
    // The friend tab is full; the echo is its newest row.
    const pb::PBPlayerMainData other = testing::Player(OtherRole);
    // 99 lines and the echo make 100, the size the list is held to at the end of the test.
    for (int i = 0; i < 99; ++i)
        chat()->OnChatContentNotify(std::make_shared<pb::PBMsgChatBroadcast>(testing::ChatLine(8, "old", &other)), true);
    chat()->m_curTab = NewChatManager::TabFriend;
    ASSERT_TRUE(chat()->OnSendMessage("mine"));
    // A pointer of its own keeps the row readable after the list has dropped it.
    const NewChatItemPtr echo = chat()->m_lastEcho;
    ASSERT_TRUE(echo);
    // 100 newer lines push the echo out into the pool and past it.
    for (int i = 0; i < 100; ++i)
        chat()->OnChatContentNotify(std::make_shared<pb::PBMsgChatBroadcast>(testing::ChatLine(8, "new", &other)), true);
    EXPECT_EQ(echo->broadcast->content().content(), "mine") << "the echo row was handed to another line";
    chat()->SendMessageFail();
    // The echo has already left the list, so the failure finds nothing to take out and the 100
    // newer lines stay.
    const auto& friends = chat()->m_tabMessages[NewChatManager::TabFriend];
    EXPECT_EQ(friends.size(), 100u) << "the refusal removed an unrelated line";
}

TEST_F(ChatSendTest, VisibleLengthLeavesOutOnlyHonouredLinkTags) {
    const std::string equip = "[E=1206,2,1,1,5,3,1001]";
    // A tag is free when its event is honoured and it is closed. "x[E=4015,1,7]team[/E]y" counts 1
    // + 4 + 1 = 6, while the unclosed tag counts in full plus the 8 letters after it, and the
    // unhonoured one gives 11 + 3 + 4 = 18.
    const std::pair<std::string, int> rows[] = {
        {"abc", 3},
        {equip + "ab[/E]", 2},
        {"a[b", 3},
        {"[/x]", 4},
        {"[E=", 3},
        {equip + "no close", static_cast<int>(equip.size()) + 8},
        {"[E=10211,1]wed[/E]", 18},  // an event this client never links: counted as typed
        {"\xF0\x9F\x98\x80", 2},      // one emoji is two UTF-16 units
        {"x[E=4015,1,7]team[/E]y", 6},
    };
    for (const auto& [text, length] : rows) EXPECT_EQ(NewChatManager::GetContentLengthWithoutUrl(text), length) << text;
}

TEST_F(ChatSendTest, EquipmentLinksTravelToTheOtherPlayerAndOpenTheItemTips) {
    pb::PBEquipStorage storage;
    pb::PBEquipSlot* worn = storage.add_equip_list();
    // The ring is worn in slot 3, the slot the link names, so it later becomes the item compared
    // with the linked one.
    worn->set_slot_id(3);
    worn->mutable_equip()->mutable_item_base()->set_tpl_id(Ring);
    Singleton<EntityEquipManager>::GetInstance()->InitItemEquipInfo(std::make_shared<pb::PBEquipStorage>(storage));
    testing::InstallChatRelay(server, {{1, testing::Player(OwnRole, "me")}, {2, testing::Player(OtherRole, "them")}});
    testing::LoopbackGameClient other;
    ASSERT_TRUE(other.Connect(server.host(), server.port()));

    // The link is prepared and sent.
    std::vector<std::string> prepared;
    // The expectation on the info runs just when the event fires; the check on `prepared`
    // afterwards makes sure that it did.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(1205, EventDelegate([&](const ClientEvent& e) {
        prepared.push_back(e.GetParameter<std::string>(0));
        const auto info = e.GetParameter<ChatItemURLInfo>(1);
        EXPECT_EQ(info, (ChatItemURLInfo{OwnRole, 3, 1, 5, Ring}));
    }));
    auto ring = std::make_shared<pb::PBItem>();
    ring->mutable_item_base()->set_tpl_id(Ring);
    chat()->ChatToEquipment(std::make_shared<PackItem>(ring, pb::E_PACK_MAIN, 5), 1206, 3);
    EXPECT_EQ(prepared, std::vector<std::string>{"[ring]"});
    // The order differs from ChatItemURLInfo: here the slot follows pack and position, there it
    // comes straight after the role. The tag keeps this call's order: 500, 1, 5, 3, 1003.
    ASSERT_TRUE(chat()->OnSendEquipUrlMessage("my ring", OwnRole, 1, 5, 3, Ring));

    const auto line = other.WaitFor(pb::ID_CHAT_BROADCAST);
    ASSERT_TRUE(line);
    pb::PBMsgChatBroadcast received;
    ASSERT_TRUE(received.ParseFromString(*line));
    const std::string text = ChatPredefine::GetShowContent(received);
    EXPECT_EQ(text, "[E=1206,2,500,1,5,3,1003]my ring[/E]");
    // Starts from black so that a colour left unset would be noticed.
    engine::Color color(0, 0, 0, 1);
    ChatPredefine::GetChatEventColor(text, color);
    EXPECT_EQ(color, PackPredefine::ParseColorByColorHex("0000ff")) << "the ring's quality colour";

    // A click on it asks for the item and opens its tips beside the own one.
    server.AnswerRequest(pb::ID_CHAT_C2S_VIEW_EQUIP_REQUEST, pb::ID_CHAT_S2C_VIEW_EQUIP_RESPONSE,
                         testing::ViewEquipResponseBody(0, Sword));
    // The answer is registered first because this event sets off the request. Role 9 differs from
    // both test roles, which shows that the request is filled from these parameters: role, pack,
    // position and slot after the leading "2".
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(
        1206, true, 0.0f, std::vector<std::string>{"2", "9", "1", "5", "3"});
    const auto views = Sent(pb::ID_CHAT_C2S_VIEW_EQUIP_REQUEST, 1);
    ASSERT_EQ(views.size(), 1u);
    pb::PBMsgC2SViewEquipRequest view;
    view.ParseFromString(views[0].body);
    EXPECT_EQ(view.role_id(), 9);
    EXPECT_EQ(view.pack_type(), 1);
    EXPECT_EQ(view.pos(), 5);
    EXPECT_EQ(view.equip_pos(), 3);
    auto* tips = Singleton<ItemTipsManager>::GetInstance();
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return tips->equipMessage().shown != nullptr; }));
    // The sword is what the server answered with; the ring comes from the own equipment in the
    // same slot.
    EXPECT_EQ(tips->equipMessage().shown->TplID(), Sword);
    ASSERT_NE(tips->equipMessage().compare, nullptr);
    EXPECT_EQ(tips->equipMessage().compare->TplID(), Ring);
}

TEST_F(ChatSendTest, AnEventTagPlantedByAnotherPlayerShowsAsText) {
    testing::InstallChatRelay(server, {{2, testing::Player(OtherRole, "[E=10211,1]x[/E]them")}});
    testing::LoopbackGameClient other;
    ASSERT_TRUE(other.Connect(server.host(), server.port()));
    pb::PBMsgC2SChatRequest request;
    request.mutable_chat_channel()->set_channel_type(pb::CHANNEL_WORLD);
    // Sent straight from the second client, so the manager's own send checks do not touch it. It
    // mixes a link tag, an image tag and the configured phrase "/s", and just the last may turn
    // into markup.
    request.mutable_chat_content()->set_content("[E=10211,1]marry me[/E] [I=999,999]big:evil[/I] /s");
    ASSERT_TRUE(other.Send(pb::ID_CHAT_C2S_CHAT_REQUEST, request.SerializeAsString()));
    auto& world = chat()->m_tabMessages[NewChatManager::TabWorld];
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !world.empty(); }));
    const pb::PBMsgChatBroadcast& line = *world.back()->broadcast;
    const std::string shown = ChatPredefine::GetShowContent(line);
    EXPECT_EQ(shown.find("[E="), std::string::npos) << shown;
    EXPECT_EQ(shown.find("[I=999"), std::string::npos) << shown;
    EXPECT_NE(shown.find("marry me"), std::string::npos);
    EXPECT_NE(shown.find("[I=20,20]faces:smile[/I]"), std::string::npos) << "a configured face still shows";
    EXPECT_EQ(ChatPredefine::StripMarkup(line.speaker().speaker_data().name()), "xthem") << "tags gone, text kept";
    // White goes in and must come out unchanged, since the shown text holds no link to take a
    // colour from.
    engine::Color color(1, 1, 1, 1);
    ChatPredefine::GetChatEventColor(shown, color);
    EXPECT_EQ(color, engine::Color(1, 1, 1, 1)) << "no link, no link colour";

    // A server line keeps its links.
    pb::PBMsgChatBroadcast system = testing::ChatLine(4, "[E=10034,3,5,6]go[/E]");
    EXPECT_EQ(ChatPredefine::GetShowContent(system), "[E=10034,3,5,6]go[/E]");
}

TEST_F(ChatSendTest, RecruitAndPlaceLinksFollowTheirFormats) {
    EventLog events({1203, 1215});
    chat()->ChatToTeamRecruit("Wolves", 77, 3, 1, 5, 4015);
    EXPECT_EQ(chat()->m_curTab, NewChatManager::TabRecruit);
    ASSERT_EQ(events.log.size(), 1u);
    // The first argument of the event is the input text; it is handed back unchanged so that the
    // send can turn its bracketed part into the link.
    const std::string text = events.log[0].second;
    EXPECT_EQ(text, "[Wolves 3/5] come 1-5");
    ASSERT_TRUE(chat()->OnSnedTeamUrlMessage(text, 77));
    // Without a bracket there is nothing to carry the link, so the call returns false and adds no
    // request.
    EXPECT_FALSE(chat()->OnSnedTeamUrlMessage("no bracket", 77));

    chat()->ChatToURL(1, "here", 6929, runtime::BoxArray{runtime::Box(12), runtime::Box(34)});
    EXPECT_EQ(chat()->m_curTab, NewChatManager::TabWorld);
    // Clears cooldowns so that the send below depends on its text alone.
    chat()->m_nextSendTime.clear();
    // The bar splits plain text from link text: "look" stays outside the tag and "there" goes
    // inside, with the boxed 12 and 34 as the last parameters.
    ASSERT_TRUE(chat()->OnSendUrlMessage("look|there"));
    EXPECT_FALSE(chat()->OnSendUrlMessage(""));

    const auto requests = Requests(2);
    // Two of the four attempts returned false, so just two requests may be there, in the order
    // they were sent.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].chat_content().content(), "[E=4015,1,77][Wolves 3/5][/E] come 1-5");
    EXPECT_EQ(requests[1].chat_content().content(), "look[E=6929,3,12,34]there[/E]");
    for (const auto& r : requests) EXPECT_TRUE(ChatPredefine::IsHonouredLink(ChatPredefine::GetEventParams(r.chat_content().content(), 0)));
    engine::Color color(1, 1, 1, 1);
    ChatPredefine::GetChatEventColor(requests[0].chat_content().content(), color);
    EXPECT_EQ(color, ChatPredefine::LinkGreen);
}

}  // namespace
}  // namespace zt
