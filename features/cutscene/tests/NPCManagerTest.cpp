/*
 * Checks which nearby NPC gets the talk button, how an NPC's kind follows from its sheet row, what
 * opening one does, and which of its functions are shown. Configured event text is tested on its
 * own, and the resulting events are then pushed by hand to see which request or panel each leads
 * to. The fixture installs the tables and adds the player before it initialises the manager. Only
 * the tests that look at requests connect to the loopback server. They send a harmless request
 * after the event under test, which shows that nothing else is still to come.
 */
#include <gtest/gtest.h>

#include "features/activities/ActivityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "features/cutscene/DialogMgr.h"
#include "features/cutscene/tests/NpcTestSupport.h"
#include "features/guild/GuildController.h"
#include "features/shop/ShopDataManager.h"
#include "features/tasks/TaskManager.h"
#include "features/team/TeamManager.h"
#include "protocol/messages/activity.pb.h"
#include "protocol/messages/guild.pb.h"
#include "protocol/messages/hold.pb.h"
#include "protocol/messages/jianmen.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "testing/LogRecorder.h"
#include "testing/TaskFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {
namespace {

using namespace npctest;
using Pieces = std::vector<std::string>;

// The building and the teleport have a sheet row but no NPC row, while kBare has an NPC row
// without functions. Id 4242, used further down, has neither.
constexpr int kTrader = 9001, kBuilding = 9003, kTeleport = 9004, kBare = 9005;

// The trader's list is built for the lookup tests: id 7 occurs twice with different names, so a
// lookup that returned the last match would be noticed.
testing::NpcConfigBuilder Tables() {
    testing::NpcConfigBuilder tables;
    tables.Sheet({.id = kTrader, .creatureType = 1, .showName = "Trader"})
        .Sheet({.id = kBuilding, .creatureType = 3})
        .Sheet({.id = kTeleport, .creatureType = 8})
        .Sheet({.id = kBare, .creatureType = 1})
        .Npc({.sheetId = kTrader,
              .desc = "Goods for sale",
              .functions = {{.id = 7, .name = "Shop", .events = "502:1:2:3:abc"},
                            {.id = 8, .name = "Closed", .events = "506", .open = false},
                            {.id = 7, .name = "Second seven", .events = "506"},
                            {.id = 9, .name = "Accepted", .events = "506", .limits = {{2, 300}}}}})
        .Npc({.sheetId = kBare, .desc = "Nothing to offer"});
    return tables;
}

// The activity manager reports the demons activity in `state`.
void SetDemonsState(int state) {
    auto demons = std::make_shared<ActivityInfo>();
    demons->id = NPCManager::DemonsActivityId;
    demons->state = state;
    Singleton<ActivityManager>::GetInstance()->SetTeamActivitys({demons});
}

class NPCManagerTest : public LoopbackTest {
protected:
    // The tables must be installed before a test adds NPCs, since these refer to sheet rows by id.
    void SetUp() override {
        Tables().Install();
        user = AddUser();
        Npcs()->Init();
    }
    UserEntity* user = nullptr;
};

TEST_F(NPCManagerTest, TheTalkButtonFollowsTheNearestTalkableNpc) {
    // The recorder listens for TalkButtonEvent while the counts below ask for 117, so the two have
    // to stay the same number.
    EventRecorder talk({NPCManager::TalkButtonEvent});
    NPCEntity* near = AddNpc(10, kTrader, 1.0f);
    NPCEntity* far = AddNpc(11, kTrader, 1.8f);
    ASSERT_TRUE(near && far);

    Npcs()->DoUpdate(0);
    ASSERT_EQ(talk.Count(117), 1);
    EXPECT_TRUE(*talk.Last()[0].Get<bool>());
    // An offer carries two arguments, true and the NPC. A hide carries only false, which is why
    // the size is checked after the player is left alone.
    EXPECT_EQ(*talk.Last()[1].Get<NPCEntity*>(), near);
    Npcs()->DoUpdate(0);
    EXPECT_EQ(talk.Count(117), 1) << "the same candidate raises nothing again";

    // The other becomes the nearer: offered at once, no hide in between.
    near->SetPosition({1.9f, 0, 0});
    far->SetPosition({0.5f, 0, 0});
    Npcs()->DoUpdate(0);
    ASSERT_EQ(talk.Count(117), 2);
    EXPECT_TRUE(*talk.Last()[0].Get<bool>());
    EXPECT_EQ(*talk.Last()[1].Get<NPCEntity*>(), far);
    EXPECT_EQ(Npcs()->AutoSelectEntityId, 11);

    // Leaving both: one hide, then silence.
    near->SetPosition({5, 0, 0});
    far->SetPosition({6, 0, 0});
    Npcs()->DoUpdate(0);
    // The second update finds nobody either and must stay silent, which keeps the count at 3.
    Npcs()->DoUpdate(0);
    ASSERT_EQ(talk.Count(117), 3);
    EXPECT_FALSE(*talk.Last()[0].Get<bool>());
    EXPECT_EQ(talk.Last().size(), 1u);
    EXPECT_EQ(Npcs()->AutoSelectEntityId, 0);

    // Back in range: offered again.
    far->SetPosition({1, 0, 0});
    // The hide had set the selected id back to 0, so the same NPC counts as new and is offered
    // once more.
    Npcs()->DoUpdate(0);
    EXPECT_EQ(talk.Count(117), 4);
}

TEST_F(NPCManagerTest, NpcsThatCannotTalkAreSkippedForTheNextInDistance) {
    // The NPC under test stands at 0.5 and a trader that can talk at 1.5. If the first is passed
    // over, the button must go to the second: kind 34 with show state 3 gives entity 20, with show
    // state 0 it gives 21. Only the last row replaces the trader's sheet, with that of a building.
    struct Case {
        int logicType, showState;
        bool offered;
        int sheetId = kTrader;
    } cases[] = {{34, 3, true}, {35, 1, true}, {84, 3, true}, {34, 0, false}, {34, 2, false},
                 {30, 3, false}, {33, 3, false}, {38, 3, false}, {39, 3, false}, {0, 3, false, kBuilding}};
    EventRecorder talk({NPCManager::TalkButtonEvent});
    for (const Case& c : cases) {
        talk.clear();
        // Entity 21 wins in several rows running. Without the reset it would be the same candidate
        // as before, no event would be raised, and the count would be 0.
        Npcs()->AutoSelectEntityId = 0;
        NPCEntity* nearest = AddNpc(20, c.sheetId, 0.5f, c.logicType, c.showState);
        AddNpc(21, kTrader, 1.5f);
        ASSERT_NE(nearest, nullptr);
        Npcs()->DoUpdate(0);
        ASSERT_EQ(talk.Count(117), 1);
        EXPECT_EQ(Npcs()->AutoSelectEntityId, c.offered ? 20 : 21) << c.logicType << "/" << c.showState;
        // Both ids are used again in the next round, so both entities have to go.
        Entities()->RemoveEntity(20);
        Entities()->RemoveEntity(21);
    }
}

// Without a kind set, an NPC takes the one its sheet row gives.
TEST_F(NPCManagerTest, AnNpcsKindComesFromItsSheetRow) {
    struct Case {
        const char* what;
        int creatureType, monsterType, logicType;
    } cases[] = {
        {"an NPC, neutral to the player", 1, 0, 34}, {"a gather point", 5, 0, 33}, {"a pet gather point", 5, 1, 30},
        {"a client-side NPC", 6, 0, 35}, {"an own-side building", 3, 1, 84}, {"a building of no listed kind", 3, 0, 85},
        {"kind 14", 14, 0, 83}, {"any other creature", 16, 0, 0},
    };
    testing::NpcConfigBuilder tables;
    // The sheet ids are handed out in table order, and the counter starts again at 9600 below so
    // that each NPC meets its own row: the fourth case has sheet 9603 and entity 63. Both loops
    // must go through the cases in the same order.
    int sheetId = 9600;
    for (const Case& c : cases) tables.Sheet({.id = sheetId++, .creatureType = c.creatureType, .monsterType = c.monsterType});
    tables.Install();
    sheetId = 9600;
    int entityId = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Logic type 0 stands for no kind set, which is what makes the NPC take the kind from its
        // row.
        NPCEntity* npc = AddNpc(entityId++, sheetId++, 3.0f, /*logicType=*/0);
        ASSERT_NE(npc, nullptr);
        // The expected 34 holds for an NPC that is neutral to the player, so that relation is
        // confirmed first. A change there would otherwise look like a fault in the mapping.
        if (c.creatureType == 1) { ASSERT_EQ(Entities()->GetRelationType(npc), pb::RELATION_NETURAL); }
        EXPECT_EQ(npc->get_EntityLogicType(), c.logicType);
    }
    NPCEntity* set = AddNpc(entityId, 9600, 3.0f, 34);
    EXPECT_EQ(set->get_EntityLogicType(), 34) << "a kind set wins";
}

