/*
 * Checks both directions of the scene handler. The first fixture calls the callbacks in process
 * with hand-built records, then reads panels, singletons and a list of collected texts to see
 * where each message ended up. The second opens a loopback connection, sends each request through
 * it and compares what the server decodes with the expected record. Managers are singletons, so a
 * test sets up a user, a loading state or entities before the call that depends on them. Texts
 * gather in one list for a whole test, so exact comparisons also prove that the calls in between
 * added nothing.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ClientEventManager.h"
#include "features/cutscene/CinemaManager.h"
#include "features/growth/evolution/EvolutionManager.h"
#include "features/guild/GuildBattleManager.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/pets/MountRideManager.h"
#include "features/pvp/ScreenPromptManager.h"
#include "features/pvp/SettleMgr.h"
#include "features/pvp/UICommonKillPromptPanel.h"
#include "features/social/HugManager.h"
#include "login/location/LBSManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackPump.h"
#include "protocol/ids/scene.pb.h"
#include "resources/PreloadManager.h"
#include "resources/loading/ResourceExplorer.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ReviveMgr.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/BaseStateCommand.h"

// The scene module's service callbacks and notices, called as the network
// layer calls them, with the panels and codes they reach recorded.
namespace zt {
namespace {

// Role id of the user's own entity. The kill cases compare both sides with it to tell which one
// the user is on.
constexpr int kUserRole = 77;
// Serves twice: as a message code with its own text, and as the one refusal in the revive test
// that still revives the user.
constexpr int kRevivedHereText = EntityMsgHandler::ReviveLocallyCode;
constexpr int kNoticeCode = 40100;
constexpr int kCutscene = 7;
// Frames with this id are left out when the request test counts what the server received, so one
// arriving between the two counts cannot change the result.
constexpr int kPing = 267;
const char* const kRevivePanel = "UIRevivePanel";

// The AI controller's word that a scene change starts.
class ScenePausingController : public AIController {
public:
    using AIController::AIController;
    // Counts the call and does not pass it on to the base class, so the request test can compare
    // the number before and after each send.
    void OnStartSceneChange() override { ++starts; }
    int starts = 0;
};

// No server or connection is made here: handler methods are called directly and their effects are
// read on the next line, without running frames.
class EntityMsgHandlerSceneTest : public testing::DataRootTest {
protected:
    // Templates, panels and listeners all have to be in place before a test calls the handler,
    // since the assertions read the finished text or the arguments of a panel.
    void SetUp() override {
        // Each code gets a distinct text, so a collected string tells which code was shown. In the
        // two kill templates parameter 0 is the killer and 1 the dead side: Brute and Victim give
        // "Brute killed Victim". Code -1 stands in the tests for an ordinary refusal.
        testing::ItemFixtureBuilder()
            .MsgCode(EntityMsgHandler::KillSeenCode, "{0} killed {1}")
            .MsgCode(EntityMsgHandler::VehicleDestroyedSeenCode, "{0} wrecked {1}")
            .MsgCode(kRevivedHereText, "revived where you fell")
            .MsgCode(kNoticeCode, "notice {0} {1}")
            .MsgCode(-1, "refused")
            .SheetRow(kCutscene, "ConfCutscene",
                      testing::RowMessage().Int32(1, kCutscene).Int32(11, 5).Message(12, testing::RowMessage().Int32(1, 1)).bytes())
            .Install();
        // The experience tip is looked up as a static string by key, not as a message code, so it
        // is added separately from the templates above.
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(0, EntityMsgHandler::ExpTipKey, "exp +{0}");
        for (const char* name : {ScreenPromptManager::ReadyPanelName, UICommonKillPromptPanel::PanelName, kRevivePanel,
                                 MsgCodeManager::BroadcastPanelName})
            panels.Panel(name, 1);
        for (int id : {MsgCodeManager::NoticeEvent, EntityMsgHandler::EventExpTip})
            events()->RegisterEvent(id, EventDelegate([this](const ClientEvent& event) {
                                        // One listener serves both events, but they carry the text
                                        // at different positions: event 107 at parameter 0, the
                                        // experience tip at parameter 1. Appending to a single
                                        // list also keeps the order in which the texts were
                                        // raised.
                                        texts.push_back(event.GetParameter<std::string>(event.eventId() == 107 ? 0 : 1));
                                    }));
    }

    static ClientEventManager* events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
    static EntityManager* entities() { return Singleton<EntityManager>::GetInstance(); }
    static ZtUIManager* ui() { return SingleBase<ZtUIManager>::GetInstance(); }
    // The record carries entity id 1 and the user's role. The pointer is asked from the manager
    // afterwards and belongs to it. Tests about the absence of a user simply do not call this, or
    // call it late.
    static UserEntity* AddUser() {
        entities()->AddEntity(0, 0, testing::UserRecord(1, kUserRole));
        return entities()->get_userEntity();
    }
    // What the last request to show the panel carried.
    static runtime::BoxArray Args(const std::string& panel) {
        // A panel without info yields an empty array, so a caller has to check the size, or that
        // the panel is shown, before it indexes the result.
        const auto* info = ui()->GetPanelInfo(panel);
        return info ? info->args : runtime::BoxArray();
    }
    // Record must be named by the caller, because it cannot be deduced from a lambda passed as a
    // std::function. That named type is also what the auto parameter of the callers' lambdas
    // becomes. The record is filled before the pointer is returned, so the handler gets a finished
    // message.
    template <class Record>
    static std::shared_ptr<Record> Make(const std::function<void(Record&)>& fill) {
        auto record = std::make_shared<Record>();
        fill(*record);
        return record;
    }

    // Declared before the handler, so it is built first and destroyed after it.
    testing::UiPanelFixture panels;
    EntityMsgHandler handler;
    std::vector<std::string> texts;  // notices (107) and experience tips (10080), in order
};

// The timer kind picks the receiver: 3 opens the ready panel with the seconds as its first
// argument, 6 and 7 set the leafTime of the challenge and the battle manager. Times arrive in
// milliseconds and are cut to whole seconds: 2999 gives 2, 4500 gives 4 and 1999 gives 1.
TEST_F(EntityMsgHandlerSceneTest, SceneTimersReachTheirCountdownsByKind) {
    auto timer = [&](int type, int ms) {
        handler.OnSendTimer(0, Make<pb::PBMsgS2CSendTimer>([&](auto& m) {
                                m.set_timer_type(type);
                                m.set_left_time(ms);
                            }));
    };
    timer(3, 2999);
    const runtime::BoxArray ready = Args(ScreenPromptManager::ReadyPanelName);
    ASSERT_FALSE(ready.empty());
    EXPECT_EQ(ready[0].As<std::int32_t>(), 2) << "whole seconds, truncated";

    timer(6, 4500);
    timer(7, 1999);
    // A kind without a countdown comes last on purpose: 100 ms would be 0 seconds, so had it
    // reached either manager, one of the values checked below would be 0.
    timer(9, 100);
    EXPECT_EQ(SingleBase<GuildChallengeManager>::GetInstance()->leafTime, 4);
    EXPECT_EQ(SingleBase<GuildBattleManager>::GetInstance()->leafTime, 1);
}

// While the scene manager reports loading, a notice is held back and run by the scene-loaded
// event. Type 0 hands its id to the cinema manager, type 2 shows the text of its id as a message
// code.
TEST_F(EntityMsgHandlerSceneTest, ACutsceneNoticeDuringALoadWaitsForTheSceneAndEachPlaysOnceInOrder) {
    auto notice = [&](int type, int id) {
        handler.OnPlayCutsceneNotice(0, Make<pb::PBMsgS2CVedioPlay>([&](auto& m) {
                                         m.set_vedio_type(type);
                                         m.set_vedio_id(id);
                                     }));
    };
    CinemaManager* cinema = SingleBase<CinemaManager>::GetInstance();
    ZtSceneManager* scene = Singleton<ZtSceneManager>::GetInstance();
    // Set before the notices, because the handler decides on arrival whether a notice is played or
    // held.
    scene->set_loadingState(true);
    notice(0, kCutscene);
    notice(2, -1);
    notice(2, kRevivedHereText);
    // Both checks are needed: one shows that no cutscene began, the other that neither of the two
    // text notices leaked out during the load.
    EXPECT_EQ(cinema->cutsceneId, 0);
    EXPECT_TRUE(texts.empty());

    // Cleared before the event, so the held notices run in a scene that already counts as loaded.
    scene->set_loadingState(false);
    // The event is delivered inside this call; no frame runs before the results are read.
    events()->PushEvent(EntityMsgHandler::SceneLoadedEvent, true, 0.0f, 1);
    EXPECT_EQ(cinema->cutsceneId, kCutscene);
    EXPECT_EQ(texts, (std::vector<std::string>{"refused", "revived where you fell"}));
    // If the held notices stayed registered, this second event would show both texts again and the
    // list would grow from two to four.
    events()->PushEvent(EntityMsgHandler::SceneLoadedEvent, true, 0.0f, 1);
    EXPECT_EQ(texts.size(), 2u) << "a deferred notice runs once";

    // Loading is off now, so a notice acts at once. Code -1 has a text, so a type 3 notice
    // mistaken for type 2 would add a third "refused".
    notice(3, -1);
    EXPECT_EQ(texts.size(), 2u) << "type 3 plays nothing";
}

// Three answers are compared. A plain refusal shows its text and leaves panel and data alone. The
// revived-here code shows its text too, but also stores the data, closes the panel and asks for
// the revival state. Code 0 stores the data and closes the panel without asking for the state.
TEST_F(EntityMsgHandlerSceneTest, ARefusedReviveThatRevivesHereUpdatesTheDataClosesThePanelAndPlaysTheRevival) {
    UserEntity* user = AddUser();
    ui()->ShowPanel(kRevivePanel, true);
    auto answer = [&](int code, int reviveType) {
        handler.OnReviveResponse(0, Make<pb::PBMsgS2CReviveResponse>([&](auto& m) {
                                     m.set_retcode(code);
                                     // Each answer below uses its own revive type, 2, 3 and 4, so
                                     // looking one up tells which answer was stored.
                                     m.mutable_revive_info()->set_revive_type(reviveType);
                                 }));
    };
    // Taken after the user exists, so requests made while it was being set up do not count.
    const auto requestsBefore = user->get_StatesCommand()->requests.size();
    answer(-1, 2);
    EXPECT_TRUE(ui()->IsPanelShown(kRevivePanel)) << "another refusal only shows its text";
    EXPECT_EQ(SingleBase<ReviveMgr>::GetInstance()->GetReviveInfo(2), nullptr);

    answer(kRevivedHereText, 3);
    EXPECT_EQ(texts, (std::vector<std::string>{"refused", "revived where you fell"}));
    EXPECT_NE(SingleBase<ReviveMgr>::GetInstance()->GetReviveInfo(3), nullptr);
    EXPECT_FALSE(ui()->IsPanelShown(kRevivePanel));
    // A reference and not a copy: the last check of this test reads the same list again and would
    // miss a request added by the third answer if this were a snapshot.
    const auto& requests = user->get_StatesCommand()->requests;
    ASSERT_EQ(requests.size(), requestsBefore + 1);
    // Compared as a whole, so a change in one of the request's fields fails here as well as a
    // wrong state.
    EXPECT_EQ(requests.back(), (BaseStateCommand::Request{EntityMsgHandler::RevivalState, false, 4, false, 0}));

    // The second answer closed the panel, so it is opened again; otherwise the check that the
    // third answer closes it would hold without any work done.
    ui()->ShowPanel(kRevivePanel, true);
    answer(0, 4);
    EXPECT_NE(SingleBase<ReviveMgr>::GetInstance()->GetReviveInfo(4), nullptr);
    EXPECT_FALSE(ui()->IsPanelShown(kRevivePanel));
    EXPECT_EQ(requests.size(), requestsBefore + 1) << "a plain success leaves the revival to the broadcast";
}

// The handler compares the role of each side with the user's and picks a prompt kind: 1 and 3 when
// the user is the dead side, 2 and 4 when it is the killer, the higher pair for vehicles. The
// prompt carries kind, name and face in that order. When neither side is the user, a text message
// is shown instead.
TEST_F(EntityMsgHandlerSceneTest, KillAndVehicleNoticesShowThePromptFromTheUsersSide) {
    AddUser();
    auto main = [](int role, const char* name, int face) {
        pb::PBPlayerMainData data;
        data.set_role_id(role);
        data.set_name(name);
        data.set_role_face(face);
        return data;
    };
    // One kill or vehicle notice and what the user should see of it.
    struct Case {
        const char* what;
        int deadRole, killerRole;
        bool vehicle;
        int kind;            // 0: no prompt, a bystander's message instead
        const char* prompted;  // the other side's name on the prompt, or the message
    };
    // The first row fixes the order of the tests on the two roles: when the user is on both sides,
    // being dead wins, so the kind is 1 and the name is the user's own, taken from the killer
    // side.
    const Case cases[] = {
        {"the user killed itself", kUserRole, kUserRole, false, 1, "Hero"},
        {"the user was killed", kUserRole, 5, false, 1, "Brute"},
        {"the user killed", 6, kUserRole, false, 2, "Victim"},
        {"a kill between others", 6, 5, false, 0, "Brute killed Victim"},
        {"the user's vehicle was destroyed", kUserRole, 5, true, 3, "Brute"},
        {"the user destroyed a vehicle", 6, kUserRole, true, 4, "Victim"},
        {"a vehicle lost between others", 6, 5, true, 0, "Brute wrecked Victim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Texts and prompt are both reset for each case. The bystander cases follow cases that
        // show a prompt, and one left open would fail their check that it is hidden.
        texts.clear();
        ui()->ShowPanel(UICommonKillPromptPanel::PanelName, false, {}, {});
        // Role 77 is Hero, 5 is Brute and what remains, here 6, is Victim.
        const auto nameOf = [](int role) { return role == kUserRole ? "Hero" : role == 5 ? "Brute" : "Victim"; };
        // Faces are ten times the role, 770, 50 and 60, so the face on the prompt identifies the
        // side it was taken from.
        const pb::PBPlayerMainData dead = main(c.deadRole, nameOf(c.deadRole), c.deadRole * 10);
        const pb::PBPlayerMainData killer = main(c.killerRole, nameOf(c.killerRole), c.killerRole * 10);
        if (c.vehicle)
            handler.OnDestroyDriverNotify(0, Make<pb::PBMsgS2CDestroyZaijuNotify>([&](auto& m) {
                                              *m.mutable_dead() = dead;
                                              *m.mutable_killer() = killer;
                                          }));
        else
            handler.OnKillNotify(0, Make<pb::PBMsgS2CKillNotify>([&](auto& m) {
                                     *m.mutable_dead() = dead;
                                     *m.mutable_killer() = killer;
                                 }));
        const runtime::BoxArray prompt = Args(UICommonKillPromptPanel::PanelName);
        if (c.kind == 0) {
            EXPECT_FALSE(ui()->IsPanelShown(UICommonKillPromptPanel::PanelName));
            EXPECT_EQ(texts, std::vector<std::string>{c.prompted});
            continue;
        }
        ASSERT_TRUE(ui()->IsPanelShown(UICommonKillPromptPanel::PanelName));
        // Three arguments are indexed below, so a shorter array has to end the test here.
        ASSERT_GE(prompt.size(), 3u);
        EXPECT_EQ(prompt[0].As<std::int32_t>(), c.kind);
        EXPECT_EQ(prompt[1].As<std::string>(), c.prompted);
        // The side opposite the user: for kinds 2 and 4 the user is the killer, so it is the dead
        // role, otherwise the killer. In the vehicle case with dead 6 and killer 77 the kind is 4
        // and the expected face is 60.
        const int otherRole = c.kind == 2 || c.kind == 4 ? c.deadRole : c.killerRole;
        EXPECT_EQ(prompt[2].As<std::int32_t>(), otherRole * 10) << "the other side's face";
    }

    texts.clear();
    // An unset dead side reads as a default record with role 0, which is not the user's. Without a
    // check that the field is present, this would be reported as a kill between others.
    handler.OnKillNotify(0, Make<pb::PBMsgS2CKillNotify>([&](auto& m) { *m.mutable_killer() = main(5, "Brute", 0); }));
    EXPECT_TRUE(texts.empty()) << "a notice without its dead side shows nothing";
}

// A notice takes one of two ways: free text goes to the broadcast panel as its single argument,
// while an id is turned into a text through its template and raised as a notice event.
TEST_F(EntityMsgHandlerSceneTest, AServerNoticeShowsItsFreeTextWithMarkupOrItsCodeWithParameters) {
    // Color and bold marks are included so that the comparison of the whole string shows they
    // reach the panel neither stripped nor escaped.
    const std::string marked = "[ff0000]Server[-] restarts in [b]5[/b] minutes";
    handler.OnNoticeResponse(0, Make<pb::PBMsgS2CNoticeNotify>([&](auto& m) { m.set_notice(marked); }));
    const runtime::BoxArray broadcast = Args(MsgCodeManager::BroadcastPanelName);
    ASSERT_EQ(broadcast.size(), 1u);
    EXPECT_EQ(broadcast[0].As<std::string>(), marked);

    // The template "notice {0} {1}" with the parameters a and b gives "notice a b".
    handler.OnNoticeResponse(0, Make<pb::PBMsgS2CNoticeNotify>([&](auto& m) {
                                 m.set_notice_id(kNoticeCode);
                                 m.add_param(std::string("a"));
                                 m.add_param(std::string("b"));
                             }));
    // The template needs two parameters and gets none. As the list is compared whole, the single
    // entry also shows that the free text above raised no notice event.
    handler.OnNoticeResponse(0, Make<pb::PBMsgS2CNoticeNotify>([&](auto& m) { m.set_notice_id(kNoticeCode); }));
    EXPECT_EQ(texts, std::vector<std::string>{"notice a b"}) << "a code without its parameters shows nothing";
}

// The same call is made without and with a user, so the user is the one difference between them.
TEST_F(EntityMsgHandlerSceneTest, AnExperienceGainRaisesItsTipOnlyWithAUser) {
    auto gain = [&](int exp) { handler.OnUpdatePlayerExp(0, Make<pb::PBMsgS2CExpChange>([&](auto& m) { m.set_change_exp(exp); })); };
    gain(10);
    EXPECT_TRUE(texts.empty());
    AddUser();
    // The final list holds this tip alone: the earlier gain of 10 was dropped, not kept until a
    // user appeared. The amount is inserted as plain digits, without a thousands separator.
    gain(1500);
    EXPECT_EQ(texts, std::vector<std::string>{"exp +1500"});
}

// A seat change has two effects: the new seat is written into the rider's own record, and the ride
// manager's data moves the rider from one mount to the other.
TEST_F(EntityMsgHandlerSceneTest, ASeatChangeTakesTheRiderOffItsOldSeatOntoTheNew) {
    // Entity 50 is the rider and has to exist, because its record is read back. The mounts 60 and
    // 61 are never added as entities; the ride manager answers for them by id.
    entities()->AddEntity(1, 1, testing::EntityRecord(50, 1));
    MountRideManager* rides = Singleton<MountRideManager>::GetInstance();
    auto seat = [&](int mount, int pos) {
        handler.OnSeatChangeNotify(0, Make<pb::PBMsgS2CSeatChangeNotify>([&](auto& m) {
                                       m.set_entity_id(50);
                                       m.set_seat_entityid(mount);
                                       m.set_seat_pos(pos);
                                   }));
    };
    seat(60, 1);
    seat(61, 2);
    EXPECT_EQ(entities()->GetEntity(50)->get_pbEntity()->seat_entityid(), 61);
    EXPECT_EQ(entities()->GetEntity(50)->get_pbEntity()->seat_pos(), 2);
    // Either outcome is accepted: the manager may drop the data of an empty mount or keep it with
    // no riders.
    const MountRideData* old = rides->GetMountRideData(60);
    EXPECT_TRUE(!old || old->riders.empty()) << "no longer on the first seat";
    ASSERT_NE(rides->GetMountRideData(61), nullptr);
}

// While driving, the driver's drive status is the entity id of the carrier and its hug state is 3;
// the stop notice brings the hug state back to 0.
TEST_F(EntityMsgHandlerSceneTest, ADriverTakesAndLeavesTheCarrierItIsToldOf) {
    entities()->AddEntity(1, 1, testing::EntityRecord(50, 1));
    entities()->AddEntity(1, 1, testing::EntityRecord(60, 1));
    // Borrowed from the manager; it stays usable here because entity 50 is not removed during the
    // test.
    auto* driver = entities()->GetEntity<CharacterEntity>(50);
    handler.OnDriveNotify(0, Make<pb::PBMsgS2CDriveNotify>([](auto& m) {
                              m.set_driver_entity_id(50);
                              m.set_carrier_entity_id(60);
                          }));
    EXPECT_EQ(driver->get_driveStatus(), 60);
    EXPECT_EQ(driver->get_HugState(), 3);
    handler.OnDriveStopNotify(0, Make<pb::PBMsgS2CDriveStopNotify>([](auto& m) {
                                  m.set_driver_entity_id(50);
                                  m.set_carrier_entity_id(60);
                              }));
    EXPECT_FALSE(driver->get_IsDriving());
    EXPECT_EQ(driver->get_HugState(), 0);
}

// An empty list of values is treated as no answer: it must neither wipe the stored progress nor
// announce an update.
TEST_F(EntityMsgHandlerSceneTest, ABecomeStrongerAnswerWithoutValuesKeepsTheStoredOnesAndRaisesNothing) {
    EvolutionManager* guide = SingleBase<EvolutionManager>::GetInstance();
    int updates = 0;
    events()->RegisterEvent(EvolutionManager::EventDataUpdate,
                            EventDelegate([&updates](const ClientEvent&) { ++updates; }));
    handler.OnEvolutionDataResponse(0, Make<pb::PBMsgS2CBianqiangResponse>([](auto& m) { m.add_values(5); }));
    // The baseline has to be exactly one update, otherwise the last check could not tell whether
    // the empty answer raised another.
    ASSERT_EQ(updates, 1);
    handler.OnEvolutionDataResponse(0, Make<pb::PBMsgS2CBianqiangResponse>([](auto&) {}));
    // The type is the position in the list, so type 0 is the first stored value.
    EXPECT_EQ(guide->GetEvolutionDataByType(0), 5);
    EXPECT_EQ(guide->evolutionData(), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(updates, 1) << "an answer without values is no new progress";
}

// One message after another is passed to the handler and the receiving singleton or entity is read
// back. The steps share the text list, and its first comparison, after the refused mode change,
// also shows that none of the messages before it raised a text.
TEST_F(EntityMsgHandlerSceneTest, ServiceMessagesReachTheManagersThatOwnThem) {
    handler.OnEntityHoldNotify(0, Make<pb::PBMsgS2CHoldNotify>([](auto& m) {
                                   m.set_holder_state(2);
                                   m.set_holder_id(8);
                                   m.set_target_id(9);
                               }));
    // The fields are state, holder and target in that order; three different numbers make a swap
    // visible.
    EXPECT_EQ(Singleton<HugManager>::GetInstance()->notices, (std::vector<HugManager::HugNotice>{{2, 8, 9}}));

    handler.OnDungeonLose(0, Make<pb::PBMsgS2CDungeonLose>([](auto& m) { m.set_reason(4); }));
    EXPECT_EQ(Singleton<SettleMgr>::GetInstance()->get_loseReason(), 4);

    handler.OnPreloadNotify(0, Make<pb::PBMsgS2CPreloadNotify>([](auto& m) {
                                m.set_pre_cinema(12);
                                // Several effects come in one string, separated by semicolons. The
                                // loop below looks up each name alone, so an unsplit string would
                                // fail.
                                m.set_pre_fx("fx_a;fx_b");
                            }));
    for (const char* effect : {"fx_a", "fx_b"}) {
        ResourceExplorer* explorer = ResourceExplorer::GetInstance();
        EXPECT_NE(explorer->GetResource(explorer->GetPath(effect, 0)), nullptr) << effect << " is being preloaded";
    }

    // The values are stored in the order they arrive, which matters because their position is
    // their type.
    handler.OnEvolutionDataResponse(0, Make<pb::PBMsgS2CBianqiangResponse>([](auto& m) {
                                        m.add_values(3);
                                        m.add_values(5);
                                    }));
    EXPECT_EQ(SingleBase<EvolutionManager>::GetInstance()->evolutionData(), (std::vector<std::int32_t>{3, 5}));

    pb::PBEntity player = testing::EntityRecord(50, 1);
    // The marriage data is kept by a player entity, so this one is given a role of its own and
    // fetched as PlayerEntity below.
    player.mutable_player_main_data()->set_role_id(88);
    entities()->AddEntity(1, 1, player);
    handler.OnMarryBaseChanged(0, Make<pb::PBMsgS2CMarryDataNotify>([](auto& m) {
                                   m.set_entity_id(50);
                                   m.mutable_marry_base()->set_partner_name("Partner");
                               }));
    const pb::PBRoleMarryBase* marriage = entities()->GetEntity<PlayerEntity>(50)->GetMarryBase();
    ASSERT_NE(marriage, nullptr);
    EXPECT_EQ(marriage->partner_name(), "Partner");

    handler.OnChangeFightModeResponse(0, Make<pb::PBMsgS2CChangeFightModeResponse>([](auto& m) { m.set_retcode(-1); }));
    EXPECT_EQ(texts, std::vector<std::string>{"refused"}) << "a refused mode change shows its code";
    texts.clear();

    // The user's own entity is added just for the location answers; the messages above ran without
    // one.
    pb::PBEntity own = testing::EntityRecord(1, 0);
    own.mutable_player_main_data()->set_role_id(77);
    entities()->AddEntity(1, 0, own);
    LBSManager* lbs = Singleton<LBSManager>::GetInstance();
    // Checked before the accepted report, while nothing is stored yet, so a refusal that stored
    // anything would show up as location info.
    handler.OnUpdateLBSResponse(0, Make<pb::PBMsgC2SLbsInfoReportResponse>([](auto& m) { m.set_ret_code(-1); }));
    EXPECT_FALSE(lbs->get_IsLBSInfo()) << "a refused report is only shown";
    EXPECT_EQ(texts, std::vector<std::string>{"refused"});
    // No return code is set, so it reads as 0 and the report counts as accepted; the city in the
    // answer is what gets stored.
    handler.OnUpdateLBSResponse(0, Make<pb::PBMsgC2SLbsInfoReportResponse>([](auto& m) { m.mutable_lbs_info()->set_city("C"); }));
    EXPECT_TRUE(lbs->IsSameLocation("C"));
    handler.OnClearLBSResponse(0, Make<pb::PBMsgC2SLbsInfoClearResponse>([](auto&) {}));
    EXPECT_FALSE(lbs->get_IsLBSInfo());
}

// Every request goes over a real connection and is decoded by the loopback server.
class EntityMsgHandlerRequestTest : public testing::DataRootTest {
protected:
    // The callback writes to a local variable, so frames are run until it has fired. If that
    // fails, the fatal assertion keeps the test body from running without a connection.
    void SetUp() override {
        bool connected = false;
        net()->Connect(server.host(), server.port(), ConnectCallback([&](bool ok) { connected = ok; }));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return connected; }));
    }
    // Runs before the members are destroyed, so the client side goes away while the server it
    // talks to still exists.
    void TearDown() override { engine::Object::DestroyImmediate(net()->gameObject()); }
    static NetManager* net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
};

// One request: how it is sent, its identifier, the record the server must
// decode from it, and whether it tells the AI controller a scene change starts.
struct RequestCase {
    std::function<void()> send;
    int id;
    // Kept as text, so that records of different types fit in one array and a mismatch prints
    // readably.
    std::string expected;
    // Parses a received body as this case's record type and prints it the same way as the expected
    // text.
    std::function<std::string(const std::string&)> decode;
    bool scenePause;
};

// The record type is known here alone. The expected record is printed at once and the decoder is a
// lambda without captures, so the returned case holds nothing that refers to the record passed in.
template <class Record>
RequestCase Request(std::function<void()> send, int id, Record expected, bool scenePause = false) {
    return {std::move(send), id, expected.ShortDebugString(),
            [](const std::string& body) {
                Record record;
                record.ParseFromString(body);
                return record.ShortDebugString();
            },
            scenePause};
}

// Lets a filled record be written as one expression inside the table; Record is named by the
// caller and Fill is deduced.
template <class Record, class Fill>
Record Filled(Fill fill) {
    Record record;
    fill(record);
    return record;
}

// Each row is sent and awaited before the next, which ties the controller's count to one request.
// After the table come calls that must send nothing, followed by one that does, used as an end
// mark.
TEST_F(EntityMsgHandlerRequestTest, EveryRequestArrivesWithItsFieldsAndSceneMovesPauseTheAutomaticActions) {
    Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, testing::UserRecord(1, kUserRole));
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // The test keeps its own shared pointer next to the user's, so it can read the count after
    // each send.
    auto controller = std::make_shared<ScenePausingController>(user);
    user->set_AIController(controller);

    pb::PBMSGC2SMoveRequest move;
    move.set_entity_id(1);
    move.set_speed(4.5f);
    pb::PBMsgC2SLbsInfoReportRequest lbs;
    lbs.mutable_lbs_info()->set_city("Harbor");
    // Three rows expect the scene change signal: entering a dungeon, changing scene and changing
    // line. Teleport, leaving a dungeon and respawning do not give it.
    const RequestCase cases[] = {
        Request([&] { EntityMsgHandler::SendMoveRequest(move); }, pb::ID_CORE_ENTITY_MOVE_REQUEST, move),
        Request([] { EntityMsgHandler::SendVedioPlayEndRequest(31); }, pb::ID_SCENE_VEDIO_PLAY_FINISH,
                Filled<pb::PBMsgC2SVedioPlayFinish>([](auto& m) { m.set_vedio_id(31); })),
        Request([] { EntityMsgHandler::SendReviveRequest(2); }, pb::ID_SCEEN_REVIVE_REQUEST,
                Filled<pb::PBMsgC2SReviveRequest>([](auto& m) { m.set_revive_type(2); })),
        Request([] { EntityMsgHandler::SendLevelDungeonRequest(); }, pb::ID_SCENE_LEAVE_DUNGEON_REQUEST,
                pb::PBMsgC2SLeaveDungeonRequest()),
        Request([] { EntityMsgHandler::SendEnterDungeonRequest(3005); }, pb::ID_SCENE_ENTER_DUNGEON_REQUEST,
                Filled<pb::PBMsgC2SEnterDungeonRequest>([](auto& m) { m.set_scene_id(3005); }), true),
        Request([] { EntityMsgHandler::SendTeleportRequest(44); }, pb::ID_SCENE_TELEPORT_REQUEST,
                Filled<pb::PBMsgC2STeleportRequest>([](auto& m) { m.set_teleport_id(44); })),
        Request([] { EntityMsgHandler::SendChangeSceneRequest(1002, 3); }, pb::ID_SCENE_CHANGE_SCENE_REQUEST,
                Filled<pb::PBMsgC2SChangeSceneRequest>([](auto& m) {
                    m.set_scene_id(1002);
                    m.set_line_id(3);
                }),
                true),
        Request([] { EntityMsgHandler::SendChangeFightModeRequest(2); }, pb::ID_SCENE_C2S_CHANGE_FIGHT_MODE_REQUEST,
                Filled<pb::PBMsgC2SChangeFightModeRequest>([](auto& m) { m.set_fight_mode(2); })),
        Request([] { EntityMsgHandler::SendRequestReborn(); }, pb::ID_SCENE_C2S_TP_SPAWN_REQUEST,
                pb::PBMsgC2STPSpawnRequest()),
        Request([] { EntityMsgHandler::SendLineDataRequest(); }, pb::ID_SCENE_C2S_LINE_DATA_REQUEST,
                pb::PBMsgC2SLineDataRequest()),
        Request([] { EntityMsgHandler::SendChangeLineRequest(2); }, pb::ID_SCENE_C2S_CHANGE_LINE_REQUEST,
                Filled<pb::PBMsgC2SChangeLineRequest>([](auto& m) { m.set_line_id(2); }), true),
        Request([] { EntityMsgHandler::SendQiyuRequest(808); }, pb::ID_SCENE_C2S_NPC_TALK_REQUEST,
                Filled<pb::PBMsgC2SNPCTalkRequest>([](auto& m) { m.set_enity_id(808); })),
        Request([&] { EntityMsgHandler::SendLBSInfoRequest(&lbs); }, pb::ID_SCENE_C2S_LBS_INFO_REPORT_REQUEST, lbs),
        Request([] { EntityMsgHandler::ClearLBSInfoRequest(); }, pb::ID_SCENE_C2S_LBS_INFO_CLEAR_REQUEST,
                pb::PBMsgC2SLbsInfoClearRequest()),
        Request([] { EntityMsgHandler::SendEvolutionDataRequest(); }, pb::ID_C2S_BIANQIANG_REQUEST,
                pb::PBMsgC2SBianqiangRequest()),
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.id);
        const int pausesBefore = controller->starts;
        c.send();
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !server.ReceivedWithId(c.id).empty(); }));
        const auto received = server.ReceivedWithId(c.id);
        // No id is used by two rows, so a second frame with the same id means the request was sent
        // twice.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(c.decode(received[0].body), c.expected);
        // The count must match exactly: one more for a scene move, unchanged for the rest, so a
        // signal given twice fails too.
        EXPECT_EQ(controller->starts, pausesBefore + (c.scenePause ? 1 : 0));
    }

    // Requests without their record, or without a scene id, send nothing.
    const auto requests = [&] {
        std::size_t count = 0;
        for (const auto& frame : server.Received()) count += frame.id != kPing;
        return count;
    };
    const std::size_t before = requests();
    EntityMsgHandler::SendMoveRequest(nullptr);
    EntityMsgHandler::SendLBSInfoRequest(nullptr);
    EntityMsgHandler::EnterDungeon({});
    // The scene id has to be boxed as a number; the same digits as a string are not converted and
    // nothing is sent.
    EntityMsgHandler::EnterDungeon({runtime::Box(std::string("3005"))});
    EntityMsgHandler::SendTeleportRequest(45);  // sent after the others: once it is in, they would be too
    // The table already sent one teleport, so the second one marks the end. Only that request may
    // have been added to the total.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return server.ReceivedWithId(pb::ID_SCENE_TELEPORT_REQUEST).size() == 2; }));
    EXPECT_EQ(requests(), before + 1);
}

}  // namespace
}  // namespace zt
