/*
 * Drives the carry feature from both ends: a fake server on a loopback connection sends carry
 * messages that travel through the registered handlers into HugManager, and other steps call
 * HugManager directly. Results are read back as hug states on entities, notice texts, HUD objects
 * and the requests the server received. The tests built on CarryTest call Install first, because
 * the invitation lifetime has to be in the config before the managers start. Checks that nothing
 * was sent wait for a marker message behind the requests, so an empty list means silence and not
 * delay. The riding test stands on the mount fixture instead.
 */
#include <gtest/gtest.h>

#include "features/pets/tests/MountTestSupport.h"
#include "features/shop/tests/ShopTestSupport.h"
#include "features/social/HoldMsgHandler.h"
#include "features/social/HugManager.h"
#include "features/social/UIHugPanel.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/hold.pb.h"
#include "testing/HudBuilder.h"
#include "testing/PresentGiftPanelBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/ZtUIEventListener.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/scene/ZtSceneManager.h"

// Carrying another player: the invitation and its lifetime, the server's
// carry notices on the entities they name, the own-state check other
// features make, and the HUD block.
namespace zt {
namespace {

using shoptest::EventRecorder;
using H = UIHugPanel;

// A role id, not an entity id. The other two players get roles 500 and 600, so 900 matches
// neither, and the inviter's name can come only from the message.
constexpr int Inviter = 900;
// Entity ids. Install gives OtherId and ThirdId role ids ten times as large (50 has role 500), so
// a mix-up of the two kinds of id shows in a test.
constexpr int UserId = 1, OtherId = 50, ThirdId = 60;

// Setup is a method with a parameter, not SetUp, because the tests differ in the invitation
// lifetime they configure.
class CarryTest : public testing::DataRootTest {
protected:
    // Builds the world in dependency order: config tables and texts, then the managers and panels
    // that use them, then handlers and connection, then the entities. An empty lifetime leaves the
    // setting out of the config altogether, which is how the default is tested.
    void Install(std::optional<float> lifetime) {
        testing::ItemFixtureBuilder items;
        // Each text repeats its own number, so a notice such as "code 51204" shows which code was
        // raised.
        for (int code : {HugManager::HugOtherCode, HugManager::BeHugCode, HugManager::SelfRidingCode,
                         HugManager::TargetRidingCode, 40002})
            items.MsgCode(code, "code " + std::to_string(code));
        // These three take a player's name, which a test then finds behind the number, as in "code
        // 51206 Ann".
        for (int code : {HugManager::InvitedCode, HugManager::RefusedCode, HugManager::ExpiredCode})
            items.MsgCode(code, "code " + std::to_string(code) + " {0}");
        // The lifetime is float field 1 of the message in field 29 of the client setting.
        if (lifetime)
            items.Object("ConfClientSetting", "ConfClientSetting",
                         testing::RowMessage().Message(29, testing::RowMessage().Float(1, *lifetime)).bytes());
        items.Install();
        StaticStringMgr* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(0, HugManager::InviteKey, "{0} wants to carry you");
        // The text starts with its own key, so the HUD label shows which key was looked up as well
        // as which name was filled in.
        for (const char* key : {H::BeHeldKey, H::HoldingKey}) texts->AddStaticString(0, key, std::string(key) + " {0}");
        // Comes after items.Install, so that the codes registered above are in place when the
        // manager initializes.
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        panels.DialogPanel();
        panels.InitManager();
        NetHandlerRegister::RegisterAllHandler();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        // The own player is added with 0 as the second argument and the others below with 1. The
        // cast and the check after it make sure that this really produced a UserEntity.
        user = dynamic_cast<UserEntity*>(Entities()->AddEntity(UserId, 0, testing::UserRecord(UserId, 1)));
        ASSERT_NE(user, nullptr);
        for (int id : {OtherId, ThirdId}) {
            pb::PBEntity record = testing::EntityRecord(id, 1);
            // OnSendHoldRequest looks players up by this role id, while the request it sends
            // carries the entity id.
            record.mutable_player_main_data()->set_role_id(id * 10);
            Entities()->AddEntity(id, 1, record);
            // Set by hand so that notices and the HUD label have a known name to show, such as
            // "player50".
            Entities()->GetEntity(id)->entityName = "player" + std::to_string(id);
        }
    }
    void TearDown() override { testing::DestroyNetManager(); }
    static EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
    static HugManager* Hugs() { return Singleton<HugManager>::GetInstance(); }
    static CharacterEntity* Character(int id) { return Entities()->GetEntity<CharacterEntity>(id); }