TEST_F(NPCManagerTest, OpeningTurnsOrdinaryNpcsAndOpensTheFunctionPanel) {
    testing::UiPanelFixture panels;
    panels.Panel(NPCManager::FuncPanelName, 2);
    panels.InitManager();
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    // Entity id 0 stands for no NPC. The manager keeps no record of the panel, so it was not even
    // asked to open.
    Npcs()->OpenNPC(0, 5);
    EXPECT_EQ(ui->GetPanelInfo(NPCManager::FuncPanelName), nullptr);

    user->SetPosition({0, 0, 1});
    NPCEntity* trader = AddNpc(10, kTrader, 1.0f);
    NPCEntity* building = AddNpc(12, kBuilding, -1.0f, 84);
    ASSERT_TRUE(trader && building);
    // Both rotations are stored before anything is opened, since OpenNPC is what may change them.
    const engine::Quaternion buildingRotation = building->get_Rotation();
    const engine::Quaternion traderRotation = trader->get_Rotation();
    Npcs()->OpenNPC(12, 0);
    EXPECT_EQ(building->get_Rotation(), buildingRotation) << "buildings are not turned";
    Npcs()->OpenNPC(10, 7);
    const ZtUIManager::PanelInfo* info = ui->GetPanelInfo(NPCManager::FuncPanelName);
    ASSERT_NE(info, nullptr);
    // The panel receives the entity id first and the chosen function id second, here 10 and 7.
    ASSERT_EQ(info->args.size(), 2u);
    EXPECT_EQ(*info->args[0].Get<int>(), 10);
    EXPECT_EQ(*info->args[1].Get<int>(), 7);
    EXPECT_NE(trader->get_Rotation(), traderRotation) << "the trader turns to the player";
}

