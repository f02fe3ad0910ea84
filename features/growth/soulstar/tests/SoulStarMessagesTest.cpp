/*
 * Sends real frames through a loopback connection and checks both directions: server messages
 * reaching the manager, and button clicks turning into requests. Handlers are registered before
 * the connection is made, and the network manager is destroyed after each test. Since handling
 * takes an unknown number of frames, incoming messages are followed by a marker frame whose effect
 * can be waited for. Outgoing requests are read back from the server after the last one has
 * arrived.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/growth/soulstar/tests/SoulStarTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "protocol/ids/fight_growth.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"

// The soul-star messages over the loopback server: the answers reach the
// manager only with a passing return code, and the buttons' requests go out
// only when the cost is held.
namespace zt {
namespace {

using namespace soulstartest;
using testing::SoulStarSpec;

// Holds both ends of the connection for one test, with the stepper that moves them forward and a
// counter for the marker powers.
class SoulStarMessagesTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        Install();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }

    // Sends a frame, then a train answer for star sign 13 with a marker
    // power, which only takes the power: once it shows, the frame before it
    // was handled.
    void DeliverThenMark(int id, const std::string& body) {
        ASSERT_TRUE(server.Send(id, body));
        // Each marker is a new number above 100000, far from the powers the tests send, so a total
        // left by an earlier frame cannot end the wait too soon.
        const int marker = ++marker_ + 100000;
        // Star sign 13 is never held, so this answer raises no event and does not disturb the
        // lists the tests compare. The frames are handled in the order sent, which is why its
        // power proves the earlier one is done.
        ASSERT_TRUE(server.Send(pb::ID_S2C_SOUL_STAR_TRAIN_RESPONSE, testing::SoulStarTrainBody(0, 13, {}, marker)));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Stars()->totalPower == marker; }));
    }
    void Start(const std::vector<SoulStarSpec>& stars) {
        DeliverThenMark(pb::ID_S2C_SOUL_STAR_INIT_NOTIFY, testing::SoulStarInitBody(stars, 1));
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    int marker_ = 0;
};

// Code 0 lets an answer through and -7 stops it. A refused answer raises its notice alone, without
// the two star events, and star 1 keeps level 1 and experience 0. The total power is not compared,
// as the marker has already overwritten it.
TEST_F(SoulStarMessagesTest, AnswersApplyOnlyWithAPassingReturnCode) {
    struct Case {
        const char* what;
        int id;
        std::string body;
        std::vector<std::string> raised;
        int level, exp;  // of star 1 afterwards
    };
    const SoulStarSpec trained{.id = 1, .level = 1, .index = 0, .exp = 4};
    const SoulStarSpec upgraded{.id = 1, .level = 2};
    const Case cases[] = {
        {"train passes", pb::ID_S2C_SOUL_STAR_TRAIN_RESPONSE, testing::SoulStarTrainBody(0, 1, trained, 70),
         {"107:gain 4", "8609:1", "8611:1"}, 1, 4},
        {"train refused", pb::ID_S2C_SOUL_STAR_TRAIN_RESPONSE, testing::SoulStarTrainBody(-7, 1, trained, 70),
         {"107:refused"}, 1, 0},
        {"upgrade passes", pb::ID_S2C_SOUL_STAR_UPGRADE_RESPONSE, testing::SoulStarUpgradeBody(0, 1, upgraded, 80),
         {"107:level 2", "8609:1", "8611:1"}, 2, 0},
        {"upgrade refused", pb::ID_S2C_SOUL_STAR_UPGRADE_RESPONSE, testing::SoulStarUpgradeBody(-7, 1, upgraded, 80),
         {"107:refused"}, 1, 0},
    };
    Raised raised({Notice, SoulStarManager::ChangedEvent, SoulStarManager::RedPointEvent});
    for (const Case& c : cases) {
        // Every case begins again with star 1 at experience 0, so the passing train answer with 4
        // is a gain of 4. What the notify raised is dropped before the answer is sent.
        Start({{.id = 1, .level = 1}});
        raised.Take();
        DeliverThenMark(c.id, c.body);
        EXPECT_EQ(raised.Take(), c.raised) << c.what;
        EXPECT_EQ(Stars()->GetSoulStarInfo(1)->level, c.level) << c.what;
        EXPECT_EQ(Stars()->GetSoulStarInfo(1)->curExp, c.exp) << c.what;
    }
}

// A notify whose list is absent must not be taken for an empty list, which would clear all stars.
// Star 4 keeps its power of 9.
TEST_F(SoulStarMessagesTest, InitNotifyWithoutItsListIsIgnored) {
    Start({{.id = 4, .level = 2, .power = 9}});
    DeliverThenMark(pb::ID_S2C_SOUL_STAR_INIT_NOTIFY, pb::PBMsgS2CSoulStarInitNotify().SerializeAsString());
    ASSERT_NE(Stars()->GetSoulStarInfo(4), nullptr);
    EXPECT_EQ(Stars()->GetSoulStarInfo(4)->power, 9);
}

// The first three clicks must send nothing, each for another reason, and so must the upgrade with
// 5 held. The upgrade at 50 goes out although star 1 has no experience, so the click weighs the
// cost and not the stage.
TEST_F(SoulStarMessagesTest, ButtonsSendTheirRequestOnlyWhenTheCostIsHeld) {
    // Star 1 training at point 0 (5 a training); star 5 unknown.
    Start({{.id = 1, .level = 1}, {.id = 2, .level = 1, .index = 1, .exp = 0}});
    SoulStarManager::OnClickSoulStarUp(1, true);  // nothing held
    SoulStarManager::OnClickSoulStarUp(5, true);  // no such star
    SoulStarManager::OnClickSoulStarUp(2, true);  // no point configured
    SetCurrencies({{1, 5}});
    SoulStarManager::OnClickSoulStarUp(1, true);
    SoulStarManager::OnClickSoulStarUp(1, false);  // level 2 costs 50
    SetCurrencies({{1, 50}});
    SoulStarManager::OnClickSoulStarUp(1, false);
    // The upgrade is the last request sent. Once it has arrived, earlier requests have too, so a
    // count of one training shows that the refused clicks sent nothing.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] {
        return server.ReceivedWithId(pb::ID_C2S_SOUL_STAR_UPGRADE_REQUEST).size() >= 1;
    }));
    const auto trains = server.ReceivedAs<pb::PBMsgC2SSoulStarTrainRequest>(pb::ID_C2S_SOUL_STAR_TRAIN_REQUEST);
    const auto upgrades = server.ReceivedAs<pb::PBMsgC2SSoulStarUpgradeRequest>(pb::ID_C2S_SOUL_STAR_UPGRADE_REQUEST);
    ASSERT_EQ(trains.size(), 1u);
    EXPECT_EQ(trains[0].star_sign_id(), 1);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0].star_sign_id(), 1);
}

}  // namespace
}  // namespace zt