    // Delivers an invitation through the server and returns in the frame that handled it, so a
    // following Wait counts from the moment the invitation was stamped.
    void Invite() {
        pb::PBMsgS2CHoldRequestNotify notify;
        notify.set_role_id(Inviter);
        notify.set_role_name("Ann");
        server.Send(pb::ID_S2C_HOLD_REQUEST_NOTIFY, notify.SerializeAsString());
        ASSERT_TRUE(testing::PumpUntil(frames, [] { return Hugs()->inviterRoleId == Inviter; }));
        // The cases that answer exactly at the lifetime depend on this: a stamp from an earlier
        // frame would make 30.0 s of waiting count as more.
        ASSERT_EQ(engine::Time::timeAsDouble(), Hugs()->inviteTime) << "stamped in this frame";
    }
    // Clock time in frames of a quarter second, which add up exactly.
    void Wait(float seconds) {
        // The cast drops the fraction: 30.1 s gives 120 full frames and one last frame of about
        // 0.1 s, while 9.0 s gives 36 frames and no rest.
        const int whole = static_cast<int>(seconds / 0.25f);
        frames.StepFrames(whole, 0.25f);
        if (const float rest = seconds - 0.25f * static_cast<float>(whole); rest > 0.0f) frames.Step(rest);
    }
    // Presses a button of the invitation dialog: the right one accepts, the left one refuses.
    void Answer(bool agree) {
        Singleton<DialogBoxManager>::GetInstance()->TriggerFun(agree ? DialogBoxManager::Right : DialogBoxManager::Left);
    }
    // The answers sent: at least `count`, and every one sent before the call.
    std::vector<pb::PBMsgC2SHoldAckRequest> Acks(size_t count) {
        // The result is ignored on purpose, since the callers check the number of answers. With a
        // count of 0 the condition holds at once, and the marker below does the waiting.
        frames.StepUntil([&] { return server.ReceivedWithId(pb::ID_C2S_HOLD_ACK_REQUEST).size() >= count; },
                         testing::QuietFrames);
        // The marker is sent after the answers, so once it has arrived, an answer that was sent
        // before it has arrived too.
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the answers never arrived";
        return server.ReceivedAs<pb::PBMsgC2SHoldAckRequest>(pb::ID_C2S_HOLD_ACK_REQUEST);
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    testing::UiPanelFixture panels;
    UserEntity* user = nullptr;
    EventRecorder events{{107, CharacterEntity::EventUserHugChanged}};
};

// One timing case: the configured lifetime or none, the seconds between invitation and answer, the
// button pressed, and whether the server should receive that answer.
struct LifetimeCase {
    std::optional<float> lifetime;
    float wait;
    bool agree;
    bool sent;
};

class CarryLifetimeTest : public CarryTest, public ::testing::WithParamInterface<LifetimeCase> {};

// In time, the server gets the choice and the inviter's role id, and the player sees no notice.
// Too late, nothing is sent for either button, and the player is told that the invitation has
// expired.
TEST_P(CarryLifetimeTest, AnInvitationCanBeAnsweredUntilItsLifetimeHasPassedAndNotAfter) {
    const LifetimeCase& c = GetParam();
    Install(c.lifetime);
    Invite();
    Wait(c.wait);
    // Drops what was recorded up to now, so that the notices checked below come from the answer
    // alone.
    events.clear();
    Answer(c.agree);
    const auto acks = Acks(c.sent ? 1 : 0);
    if (c.sent) {
        ASSERT_EQ(acks.size(), 1u);
        EXPECT_EQ(acks[0].agree(), c.agree);
        EXPECT_EQ(acks[0].role_id(), Inviter);
        EXPECT_TRUE(events.Notices().empty());
    } else {
        EXPECT_TRUE(acks.empty()) << "the inviter hears nothing";
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !events.Notices().empty(); }));
        EXPECT_EQ(events.Notices(), std::vector<std::string>{"code 51206 Ann"});
    }
}