TEST_F(NPCManagerTest, LookUpsTakeTheFirstMatchAndAnswerNoneForMissingRows) {
    NPCManager* npcs = Npcs();
    ASSERT_NE(npcs->GetNpcInfo(kTrader), nullptr);
    EXPECT_EQ(npcs->GetNpcInfo(kTrader)->npc_desc(), "Goods for sale");
    EXPECT_EQ(npcs->GetNpcInfo(4242), nullptr);
    ASSERT_NE(npcs->GetFunctionItem(kTrader, 7), nullptr);
    EXPECT_EQ(npcs->GetFunctionItem(kTrader, 7)->name(), "Shop");
    EXPECT_EQ(npcs->GetFunctionItem(kTrader, 99), nullptr);
    EXPECT_EQ(npcs->GetFunctionItem(4242, 7), nullptr);

    // Starts at -1 so that both outcomes show a write: a hit sets the id of the first function, 7,
    // and a miss sets 0 instead of leaving the old value.
    int funcId = -1;
    EXPECT_TRUE(npcs->IsFunctionNPC(kTrader, funcId));
    EXPECT_EQ(funcId, 7);
    EXPECT_FALSE(npcs->IsFunctionNPC(kBare, funcId)) << "an empty function list";
    EXPECT_EQ(funcId, 0);
    EXPECT_FALSE(npcs->IsFunctionNPC(4242, funcId));

    // The answer comes from the sheet row's creature type, 8 for kTeleport. An id without a row is
    // simply not a teleport.
    EXPECT_TRUE(NPCManager::IsTeleport(kTeleport));
    EXPECT_FALSE(NPCManager::IsTeleport(kTrader));
    EXPECT_FALSE(NPCManager::IsTeleport(4242));
}

