#include <gtest/gtest.h>

#include <memory>

#include "core/FPSCounter.h"
#include "core/GameSession.h"
#include "core/services/GameState.h"
#include "net/MessageDataFactory.h"
#include "net/MsgPingMgr.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/NetLogCapture.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/Time.h"
#include "platform/timer/vp_Timer.h"
#include "protocol/ids/core.pb.h"
#include "protocol/messages/core.pb.h"
#include "shell/GameStateManager.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"

namespace zt {
namespace {

using pb::PBMsgC2SPingRequest;
using pb::PBMsgS2CPingResponse;
using testing::FakeGameServer;

struct PlainState : GameState {
    explicit PlainState(int id) { StateID = id; }
    void EnterState(GameState*) override {}
    void LeaveState(GameState*) override {}
    void OnUpdate() override {}
};

class MsgPingMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        NetHandlerRegister::RegisterAllHandler();
        ping = Singleton<MsgPingMgr>::GetInstance();
    }
    void TearDown() override { engine::Object::DestroyImmediate(net->gameObject()); }

    void EnterState(int id) {
        auto* states = SingleBase<GameStateManager>::GetInstance();
        states->RegisterState(std::make_unique<PlainState>(id));
        ASSERT_TRUE(states->SetActiveState(id));
    }
    // Game time moves in frames of 0.1 s (below the engine's longest frame).
    void RunGameTime(float seconds) { frames.Run(seconds, 0.1f); }

    void Answer(int key) {
        auto record = std::make_shared<PBMsgS2CPingResponse>();
        record->set_key(key);
        MessageDataFactory::DispatcherMessageData(pb::ID_CORE_PING_RESPONSE, record);
    }

    bool Connect() {
        bool connected = false;
        net->Connect(server.host(), server.port(), ConnectCallback([&](bool ok) { connected = ok; }));
        if (!testing::PumpUntil(frames, [&] { return connected; })) return false;
        net->RegisterDisconnectDelegate(DisconnectCallback([this] { ++disconnects; }));
        return server.WaitUntil([&] { return server.OpenCount() == 1; });
    }

    // The game's pings the server has, a settle's markers left out.
    std::size_t GamePings() const {
        return server.ReceivedWithId(pb::ID_CORE_PING_REQUEST).size() - testing::MarkersAt({&server});
    }
    // SettleSends on the link of a session that has ended: the game sends
    // nothing more on it (NetManager drops its records), so the marker goes
    // through the client itself, behind whatever did go out.
    bool SettleTheEndedSessionsLink() {
        return testing::SettleSends({&server}, [this] {
            auto marker = std::make_shared<PBMsgC2SPingRequest>();
            marker->set_key(FakeGameServer::MarkerPingKey);
            net->client()->Send(pb::ID_CORE_PING_REQUEST, marker);
        });
    }

    testing::NetLogCapture log;
    testing::FrameStepper frames;
    FakeGameServer server;
    NetManager* net = nullptr;
    MsgPingMgr* ping = nullptr;
    int disconnects = 0;
};

TEST_F(MsgPingMgrTest, TheFirstPingLeavesAtOnceWithTheGameTimeInMillisecondsAsKey) {
    ASSERT_TRUE(Connect());
    RunGameTime(3.0f);
    const int expectedKey = static_cast<int>(engine::Time::time() * 1000.0f);
    ping->StartMsgPing();
    EXPECT_TRUE(ping->pinging());
    frames.Step(0.0f);
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedCount() >= 1; }));
    ASSERT_TRUE(testing::SettleSends(server));
    ASSERT_EQ(GamePings(), 1u);
    ASSERT_EQ(server.ReceivedCount(), 2u) << "only the ping and the settle's marker";
    const auto sent = server.ReceivedWithId(pb::ID_CORE_PING_REQUEST);
    PBMsgC2SPingRequest request;
    ASSERT_TRUE(request.ParseFromString(sent[0].body));
    EXPECT_EQ(request.key(), expectedKey);
    EXPECT_FLOAT_EQ(ping->lastSendTime(), engine::Time::time());
}

TEST_F(MsgPingMgrTest, TheAnswerGivesTheRoundTripShownByTheFrameCounter) {
    ping->StartMsgPing();
    EXPECT_EQ(ping->CostTime(), 0.0f);
    frames.Run(12.25f, 0.25f);
    ASSERT_EQ(engine::Time::time(), 12.25f);
    Answer(12000);
    EXPECT_EQ(ping->CostTime(), 250.0f);
    ASSERT_TRUE(FPSCounter::getDelay);
    EXPECT_EQ(FPSCounter::getDelay(), 250.0f);
    // An empty answer still counts as an answer but leaves the cost.
    frames.Step(0.25f);
    MessageDataFactory::DispatcherMessageData(pb::ID_CORE_PING_RESPONSE, nullptr);
    EXPECT_EQ(ping->CostTime(), 250.0f);
    EXPECT_EQ(ping->lastReplyTime(), 12.5f);
}