// Without the setting the lifetime is 30 s; an answer at the lifetime itself still counts.
INSTANTIATE_TEST_SUITE_P(Lifetimes, CarryLifetimeTest,
                         ::testing::Values(LifetimeCase{30.0f, 30.0f, true, true}, LifetimeCase{30.0f, 30.1f, true, false},
                                           LifetimeCase{std::nullopt, 30.0f, true, true},
                                           LifetimeCase{std::nullopt, 30.1f, false, false},
                                           LifetimeCase{10.0f, 9.0f, false, true},
                                           LifetimeCase{10.0f, 10.5f, true, false}));

// The ignored invitation must leave inviterRoleId at 0. This also matters to the second half,
// where Invite waits for that field to become 900.
TEST_F(CarryTest, DisabledInvitationsAreIgnoredAndAReopenedDialogRestartsTheClock) {
    Install(30.0f);
    Hugs()->set_disable_hug(true);
    pb::PBMsgS2CHoldRequestNotify notify;
    notify.set_role_id(Inviter);
    ASSERT_TRUE(server.Send(pb::ID_S2C_HOLD_REQUEST_NOTIFY, notify.SerializeAsString()));
    // Waits until the client has handled the message. Without it the check for 0 would also pass
    // while the invitation was still on its way.
    ASSERT_TRUE(testing::SettleExchange(server, frames)) << "the invitation was not handled";
    EXPECT_EQ(Hugs()->inviterRoleId, 0);

    Hugs()->set_disable_hug(false);
    Invite();
    Wait(20.0f);
    // Reopening restarts the 30 s lifetime: the answer comes 20 + 25 = 45 s after the invitation,
    // but only 25 s after this call.
    Hugs()->OnHugInvite();  // the HUD button opens it again
    Wait(25.0f);
    Answer(true);
    EXPECT_EQ(Acks(1).size(), 1u) << "45 s after the first showing, 25 s after the second";
}

// Covers the inviting side: a refusal that arrives from the server, a request that is answered as
// delivered, and a request to a role that is not in the scene.
TEST_F(CarryTest, TheInviterHearsOfADeliveredAndARefusedInvitation) {
    Install(30.0f);
    pb::PBMsgS2CHoldAckNotify refusal;
    refusal.set_role_name("Bo");
    server.Send(pb::ID_S2C_HOLD_ACK_NOTIFY, refusal.SerializeAsString());
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !events.Notices().empty(); }));
    EXPECT_EQ(events.Notices(), std::vector<std::string>{"code 51201 Bo"});

    // A delivered invitation names the player; a refused one shows its code.
    pb::PBMsgS2CHoldResponse delivered;
    delivered.set_target_id(OtherId);
    // Registered before the request goes out, so that the fake server has the reply ready.
    server.AnswerRequest(pb::ID_C2S_HOLD_REQUEST, pb::ID_S2C_HOLD_RESPONSE, delivered.SerializeAsString());
    events.clear();
    // Role id 500 goes in, and entity id 50 must come out as the request's target.
    Hugs()->OnSendHoldRequest(OtherId * 10);
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !events.Notices().empty(); }));
    EXPECT_EQ(server.ReceivedAs<pb::PBMsgC2SHoldRequest>(pb::ID_C2S_HOLD_REQUEST)[0].target_id(), OtherId);
    EXPECT_EQ(events.Notices(), std::vector<std::string>{"code 51200 player50"});

    events.clear();
    // No entity has this role id, so neither a notice nor a request may follow.
    Hugs()->OnSendHoldRequest(12345);  // nobody in view
    EXPECT_TRUE(events.Notices().empty());
    ASSERT_TRUE(testing::SettleSends(server));
    // The single request is the earlier one to OtherId. Settling first makes sure that a second
    // one would have been counted.
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_HOLD_REQUEST).size(), 1u);
}