TEST_F(NPCManagerTest, FunctionsShowOnlyWhenOpenAndEveryLimitPasses) {
    // The three tasks cover the states the limits tell apart: 300 is accepted, 302 could be
    // accepted but is not, and 301 is already in the history.
    google::protobuf::RepeatedPtrField<pb::PBTask> tasks;
    *tasks.Add() = testing::MakeTask(300, 2);
    *tasks.Add() = testing::MakeTask(302, 1);
    Singleton<TaskManager>::GetInstance()->OnTaskInitNotify(tasks);
    Singleton<TaskManager>::GetInstance()->AddHistoryTask(301);
    NPCEntity* npc = AddNpc(10, kTrader, 1.0f);
    ASSERT_NE(npc, nullptr);
    // The player and the first NPC share camp 2 and the second NPC is in camp 1, which gives the
    // camp limit one passing and one failing partner.
    user->set_CampID(2);
    npc->set_CampID(2);
    NPCEntity* stranger = AddNpc(11, kTrader, 1.5f);
    stranger->set_CampID(1);

    // Each limit is a pair of type and task id. Type 1 wants the task committed, type 2 wants it
    // accepted, and type 3 compares the camps of player and NPC, so its rows leave the task at 0.
    // A type outside these hides the function, as does a single failing limit among several.
    struct Case {
        const char* what;
        bool open;
        std::vector<std::pair<int, int>> limits;
        NPCEntity* npc;
        bool shown;
    } cases[] = {
        {"closed", false, {}, npc, false},
        {"open without limits", true, {}, npc, true},
        {"accepted task", true, {{2, 300}}, npc, true},
        {"task only acceptable", true, {{2, 302}}, npc, false},
        {"unknown task", true, {{2, 999}}, npc, false},
        {"committed task", true, {{1, 301}}, npc, true},
        {"accepted is not committed", true, {{1, 300}}, npc, false},
        {"same camp", true, {{3, 0}}, npc, true},
        {"other camp", true, {{3, 0}}, stranger, false},
        {"camp without an NPC", true, {{3, 0}}, nullptr, false},
        {"unknown limit type", true, {{7, 300}}, npc, false},
        {"first failing limit hides", true, {{2, 300}, {1, 300}}, npc, false},
    };
    for (const Case& c : cases) {
        // The item is built by hand for each row, so the cases do not depend on the functions in
        // the installed tables.
        ConfFunctionItem item;
        item.set_open(c.open);
        for (auto [type, task] : c.limits) {
            ConfFunctionLimit limit;
            limit.set_limit_type(type);
            limit.set_task_id(task);
            item.mutable_limits()->push_back(limit);
        }
        EXPECT_EQ(NPCManager::IsShowFuncItem(&item, c.npc), c.shown) << c.what;
    }
    EXPECT_TRUE(NPCManager::CheckFuncLimitCondition(nullptr, npc)) << "no limit passes";
}

// Needs no fixture, since the split works on the text alone. The rows hold both ends of the
// accepted range, 502 and 523, and the refused neighbours 501 and 524. The event id must be a
// clean number: a leading blank, a trailing letter or a value too large for an int is refused.
// Empty pieces are kept, so "509::" gives three.
TEST(NPCFunctionEventText, OnlyTheNpcFunctionEventsAreRaisedFromConfiguration) {
    struct Case {
        const char* text;
        // An expected id of 0 also marks the text as one that must be refused.
        int eventId;
        Pieces pieces;
    } cases[] = {
        {"505:3:12", 505, {"505", "3", "12"}},
        {"523", 523, {"523"}},
        {"502:1:2:3:abc", 502, {"502", "1", "2", "3", "abc"}},
        {"509::", 509, {"509", "", ""}},
        {"501:1", 0, {}},
        {"524", 0, {}},
        {"117:1", 0, {}},
        {"abc:1", 0, {}},
        {" 505", 0, {}},
        {"505x", 0, {}},
        {"99999999999", 0, {}},
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        // A new recorder for each text, so the single warning expected for a refused one belongs
        // to that text.
        testing::LogRecorder log;
        // Starts at -1, so a 0 after a refusal shows that the call wrote it.
        int eventId = -1;
        Pieces pieces;
        const bool ok = NPCManager::SplitFunctionEvent(c.text, 9001, eventId, pieces);
        EXPECT_EQ(ok, c.eventId != 0) << c.text;
        EXPECT_EQ(eventId, c.eventId) << c.text;
        EXPECT_EQ(pieces, c.pieces) << c.text;
        if (!ok) {
            EXPECT_EQ(log.Warnings("9001"), 1) << "the NPC and the text are logged: " << c.text;
        }
    }
}

