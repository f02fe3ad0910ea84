/*
 * Plays server answers through a real message round trip and checks what the client makes of them.
 * SetUp leaves a connected client that holds B at level 2 and D at level 1, with D as the fight
 * treasure and resonance level 3. A test then sends a serialized body from the fake server, steps
 * frames until the controller shows the effect, and compares controller state, shown panels and
 * the event log. Messages are handled while frames are stepped, so nothing may be checked before a
 * pump has finished. Taking the log empties it, which lets one test check several answers in turn.
 */
#include <gtest/gtest.h>

#include <functional>

#include "features/growth/treasure/TreasureMsgHandler.h"
#include "features/growth/treasure/tests/TreasureTestSupport.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "protocol/ids/fight_growth.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"

// The treasure messages over the loopback server: each answer's effect on
// the controller, the events in order and the panels it closes.
namespace zt {
namespace {

using namespace treasuretest;

constexpr int Changed = TreasureMsgHandler::TreasureChangedEvent, State = TreasureMsgHandler::TreasureStateEvent;

class TreasureMessagesTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        Tables().Install();
        AddPlayerWithSkills();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        // Tables, player, handlers and message codes are in place before the connection opens, so
        // the first frame to arrive already finds what it needs.
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        // The treasure count serves as the arrival signal: it reaches 2 once the notify with B and
        // D has been applied.
        Deliver(pb::ID_S2C_TREASURE_ENTER_GAME_NOTIFY, EnterGame({{B, 2}, {D, 1}}, 3, D).SerializeAsString(),
                [] { return Treasures()->get_curTreasureNum() == 2; });
    }
    void TearDown() override { testing::DestroyNetManager(); }

    // The condition must still be false when the frame is sent, because one that already holds
    // says nothing about whether the frame was handled. A failed ASSERT here leaves this helper
    // but not the calling test, which runs on with its own checks.
    void Deliver(int id, const std::string& body, const std::function<bool()>& done) {
        ASSERT_TRUE(server.Send(id, body));
        ASSERT_TRUE(testing::PumpUntil(frames, done)) << id;
    }
    // Delivers a frame, then a resonance notify with a new level as a
    // marker, and pumps until that level arrived: the frame before it was
    // handled. The marker adds one 6955 at the end.
    void DeliverThenMark(int id, const std::string& body) {
        pb::PBMsgS2CTreasureResonanceNotify marker;
        // Counting up gives the markers levels 101, 102 and so on. They never equal the 3 from
        // SetUp or an earlier marker, so reaching the new level proves that this marker arrived.
        // The method relies on the two frames being handled in the order they were sent.
        marker.set_level(++markerLevel_);
        ASSERT_TRUE(server.Send(id, body));
        ASSERT_TRUE(server.Send(pb::ID_S2C_TREASURE_RESONANCE_NOTIFY, marker.SerializeAsString()));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Treasures()->get_resonanceLevel() == markerLevel_; }));
    }
    static std::string Upgrade(int ret, int id, int level) {
        pb::PBMsgS2CTreasureUpgradeResponse resp;
        resp.set_ret(ret);
        resp.set_id(id);
        resp.set_level(level);
        return resp.SerializeAsString();
    }
    static std::string Fight(int ret, int id) {
        pb::PBMsgS2CTreasureFightResponse resp;
        resp.set_ret(ret);
        resp.set_id(id);
        return resp.SerializeAsString();
    }
    static ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
    // Every `id` the client sent, once `count` came and the exchange then
    // settled: a count read at the first `count` would pass a duplicate.
    template <class T>
    std::vector<T> Requests(int id, std::size_t count) {
        // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value.
        // After a timeout the method still returns what came, so callers assert the size before
        // they index.
        EXPECT_TRUE(testing::PumpUntil(frames, [&] { return server.ReceivedWithId(id).size() >= count; })) << id;
        EXPECT_TRUE(testing::SettleExchange(server, frames)) << "the marker behind the requests never came back";
        return server.ReceivedAs<T>(id);
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    // The recorder registers while the fixture is constructed, before SetUp runs, so events raised
    // by the enter-game notify would be in the log too.
    Raised events{{TreasureController::FightTreasureChangedEvent, Changed, State}};

private:
    int markerLevel_ = 100;
};

// SetUp has already delivered the notify; the expected 3 and D are the arguments it passed there.
// The empty log shows that loading the state at login announces nothing.
TEST_F(TreasureMessagesTest, EnterGameSetsTheWholeStateAndRaisesNothing) {
    EXPECT_EQ(Treasures()->get_resonanceLevel(), 3);
    EXPECT_EQ(Treasures()->get_equipId(), D);
    EXPECT_EQ(SlotOf(D), SkillDataManager::TreasureSlot);
    EXPECT_TRUE(events.log.empty());
}