// Plays carry notices on two entities. State 1 is carrying, 2 is being carried and 0 is neither; a
// notice with 1 sets both partners, one with 2 sets just the target, and one with 0 sets them
// down.
TEST_F(CarryTest, ACarryNoticeChangesTheEntityItConcerns) {
    Install(30.0f);
    // A row gives OtherId's starting state, the notice's three arguments, and the states expected
    // of OtherId and ThirdId. Id 999 belongs to no entity and stands for a player out of view.
    struct Case {
        int before;           // the holder's state first
        int state, holder, target;
        int holderAfter, targetAfter;
    } const cases[] = {
        {0, 1, OtherId, ThirdId, 1, 2},  // the carried partner follows
        {0, 1, 999, ThirdId, 0, 0},         // holder out of view: nothing
        {0, 2, OtherId, ThirdId, 0, 2},
        {0, 2, OtherId, 999, 0, 0},         // target out of view: nothing
        {1, 0, OtherId, ThirdId, 0, 0},
        {2, 0, OtherId, 999, 0, 0},         // a carried holder without its partner sets itself down
        {0, 0, 999, ThirdId, 0, 0},
        {3, 0, OtherId, ThirdId, 3, 0},     // another state of the holder: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before << " " << c.state << " " << c.holder << " " << c.target);
        // Clears what the row before left behind, so that the rows don't depend on their order.
        for (int id : {OtherId, ThirdId}) Character(id)->ChangeHugState(nullptr, 0);
        // ThirdId starts as carried in the one row that sets down with the holder out of view, {0,
        // 0, 999, ThirdId}. Otherwise its final 0 would prove nothing.
        Character(ThirdId)->ChangeHugState(nullptr, c.state == 0 && c.holder == 999 ? 2 : 0);
        if (c.before != 0) Character(OtherId)->ChangeHugState(nullptr, c.before);
        // Set the states under test directly where ChangeHugState would move the partner too.
        Hugs()->OnEntityHugNotify(c.state, c.holder, c.target);
        EXPECT_EQ(Character(OtherId)->get_HugState(), c.holderAfter);
        EXPECT_EQ(Character(ThirdId)->get_HugState(), c.targetAfter);
    }
}

// CheckUserHugState returns true for states 1 and 2 alone. Its argument decides whether the
// refusal is also shown as a notice.
TEST_F(CarryTest, TheOwnCarryStateRefusesOtherActionsAndSaysWhyUnlessQuiet) {
    Install(30.0f);
    struct Case {
        int state;
        bool inCarry;
        const char* notice;
    } const cases[] = {{0, false, nullptr}, {1, true, "code 51204"}, {2, true, "code 51205"},
                       {3, false, nullptr}, {4, false, nullptr},     {5, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        user->ChangeHugState(nullptr, c.state);
        // The state change just above may leave records of its own, and the checks below count
        // notices from an empty list.
        events.clear();
        EXPECT_EQ(HugManager::CheckUserHugState(true), c.inCarry);
        // Has to stand before the second call, which does raise a notice in states 1 and 2.
        EXPECT_TRUE(events.Notices().empty());
        EXPECT_EQ(HugManager::CheckUserHugState(false), c.inCarry);
        EXPECT_EQ(events.Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        user->ChangeHugState(nullptr, 0);
    }
}

// Follows the HUD block through being carried, set down and carrying in the hidden scene type,
// then presses its two buttons.
TEST_F(CarryTest, TheHudBlockFollowsTheOwnCarryStateExceptInSceneTypeSeven) {
    Install(30.0f);
    testing::HudDataSet().Write();
    testing::HudBuilder hud;
    engine::GameObject* block = hud.root()->transform()->Find("Hug")->gameObject();
    testing::BuildHugBlock(block);
    hud.Activate();
    frames.Step();
    // Looks the object up on each call, so the value is the one at the time of the check.
    const auto state = [&] { return ObjectCommon::GetChild(block, H::StatePath)->activeSelf(); };
    const auto label = [&] { return ObjectCommon::GetChildUILabel(block, H::StateLabelPath)->text(); };

    // OtherId holds the player here, so the player gets state 2 and the label names the holder.
    Hugs()->OnEntityHugNotify(1, OtherId, UserId);
    EXPECT_EQ(user->get_HugState(), 2);
    EXPECT_TRUE(state());
    EXPECT_EQ(label(), "hug_state_be_held player50");
    Hugs()->OnEntityHugNotify(0, OtherId, UserId);
    EXPECT_FALSE(state()) << "set down";

    // Set before the notice. The player's state still becomes 1, and just the display stays
    // hidden.
    Singleton<ZtSceneManager>::GetInstance()->set_scene_type(H::HiddenSceneType);
    Hugs()->OnEntityHugNotify(1, UserId, OtherId);
    EXPECT_EQ(user->get_HugState(), 1);
    EXPECT_FALSE(state());

    // The set-down button sends 8966; the invitation button expires 30 s after it was shown.
    ZtUIEventListener::Get(ObjectCommon::GetChild(block, H::CancelPath))->Click();
    EXPECT_EQ(testing::PumpUntil(frames, [&] { return !server.ReceivedWithId(pb::ID_C2S_HOLD_DOWN_REQUEST).empty(); }),
              true);
    // Shows the invitation button through its event alone, without a message from the server.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(8500, true, 0.0f, true);
    engine::GameObject* invite = ObjectCommon::GetChild(block, H::InvitePath);
    EXPECT_TRUE(invite->activeSelf());
    // Filled in by hand because no invitation arrived in this test, and the expiry notice needs a
    // name.
    Hugs()->inviterName = "Ann";
    // Half a second past the 30 s lifetime, in 122 frames of a quarter second. Clicking now raises
    // the expiry notice and hides the button.
    Wait(30.5f);
    events.clear();
    ZtUIEventListener::Get(invite)->Click();
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !events.Notices().empty(); }));
    EXPECT_EQ(events.Notices(), std::vector<std::string>{"code 51206 Ann"});
    EXPECT_FALSE(invite->activeSelf());
}