// A function event as the NPC panel raises it, or in the list form.
struct EventCase {
    const char* what;
    int eventId;
    // The NPC form pushes the entity id, 10, and pieces that begin with the event number. The list
    // form pushes only the pieces, which then start directly with the values.
    bool npcForm;
    Pieces pieces;
    int requestId;  // 0: no request
    std::function<bool(const std::string& body)> checkBody;
};

// Wraps a check on one message type as a check on raw bytes, so that cases with different messages
// fit into one table. A body that does not parse fails. The check is captured by value because the
// returned function outlives the call.
template <class T>
std::function<bool(const std::string&)> Body(std::function<bool(const T&)> check) {
    return [check](const std::string& body) {
        T message;
        return message.ParseFromString(body) && check(message);
    };
}

TEST_F(NPCManagerTest, FunctionEventsSendTheirRequestsToTheServer) {
    Connect();
    AddNpc(10, kTrader, 1.0f);
    // In state 1 the demons challenge goes out at once. State 3 asks the player first and has a
    // test of its own.
    SetDemonsState(1);
    // In the NPC form the first argument follows the event number, so {"508", "71"} asks for scene
    // 71. In the list form of 523 the scene is already the first piece. A request id of 0 means
    // that the event must send nothing, as when the scene is absent or not a number.
    const EventCase cases[] = {
        {"504 not in state 3", 504, true, {"504"}, 4132,
         Body<pb::PBMsgC2SChallengeTianmoRequest>([](auto& m) { return m.entity_id() == 10; })},
        {"506", 506, true, {"506"}, 4161, nullptr},
        {"508", 508, true, {"508", "71"}, 4163,
         Body<pb::PBMsgC2SChallengeTeamJuqingRequest>([](auto& m) { return m.scene_id() == 71; })},
        {"508 unparsable", 508, true, {"508", "x"}, 0, nullptr},
        {"509", 509, true, {"509", "72"}, 552,
         Body<pb::PBMsgC2SEnterDungeonRequest>([](auto& m) { return m.scene_id() == 72; })},
        {"509 alone", 509, true, {"509"}, 0, nullptr},
        {"511", 511, true, {"511"}, 5634,
         Body<pb::PBMsgC2SGuildListRequest>([](auto& m) { return m.begin_index() == 0 && m.num() == 20; })},
        {"512", 512, true, {"512"}, 554,
         Body<pb::PBMsgC2STeleportRequest>([](auto& m) { return m.teleport_id() == 10; })},
        {"517", 517, true, {"517", "73"}, 4172,
         Body<pb::PBMsgC2SEnterDunByNPCFunRequest>(
             [](auto& m) { return m.npc_id() == 10 && m.dun_id() == 73 && !m.has_func_id(); })},
        {"518 without a crusade task", 518, true, {"518"}, 4174, nullptr},
        {"519", 519, true, {"519"}, 4186,
         Body<pb::PBMsgC2SChallengeRuqinRequest>([](auto& m) { return m.entity_id() == 10; })},
        {"520", 520, true, {"520"}, 597, Body<pb::PBMsgC2SNPCTalkRequest>([](auto& m) { return m.enity_id() == 10; })},
        {"522", 522, true, {"522"}, 8968, Body<pb::PBMsgC2SDriveRequest>([](auto& m) { return m.entity_id() == 10; })},
        {"523 list form", 523, false, {"1001"}, 557,
         Body<pb::PBMsgC2SChangeSceneRequest>([](auto& m) { return m.scene_id() == 1001 && m.line_id() == 0; })},
        {"523 from the NPC panel does nothing", 523, true, {"523", "1001"}, 0, nullptr},
        {"503 is registered and does nothing", 503, true, {"503"}, 0, nullptr},
        {"519 list form has no entity", 519, false, {}, 4186,
         Body<pb::PBMsgC2SChallengeRuqinRequest>([](auto& m) { return m.entity_id() == 0; })},
    };
    // A request sent after each event marks where that event's requests end.
    constexpr int kMarkerScene = 987654;
    // Counts the frames already assigned to earlier events, without pings, and so marks where the
    // next event's frames begin.
    size_t seen = 0;
    for (const EventCase& c : cases) {
        if (c.npcForm) {
            Events()->PushEvent(c.eventId, true, 0.0f, 10, c.pieces);
        } else {
            Events()->PushEvent(c.eventId, true, 0.0f, c.pieces);
        }
        // Waiting alone cannot prove that an event sends nothing. Once this later request has
        // arrived, whatever the event sent has arrived as well.
        EntityMsgHandler::SendChangeSceneRequest(kMarkerScene, 0, 0);
        testing::PumpUntil(frames, [&] { return server.ReceivedCount() > seen + (c.requestId ? 1 : 0); });
        std::vector<testing::FakeGameServer::ReceivedFrame> got;
        // Pings are sent independently of the events and would upset the count, so they are
        // dropped before the new frames are cut out.
        for (const auto& frame : server.Received())
            if (frame.id != testing::FakeGameServer::PingRequestId) got.push_back(frame);
        std::vector<testing::FakeGameServer::ReceivedFrame> fresh(got.begin() + static_cast<long>(seen), got.end());
        seen = got.size();
        // Two frames are the event's request and the marker, one is the marker alone. The exact
        // count also catches an event that sends its request twice.
        ASSERT_EQ(fresh.size(), c.requestId ? 2u : 1u) << c.what;
        if (c.requestId) {
            EXPECT_EQ(fresh[0].id, c.requestId) << c.what;
            if (c.checkBody) {
                EXPECT_TRUE(c.checkBody(fresh[0].body)) << c.what;
            }
        }
        // The list form of 523 sends the same kind of message as the marker, so the marker is
        // recognised by its scene and not by its message id.
        pb::PBMsgC2SChangeSceneRequest marker;
        ASSERT_TRUE(marker.ParseFromString(fresh.back().body));
        EXPECT_EQ(marker.scene_id(), kMarkerScene) << c.what;
    }
}