TEST_F(MsgPingMgrTest, ASilentServerInThePlayStateIsGivenUpAtTheFourthLateTick) {
    struct Case {
        int state;
        bool givesUp;
    };
    for (const Case& c : {Case{MsgPingMgr::PlayStateId, true}, Case{2, false}}) {
        SCOPED_TRACE(c.state);
        disconnects = 0;
        server.SetSilent(false);
        EnterState(c.state);
        ASSERT_TRUE(Connect());
        const std::size_t before = server.ReceivedCount();
        RunGameTime(1.0f);
        ping->StartMsgPing();
        // The first ping is answered, then the server falls silent.
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return ping->lastReplyTime() > 0.0f; }, testing::LoopbackWait, 0.0f));
        server.SetSilent(true);

        // Each tick's request reaches the server before the next tick: the
        // ticks at +5 (answered in time), +10, +15 and +20 (late).
        RunGameTime(0.05f);
        for (std::size_t tick = 1; tick <= 4; ++tick) {
            RunGameTime(5.0f);
            ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedCount() - before == tick + 1; }));
        }
        EXPECT_EQ(ping->lateCount(), c.givesUp ? 3 : 0);
        RunGameTime(5.0f);  // the tick at +25
        if (c.givesUp) {
            ASSERT_TRUE(testing::PumpUntil(frames, [&] { return disconnects > 0; }));
            EXPECT_FALSE(ping->pinging());
            RunGameTime(10.0f);
            EXPECT_EQ(disconnects, 1);
            // The server drops the session at the client's end of the stream, behind all it sent.
            ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 0; }));
            EXPECT_EQ(server.ReceivedCount() - before, 5u) << "no request at the tick that gives up";
            EXPECT_GE(log.Errors().size(), 2u);
        } else {
            ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedCount() - before >= 6; }));
            ASSERT_TRUE(testing::SettleSends(server));
            EXPECT_EQ(server.ReceivedCount() - before - testing::MarkersAt({&server}), 6u);
            EXPECT_TRUE(ping->pinging());
            EXPECT_EQ(disconnects, 0);
        }
        ping->StopMsgPing();
    }
}

// The marker a test settles its sends behind goes unanswered: the watchdog
// never takes it for an answer (its key is no game time).
TEST_F(MsgPingMgrTest, ASettlesMarkerIsNoAnswer) {
    ASSERT_TRUE(Connect());
    RunGameTime(1.0f);
    ASSERT_TRUE(testing::SettleSends(server));
    // An answer to the marker would come before this exchange's own.
    ASSERT_TRUE(testing::SettleExchange(server, frames, 0.0f));
    EXPECT_EQ(ping->lastReplyTime(), -1.0f);
    EXPECT_EQ(ping->CostTime(), 0.0f);
}

TEST_F(MsgPingMgrTest, AnAnswerBetweenLateTicksResetsTheCount) {
    EnterState(MsgPingMgr::PlayStateId);
    RunGameTime(1.0f);
    ping->StartMsgPing();
    frames.Step(0.0f);  // first tick: t = 1
    RunGameTime(0.5f);
    Answer(1000);
    RunGameTime(10.0f);  // ticks at 6 (in time) and 11 (late)
    EXPECT_EQ(ping->lateCount(), 1);
    RunGameTime(5.0f);  // 16: late
    EXPECT_EQ(ping->lateCount(), 2);
    RunGameTime(1.0f);
    Answer(16000);
    EXPECT_EQ(ping->lateCount(), 0);
    RunGameTime(5.0f);  // 21: the latest ping was answered
    EXPECT_EQ(ping->lateCount(), 0);
    RunGameTime(5.0f);  // 26: late again, from one
    EXPECT_EQ(ping->lateCount(), 1);
}

// The way back to login ends the session while the login level may still
// load: a silent server neither gets the old session's pings nor sees the
// link given up.
TEST_F(MsgPingMgrTest, TheWayBackToLoginEndsThePingsAtTheirNextTick) {
    EnterState(MsgPingMgr::PlayStateId);
    ASSERT_TRUE(Connect());
    ping->StartMsgPing();
    frames.Step(0.0f);
    ASSERT_TRUE(server.WaitUntil([&] { return GamePings() == 1; }));
    server.SetSilent(true);

    GameSession::End();
    RunGameTime(12.0f);  // past two ticks
    EXPECT_FALSE(ping->pinging());
    EXPECT_EQ(vp_Timer::ActiveCount(), 0);
    RunGameTime(20.0f);  // where four late ticks would have given the link up
    EXPECT_EQ(disconnects, 0);
    ASSERT_TRUE(SettleTheEndedSessionsLink());
    EXPECT_EQ(GamePings(), 1u);

    // The next session's pings are its own, on its own connection.
    server.SetSilent(false);
    ASSERT_TRUE(Connect());
    ping->StartMsgPing();
    frames.Step(0.0f);
    EXPECT_TRUE(server.WaitUntil([&] { return GamePings() == 2; }));
    EXPECT_TRUE(ping->pinging());
    ping->StopMsgPing();
}

TEST_F(MsgPingMgrTest, StoppingTwiceCancelsTheTimerOnce) {
    ping->StartMsgPing();
    EXPECT_EQ(vp_Timer::ActiveCount(), 1);
    ping->StopMsgPing();
    ping->StopMsgPing();
    EXPECT_FALSE(ping->pinging());
    EXPECT_EQ(vp_Timer::ActiveCount(), 0);
    EXPECT_EQ(ping->lastSendTime(), -1.0f);
    EXPECT_EQ(ping->lateCount(), 0);
}

}  // namespace
}  // namespace zt