// Neither side of a carry may ride: a rider is refused before anything is sent.
class CarryRidersTest : public mounttest::MountTest {};

// Tries the same invitation three times: while the invited player rides, while the own player
// rides, and when neither does. Only the last may reach the server.
TEST_F(CarryRidersTest, NoInvitationGoesOutWhileEitherSideRides) {
    pb::PBEntity other = testing::EntityRecord(2, 1);
    other.mutable_player_main_data()->set_role_id(600);
    Singleton<EntityManager>::GetInstance()->AddEntity(2, 1, other);
    frames.Step();
    // Returns all requests received so far, not just the newest, so the single entry at the end
    // also confirms that the first two attempts sent nothing.
    const auto invite = [&] {
        Singleton<HugManager>::GetInstance()->OnSendHoldRequest(600);
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        return server.ReceivedAs<pb::PBMsgC2SHoldRequest>(pb::ID_C2S_HOLD_REQUEST);
    };
    MountUpdate(2, 101);
    frames.Step();
    ASSERT_TRUE(Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(2)->get_Mount()->get_riding());
    EXPECT_TRUE(invite().empty()) << "the invited player rides";
    MountUpdate(2, 0);
    MountUpdate(1, 101);
    // Getting off can take several frames. The limit of 300 keeps a rider who never gets off from
    // hanging the test, and the assertion below then reports it.
    for (int i = 0; i < 300 && Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(2)->get_Mount()->get_riding(); ++i) frames.Step();
    ASSERT_FALSE(Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(2)->get_Mount()->get_riding());
    // With the other player on foot and the own one mounted, a refusal can come only from the own
    // side.
    ASSERT_TRUE(user->get_Mount()->get_riding());
    EXPECT_TRUE(invite().empty()) << "the player rides";
    MountUpdate(1, 0);
    for (int i = 0; i < 300 && user->get_Mount()->get_riding(); ++i) frames.Step();
    ASSERT_FALSE(user->get_Mount()->get_riding());
    const auto sent = invite();
    ASSERT_EQ(sent.size(), 1u);
    // The target is entity id 2, although the invitation was asked for by role id 600.
    EXPECT_EQ(sent[0].target_id(), 2);
}

}  // namespace
}  // namespace zt