TEST_F(NPCManagerTest, TheDemonsChallengeInStateThreeWaitsForConfirmation) {
    Connect();
    SetDemonsState(3);
    Events()->PushEvent(504, true, 0.0f, 10, Pieces{"504"});
    DialogBoxManager* dialog = Singleton<DialogBoxManager>::GetInstance();
    EXPECT_EQ(dialog->currentType(), DialogBoxManager::DoubleButton);
    EXPECT_EQ(dialog->strTitleInfo(), "");
    // The left button cancels and the right one confirms. The event is pushed again in between
    // because the first dialog is used up by the cancel.
    dialog->TriggerFun(DialogBoxManager::Left);
    Events()->PushEvent(504, true, 0.0f, 10, Pieces{"504"});
    dialog->TriggerFun(DialogBoxManager::Right);
    const auto bodies = Await(4132);
    // Had the cancel sent a request as well, two bodies would be waiting here.
    ASSERT_EQ(bodies.size(), 1u) << "cancelling sends nothing, confirming sends once";
    pb::PBMsgC2SChallengeTianmoRequest request;
    ASSERT_TRUE(request.ParseFromString(bodies[0]));
    EXPECT_EQ(request.entity_id(), 10);

    // No activity at all: nothing.
    Singleton<ActivityManager>::GetInstance()->SetTeamActivitys({});
    Events()->PushEvent(504, true, 0.0f, 10, Pieces{"504"});
    EntityMsgHandler::SendChangeSceneRequest(1, 0, 0);
    Await(557);
    EXPECT_EQ(server.ReceivedWithId(4132).size(), 1u);
}