// A and C are not held in this state, yet their requests still go out: the send functions pass the
// id on without an ownership check. The equip call is the one that produces the fight request.
TEST_F(TreasureMessagesTest, RequestsCarryTheTreasureId) {
    TreasureMsgHandler::SendTreasureUnlockRequest(A);
    TreasureMsgHandler::SendTreasureUpgradeRequest(B);
    TreasureMsgHandler::SendTreasureEquipRequest(C);
    const auto unlock = Requests<pb::PBMsgC2STreasureUnlockRequest>(pb::ID_C2S_TREASURE_UNLOCK_REQUEST, 1);
    const auto upgrade = Requests<pb::PBMsgC2STreasureUpgradeRequest>(pb::ID_C2S_TREASURE_UPGRADE_REQUEST, 1);
    const auto fight = Requests<pb::PBMsgC2STreasureFightRequest>(pb::ID_C2S_TREASURE_FIGHT_REQUEST, 1);
    ASSERT_EQ(unlock.size(), 1u);
    ASSERT_EQ(upgrade.size(), 1u);
    ASSERT_EQ(fight.size(), 1u);
    EXPECT_EQ(unlock[0].id(), A);
    EXPECT_EQ(upgrade[0].id(), B);
    EXPECT_EQ(fight[0].id(), C);
}

TEST_F(TreasureMessagesTest, AnswersApplyOnlyWhenAcceptedAndRaiseTheirEventsInOrder) {
    // Both panels are opened up front so that each accepted answer can be seen to close its own:
    // the upgrade closes the first, the unlock the second.
    Ui()->ShowPanel(TreasureMsgHandler::JinjiePanelName, true);
    Ui()->ShowPanel(DialogBoxManager::ConsumeConfirmPanelName, true);

    // A non-zero ret is a refusal. The level 3 in the body is ignored and B stays at 2.
    DeliverThenMark(pb::ID_S2C_TREASURE_UPGRADE_RESPONSE, Upgrade(-7, B, 3));
    EXPECT_EQ(events.Take(), std::vector<std::string>{"6955"}) << "only the marker";
    EXPECT_EQ(Treasures()->GetTreasure(B)->level, 2);
    EXPECT_TRUE(Ui()->IsPanelShown(TreasureMsgHandler::JinjiePanelName)) << "a refusal leaves the advance panel";

    // The 2 in "6954:2" is B's id, not a level. The first 6955 belongs to the upgrade and the
    // second to the marker. The skill level has to follow the treasure level.
    DeliverThenMark(pb::ID_S2C_TREASURE_UPGRADE_RESPONSE, Upgrade(0, B, 3));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"6954:2", "6955", "6955"}));
    EXPECT_EQ(Treasures()->GetTreasure(B)->level, 3);
    EXPECT_EQ(SkillLevelOf(B), 3);
    EXPECT_FALSE(Ui()->IsPanelShown(TreasureMsgHandler::JinjiePanelName));

    // B takes the slot from D. The log shows 6952 for the change of fight treasure ahead of the
    // two events that an upgrade raises as well.
    DeliverThenMark(pb::ID_S2C_TREASURE_FIGHT_RESPONSE, Fight(0, B));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"6952", "6954:2", "6955", "6955"}));
    EXPECT_EQ(SlotOf(B), SkillDataManager::TreasureSlot);
    EXPECT_EQ(SlotOf(D), -1);

    // The response carries just the id, and the new treasure starts at level 1.
    pb::PBMsgS2CTreasureUnlockResponse unlock;
    unlock.set_id(A);
    DeliverThenMark(pb::ID_S2C_TREASURE_UNLOCK_RESPONSE, unlock.SerializeAsString());
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"6954:1", "6955", "6955"}));
    ASSERT_NE(Treasures()->GetTreasure(A), nullptr);
    EXPECT_EQ(Treasures()->GetTreasure(A)->level, 1);
    EXPECT_FALSE(Ui()->IsPanelShown(DialogBoxManager::ConsumeConfirmPanelName)) << "the unlock closes the dialog";

    pb::PBMsgS2CTreasureResonanceNotify resonance;
    resonance.set_level(5);
    // No marker is needed, as this notify is visible by itself: four markers have left the level
    // at 104, and it drops to 5.
    Deliver(pb::ID_S2C_TREASURE_RESONANCE_NOTIFY, resonance.SerializeAsString(),
            [] { return Treasures()->get_resonanceLevel() == 5; });
    EXPECT_EQ(events.Take(), std::vector<std::string>{"6955"}) << "a notify raises no 6954";
}

// C is in the tables but not held. An accepted upgrade must not create it, while the event and the
// closing of the panel still happen.
TEST_F(TreasureMessagesTest, AcceptedAnswersForATreasureNotHeldStillRaiseAndClose) {
    Ui()->ShowPanel(TreasureMsgHandler::JinjiePanelName, true);
    DeliverThenMark(pb::ID_S2C_TREASURE_UPGRADE_RESPONSE, Upgrade(0, C, 2));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"6954:3", "6955", "6955"}));
    EXPECT_EQ(Treasures()->GetTreasure(C), nullptr);
    EXPECT_FALSE(Ui()->IsPanelShown(TreasureMsgHandler::JinjiePanelName)) << "the server accepted it";

    DeliverThenMark(pb::ID_S2C_TREASURE_FIGHT_RESPONSE, Fight(0, C));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"6952", "6954:3", "6955", "6955"}));
    EXPECT_EQ(Treasures()->get_equipId(), C);
    EXPECT_EQ(SlotOf(D), -1) << "the old fight skill left the slot";
    // SlotOf gives -1 for a skill entry without a slot and -99 for a missing entry, so C's entry
    // exists and is merely not placed.
    EXPECT_EQ(SlotOf(C), -1) << "no skill for a treasure not held";
}

}  // namespace
}  // namespace zt