TEST_F(NPCManagerTest, FunctionEventsOpenTheirPanels) {
    ShopDataManager* shop = Singleton<ShopDataManager>::GetInstance();
    TeamManager* team = Singleton<TeamManager>::GetInstance();
    GuildController* guild = Singleton<GuildController>::GetInstance();
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();

    // The shop: five pieces in the NPC form, four values in the list form.
    testing::LogRecorder log;
    // The shop panel has no UI configuration in this test, so each attempt to open it leaves
    // exactly this line in the log. Counting the lines counts the attempts, although no panel
    // appears.
    const auto shopOpenings = [&] {
        int n = 0;
        for (const auto& line : log.lines)
            n += line.text == std::string("ZtUIManager: panel ") + ShopDataManager::ShopPanelName + " has no UI configuration";
        return n;
    };
    Events()->PushEvent(502, true, 0.0f, 0, Pieces{"502", "1", "2", "3"});
    EXPECT_EQ(shopOpenings(), 0) << "four pieces are too few";
    Events()->PushEvent(502, true, 0.0f, 0, Pieces{"502", "1", "x", "3", "abc"});
    EXPECT_EQ(shopOpenings(), 0) << "a number that does not parse";
    // After the event number come the shop list, the shop, the good and a text, which makes five
    // pieces: 1, 2 and 3 end up in the three getters below.
    Events()->PushEvent(502, true, 0.0f, 0, Pieces{"502", "1", "2", "3", "abc"});
    EXPECT_EQ(shopOpenings(), 1);
    EXPECT_EQ(shop->ShopListId(), 1);
    EXPECT_EQ(shop->ShopId(), 2);
    EXPECT_EQ(shop->GoodId(), 3);
    EXPECT_EQ(shop->JumpedShopId, 2);
    // The same values without the event number, so the shop is the second piece, 5.
    Events()->PushEvent(502, true, 0.0f, Pieces{"4", "5", "6", "list"});
    EXPECT_EQ(shopOpenings(), 2);
    EXPECT_EQ(shop->ShopId(), 5);

    // The team panel: missing or broken numbers are 0.
    Events()->PushEvent(505, true, 0.0f, 10, Pieces{"505"});
    EXPECT_EQ(team->get_SelectTeamAim(), 0) << "the team panel opens with no target";
    EXPECT_EQ(team->get_SelectDungeonId(), 0);
    Events()->PushEvent(505, true, 0.0f, 10, Pieces{"505", "3", "12"});
    EXPECT_EQ(team->get_SelectTeamAim(), 3);
    EXPECT_EQ(team->get_SelectDungeonId(), 12);
    // Each number is read on its own: the broken "q" sets the aim back to 0 while the dungeon
    // stays 12. The aim was 3 before, so the 0 is really written.
    Events()->PushEvent(505, true, 0.0f, 10, Pieces{"505", "q", "12"});
    EXPECT_EQ(team->get_SelectTeamAim(), 0);
    EXPECT_EQ(team->get_SelectDungeonId(), 12);

    // The dialogue: skippable, by its id.
    Events()->PushEvent(521, true, 0.0f, 10, Pieces{"521", "4400"});
    EXPECT_EQ(SingleBase<DialogMgr>::GetInstance()->lastDialogId, 4400);
    EXPECT_TRUE(SingleBase<DialogMgr>::GetInstance()->skippable);

    // The guild buildings only in the own manor.
    pb::PBEntity& record = *user->get_pbEntity();
    // The player belongs to guild 55 and first stands in the manor of guild 56, so all four
    // building events must be without effect. Only the location changes afterwards, which leaves
    // it as the one reason why 513 and 514 then work.
    record.mutable_player_main_data()->set_guild_id(55);
    guild->SetCurLocationGuildID(56);
    for (int id : {513, 514, 515, 516}) Events()->PushEvent(id, true, 0.0f, 10, Pieces{std::to_string(id)});
    EXPECT_EQ(guild->get_jtdOpenSource(), 0);
    EXPECT_FALSE(ui->IsPanelShown(GuildController::JiJianTaiPanelName));
    guild->SetCurLocationGuildID(55);
    Events()->PushEvent(513, true, 0.0f, 10, Pieces{"513"});
    EXPECT_EQ(guild->get_jtdOpenSource(), 2) << "the hall is asked for from its NPC";
    Events()->PushEvent(514, true, 0.0f, 10, Pieces{"514"});
    EXPECT_TRUE(ui->IsPanelShown(GuildController::JiJianTaiPanelName));

    Events()->PushEvent(510, true, 0.0f, 10, Pieces{"510"});
    EXPECT_TRUE(ui->IsPanelShown(NPCManager::XinmoBossPanelName));
    // The same event sends the guild list request in the test above. Here only the panel that is
    // to receive the list is checked.
    Events()->PushEvent(511, true, 0.0f, 10, Pieces{"511"});
    EXPECT_EQ(guild->get_guildListPanel(), NPCManager::GuildListPanelName);
}

}  // namespace
}  // namespace zt
