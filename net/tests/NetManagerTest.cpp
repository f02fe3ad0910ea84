/*
 * Runs a NetManager against a fake game server over loopback and checks what reaches the game:
 * answers, connect results and disconnect callbacks. The fixture's callbacks append to shared
 * vectors and counters, which a test reads after stepping frames, since delivery happens in a
 * frame while sockets and decoding work on other threads. A test therefore first waits for a
 * condition, then often steps a few more frames so that a late or repeated callback would show.
 * The later tests cover connections that are replaced, broken or left behind by an ended session.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/GameSession.h"
#include "net/MessageProcessHelper.h"
#include "net/MessageProtocal.h"
#include "net/NetManager.h"
#include "net/SimpleClient.h"
#include "net/TcpClient.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/NetLogCapture.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StackNaming.h"
#include "protocol/ids/core.pb.h"
#include "protocol/messages/core.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"

namespace zt {
namespace {

using pb::PBMsgC2SPingRequest;
using pb::PBMsgS2CPingResponse;
using testing::FakeGameServer;
using testing::SendPing;

// Gives the message body alone; the fake server puts the frame header before it. The key comes
// back through the registered callback into answers, so a test can tell which frames were
// delivered and in what order.
std::string PingBody(int key) {
    PBMsgS2CPingResponse record;
    record.set_key(key);
    return record.SerializeAsString();
}

class NetManagerTest : public ::testing::Test {
protected:
    // The ping callback is registered before any connection exists, so a test may connect and
    // receive at once. A test that registers the same identifier again replaces this callback.
    void SetUp() override {
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        mainThread = std::this_thread::get_id();
        net->Register<PBMsgS2CPingResponse>(
            pb::ID_CORE_PING_RESPONSE,
            MsgPBCallbackDelegate<PBMsgS2CPingResponse>([this](int, const std::shared_ptr<PBMsgS2CPingResponse>& record) {
                // Latches: one call on another thread turns it false, and no later call on the
                // main thread can turn it true again.
                onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
                // A body that failed to decode arrives as a null record and is noted as -1, which
                // none of the keys sent here uses.
                answers.push_back(record ? record->key() : -1);
            }));
    }

    // Gone while the log capture still listens: its sockets log as they close.
    void TearDown() override { engine::Object::DestroyImmediate(net->gameObject()); }

    // The cast is unchecked: it holds as long as the manager's client is a SimpleClient.
    SimpleClient& client() { return *static_cast<SimpleClient*>(net->client()); }

    // Steps frames while it waits. Use this for anything a callback changes; testing::WaitFor runs
    // no frames, so it suits state that other threads change and leaves decoded messages
    // undelivered.
    bool Pump(const std::function<bool()>& done) { return testing::PumpUntil(frames, done); }

    // Connects and registers a disconnect callback that counts.
    bool ConnectAndWatch() {
        // Counted beforehand because a test may connect several times: with one old result, the
        // wait ends at the second and does not take the first for it.
        const std::size_t before = results.size();
        const int accepted = server.AcceptedCount();
        net->Connect(server.host(), server.port(), ConnectCallback([this](bool connected) { results.push_back(connected); }));
        if (!Pump([&] { return results.size() > before; }) || !results.back()) return false;
        // The kernel can complete the client's connect before the server has accepted it. Without
        // this wait a test could send to a link the server does not have yet, or see OpenCount()
        // at 0 and take it for a close.
        if (!server.WaitUntil([&] { return server.AcceptedCount() > accepted; })) return false;
        // Registered after the connect, because Connect drops the callback of the link before it.
        net->RegisterDisconnectDelegate(DisconnectCallback([this] { ++disconnects; }));
        return true;
    }

    // Polls, since the line may be written by another thread shortly after the effect the test has
    // already seen. False means it did not turn up within the wait.
    bool Logged(engine::LogType type, const std::string& part) const {
        return testing::WaitFor([&] {
            for (const auto& line : log.Of(type))
                if (line.text.find(part) != std::string::npos) return true;
            return false;
        });
    }


    // Declared first, so destroyed last: the server and the frame stepper below go while log lines
    // are still being captured.
    testing::NetLogCapture log;
    testing::FrameStepper frames;
    FakeGameServer server;
    NetManager* net = nullptr;
    std::thread::id mainThread;
    bool onMainThread = true;
    std::vector<bool> results;
    std::vector<int> answers;
    int disconnects = 0;
};

TEST_F(NetManagerTest, ARequestIsAnsweredThroughTheRegisteredCallbackOnTheMainThread) {
    // Queued from inside the connect callback: it leaves as soon as the processing thread runs.
    net->Connect(server.host(), server.port(), ConnectCallback([this](bool connected) {
                     results.push_back(connected);
                     for (int key : {11, 22, 33}) SendPing(key);
                 }));
    ASSERT_TRUE(Pump([&] { return answers.size() == 3; }));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(answers, (std::vector<int>{11, 22, 33}));
    EXPECT_TRUE(onMainThread);

    const auto sent = server.ReceivedWithId(pb::ID_CORE_PING_REQUEST);
    ASSERT_EQ(sent.size(), 3u);
    // Sequence numbers start at 0 and rise by one for each record: keys 11, 22 and 33 carry 0, 1
    // and 2.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sent[i].sequence, i);
        EXPECT_EQ(sent[i].flag, 0);
    }
    EXPECT_TRUE(client().IsActive());
    // SendCount() is a number of bytes here, not of records: it has to match all the server
    // received, headers included.
    EXPECT_EQ(net->SendCount(), static_cast<int>(server.ReceivedBytes()));
}

TEST_F(NetManagerTest, AScriptedRequestIsAnsweredUnderItsOwnIdentifier) {
    pb::PBMsgCodeNotify answer;
    // A negative value has to come through unchanged. The callback notes 0 for a null record, so a
    // failed decode cannot pass for this code.
    answer.set_code(-50002);
    server.AnswerRequest(pb::ID_CORE_LOGIN_INFO_REQUEST, pb::ID_CORE_MSG_CODE_NOTIFY, answer.SerializeAsString());
    std::vector<int> codes;
    net->Register<pb::PBMsgCodeNotify>(
        pb::ID_CORE_MSG_CODE_NOTIFY, MsgPBCallbackDelegate<pb::PBMsgCodeNotify>([&](int id, const std::shared_ptr<pb::PBMsgCodeNotify>& record) {
            EXPECT_EQ(id, pb::ID_CORE_MSG_CODE_NOTIFY);
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
            codes.push_back(record ? record->code() : 0);
        }));
    ASSERT_TRUE(ConnectAndWatch());
    // The body is an empty ping request, which does not matter: the scripted answer is chosen by
    // the identifier it is sent under.
    net->Send(pb::ID_CORE_LOGIN_INFO_REQUEST, PBMsgC2SPingRequest());
    ASSERT_TRUE(Pump([&] { return !codes.empty(); }));
    EXPECT_EQ(codes, std::vector<int>{-50002});
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(server.ReceivedWithId(pb::ID_CORE_LOGIN_INFO_REQUEST).size(), 1u);
}

TEST_F(NetManagerTest, FramesFromTheServerArriveWhateverTheirCutting) {
    ASSERT_TRUE(ConnectAndWatch());
    // The first piece ends after 3 bytes, inside the header, so the client has to keep a partial
    // header between reads. The next call sends two frames together, the opposite case of one read
    // that may hold several.
    ASSERT_TRUE(server.SendSplit(pb::ID_CORE_PING_RESPONSE, PingBody(1), {3, 9}));
    ASSERT_TRUE(server.SendMany({{pb::ID_CORE_PING_RESPONSE, PingBody(2)}, {pb::ID_CORE_PING_RESPONSE, PingBody(3)}}));
    ASSERT_TRUE(Pump([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(disconnects, 0);
}

TEST_F(NetManagerTest, ARefusedFrameDoesNotHoldUpTheOneBehindIt) {
    // Naming a stack from scratch reads the program's debug tables, seconds
    // for a large program: the decoder's error log must not wait for it.
    engine::detail::ResetSymbolizer();
    ASSERT_TRUE(ConnectAndWatch());
    // Taken once the connection is up, so that the comparison below covers just the handling of
    // the two frames.
    const auto named = engine::detail::FramesNamedOffTheMainThread();
    // Each 0xff byte has the varint continuation bit set, so the body ends in the middle of its
    // first tag and cannot be parsed. The header is valid, which lets the decoder find the next
    // frame.
    ASSERT_TRUE(server.SendMany({{pb::ID_CORE_PING_RESPONSE, std::string("\xff\xff\xff", 3)},
                                 {pb::ID_CORE_PING_RESPONSE, PingBody(7)}}));
    ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
    EXPECT_EQ(engine::detail::FramesNamedOffTheMainThread(), named);
    // The refused frame is handed on as an empty record.
    EXPECT_EQ(answers, (std::vector<int>{-1, 7}));
    EXPECT_TRUE(Logged(engine::LogType::Error, "Failed to decode message"));
}

TEST_F(NetManagerTest, LoudDisconnectCallsBackOnceAndQuietNever) {
    struct Case {
        int reason;
        bool quiet;
        int callbacks;
    };
    // The reason varies within each kind of close to show that quiet alone decides: reason 5 loud
    // gives one callback, reason 9 quiet gives none.
    for (const Case& c : {Case{0, false, 1}, Case{5, false, 1}, Case{0, true, 0}, Case{9, true, 0}}) {
        SCOPED_TRACE(::testing::Message() << "reason " << c.reason << (c.quiet ? " quiet" : " loud"));
        disconnects = 0;
        ASSERT_TRUE(ConnectAndWatch());
        net->DisConnect(c.reason, c.quiet);
        ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 0; }));
        frames.StepFrames(3);
        EXPECT_EQ(disconnects, c.callbacks);
        // Demands an inactive client after a loud close; after a quiet one it accepts either
        // state.
        EXPECT_FALSE(client().IsActive() && !c.quiet);
        EXPECT_EQ(static_cast<bool>(client().OnDisconnected()), !c.quiet) << "a quiet close forgets the callback";
        EXPECT_EQ(client().tcpClient().Status(), TcpClient::Idle);
    }
}

TEST_F(NetManagerTest, PeerCloseIsReportedOnceOnALaterFrame) {
    ASSERT_TRUE(ConnectAndWatch());
    server.CloseGracefully();
    ASSERT_TRUE(Pump([&] { return disconnects > 0; }));
    frames.StepFrames(3);
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(client().IsActive());
}

TEST_F(NetManagerTest, AFailingDisconnectCallbackIsCalledOnceAndLogged) {
    ASSERT_TRUE(ConnectAndWatch());
    // Takes the place of the counting callback from ConnectAndWatch, so one close raises the
    // counter to 1, not 2.
    net->RegisterDisconnectDelegate(DisconnectCallback([this] {
        ++disconnects;
        throw std::runtime_error("dialog broke");
    }));
    server.CloseAbruptly();
    ASSERT_TRUE(Pump([&] { return disconnects > 0; }));
    // A callback that threw must not be kept for another try on a later frame.
    frames.StepFrames(5);
    EXPECT_EQ(disconnects, 1);
    bool logged = false;
    for (const auto& line : log.Of(engine::LogType::Exception)) logged = logged || line.text.find("dialog broke") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(NetManagerTest, ASecondConnectReplacesTheFirstWithoutACallback) {
    ASSERT_TRUE(ConnectAndWatch());
    FakeGameServer sceneServer;
    // Connects directly instead of through ConnectAndWatch, which would register a new callback
    // and hide whether the old one was dropped.
    net->Connect(sceneServer.host(), sceneServer.port(), ConnectCallback([this](bool connected) { results.push_back(connected); }));
    ASSERT_TRUE(Pump([&] { return results.size() == 2; }));
    EXPECT_TRUE(results.back());
    ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 0; }));
    frames.StepFrames(3);
    EXPECT_EQ(disconnects, 0);
    EXPECT_FALSE(client().OnDisconnected()) << "the old callback is gone";

    SendPing(5);
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    ASSERT_TRUE(testing::SettleSends(sceneServer));
    // Settling the sends leaves marker records at the server. With those subtracted, the one ping
    // remains.
    EXPECT_EQ(sceneServer.ReceivedCount() - testing::MarkersAt({&sceneServer}), 1u);
    // No second link to the replaced server, accepted or still waiting (the
    // queue read first: a link leaves it before it is counted accepted).
    const int waiting = server.WaitingToBeAccepted();
    EXPECT_EQ(server.AcceptedCount() + waiting, 1);
}

TEST_F(NetManagerTest, ARefusedConnectReportsFalse) {
    server.StopListening();
    net->Connect(server.host(), server.port(), ConnectCallback([this](bool connected) { results.push_back(connected); }));
    ASSERT_TRUE(Pump([&] { return !results.empty(); }));
    frames.StepFrames(3);
    // Comparing the whole vector also catches a second report, which would make it {false, false}.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(client().IsActive());
}

TEST_F(NetManagerTest, ARecordSentWhileConnectingLeavesOnceConnected) {
    net->Connect(server.host(), server.port(), ConnectCallback([this](bool connected) { results.push_back(connected); }));
    SendPing(77);  // the socket is still connecting
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers, std::vector<int>{77});
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(NetManagerTest, ReconnectDropsUndeliveredMessagesAndTrafficFlowsAfterwards) {
    ASSERT_TRUE(ConnectAndWatch());
    ASSERT_TRUE(server.Send(pb::ID_CORE_PING_RESPONSE, PingBody(1)));
    // Decoded but not yet dispatched: no frame has run since it arrived.
    ASSERT_TRUE(testing::WaitFor([&] { return client().processHelper().decodedCount() == 1; }));

    // Stops the processing thread and drops the decoded message with key 1. If that message
    // survived, the frames below would deliver it; the next connect starts the thread again.
    net->OnReConnect();
    EXPECT_FALSE(client().processHelper().IsRunning());
    frames.StepFrames(3);
    EXPECT_TRUE(answers.empty());

    ASSERT_TRUE(ConnectAndWatch());
    EXPECT_TRUE(client().processHelper().IsRunning());
    SendPing(2);
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers, std::vector<int>{2});
}

// A connection belongs to the session its Connect opened it in. Once that
// session has ended, with the connection closed at once (EndSession) or still
// open, nothing of it reaches the game: not what was decoded and waiting, not
// a later message, not its close; and nothing goes out on it. The next
// session's connection carries only its own traffic.
class EndedSessionTest : public NetManagerTest, public ::testing::WithParamInterface<bool> {};

// Three things must stay out: key 1, decoded before the end; key 2, arriving after it; and ping 5,
// sent after it. With the parameter false the client's link stays open until the server cuts it,
// so the session check alone has to hold them back.
TEST_P(EndedSessionTest, ItsConnectionDeliversNothingAndSendsNothing) {
    const bool closedAtOnce = GetParam();
    ASSERT_TRUE(ConnectAndWatch());
    ASSERT_TRUE(server.Send(pb::ID_CORE_PING_RESPONSE, PingBody(1)));
    ASSERT_TRUE(testing::WaitFor([&] { return client().processHelper().decodedCount() == 1; }));

    GameSession::End();
    if (closedAtOnce) {
        net->EndSession();
        EXPECT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 0; })) << "closed quietly";
    }
    SendPing(5);
    server.Send(pb::ID_CORE_PING_RESPONSE, PingBody(2));  // fails once the client has closed
    frames.StepFrames(3);
    server.CloseAbruptly();
    frames.StepFrames(3);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(disconnects, 0);

    ASSERT_TRUE(ConnectAndWatch());
    SendPing(7);
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    frames.StepFrames(3);
    EXPECT_EQ(answers, std::vector<int>{7});
    // The server's record covers both connections, so a ping 5 that left on either would make this
    // two.
    const auto pings = server.ReceivedWithId(pb::ID_CORE_PING_REQUEST);
    ASSERT_EQ(pings.size(), 1u) << "the ended session's ping went out";
    PBMsgC2SPingRequest sent;
    ASSERT_TRUE(sent.ParseFromString(pings[0].body));
    EXPECT_EQ(sent.key(), 7);
}

// A handler that goes back to login (a refused join or enter-game answer)
// ends the session in the middle of a frame's batch: the rest of it is the
// ended session's too.
TEST_F(NetManagerTest, AHandlerThatEndsTheSessionDropsTheRestOfItsBatch) {
    ASSERT_TRUE(ConnectAndWatch());
    net->Register<PBMsgS2CPingResponse>(
        pb::ID_CORE_PING_RESPONSE,
        MsgPBCallbackDelegate<PBMsgS2CPingResponse>([this](int, const std::shared_ptr<PBMsgS2CPingResponse>& record) {
            answers.push_back(record ? record->key() : -1);
            // Ends the session on the first answer only, with keys 2 and 3 already waiting behind
            // it.
            if (answers.size() == 1) {
                GameSession::End();
                net->EndSession();
            }
        }));
    ASSERT_TRUE(server.SendMany({{pb::ID_CORE_PING_RESPONSE, PingBody(1)},
                                 {pb::ID_CORE_PING_RESPONSE, PingBody(2)},
                                 {pb::ID_CORE_PING_RESPONSE, PingBody(3)}}));
    // All three must be decoded before a frame runs. Otherwise keys 2 and 3 could be missing
    // because the link closed, and not because the batch was cut short.
    ASSERT_TRUE(testing::WaitFor([&] { return client().processHelper().decodedCount() == 3; }));
    frames.StepFrames(3);
    EXPECT_EQ(answers, std::vector<int>{1});
}

// What the session sent in its last frame, up to the call that ends it (the
// open windows' closing requests at the way back), leaves before the close:
// frames go to the socket one at a time, so most were still queued then.
// The answers that come back meanwhile reach nobody.
TEST_F(NetManagerTest, RecordsSentJustBeforeTheSessionEndsAllReachTheServerInOrder) {
    ASSERT_TRUE(ConnectAndWatch());
    constexpr int Count = 400;
    for (int key = 0; key < Count; ++key) SendPing(key);
    GameSession::End();
    net->EndSession();
    // Checked without stepping a frame: EndSession() returns with the client already idle, after
    // the queued records have been written.
    EXPECT_EQ(client().tcpClient().Status(), TcpClient::Idle) << "closed quietly";
    // Once the server has seen the link end, no further ping can arrive and the list read next is
    // complete.
    ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 0; }));
    const auto pings = server.ReceivedAs<PBMsgC2SPingRequest>(pb::ID_CORE_PING_REQUEST);
    std::vector<int> keys;
    for (const auto& ping : pings) keys.push_back(ping.key());
    std::vector<int> expected(Count);
    for (int key = 0; key < Count; ++key) expected[key] = key;
    EXPECT_EQ(keys, expected);
    frames.StepFrames(3);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(disconnects, 0);
}

INSTANTIATE_TEST_SUITE_P(ClosedAtTheWayBackOrLeftOpen, EndedSessionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // letters, digits and underscores.
                             return std::string(info.param ? "ClosedAtOnce" : "LeftOpen");
                         });

TEST_F(NetManagerTest, SendingBeforeAnyConnectionReachesNoSocketAndFailsNothing) {
    SendPing(1);
    // Proves the record went through the encoder. Without this wait a SendCount() of 0 could just
    // mean that nothing had been processed yet.
    ASSERT_TRUE(testing::WaitFor([&] { return client().protocol().sequence() == 1; })) << "encoded";
    frames.StepFrames(5);
    EXPECT_EQ(net->SendCount(), 0);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(client().tcpClient().Status(), TcpClient::Idle);
}

TEST_F(NetManagerTest, ABrokenStreamEndsItsConnectionAndTheNextOneStartsOnAFrameBoundary) {
    const std::string ping = FakeGameServer::ServerFrame(pb::ID_CORE_PING_RESPONSE, PingBody(1));
    struct Case {
        const char* what;
        std::string bytes;
        bool serverCloses;
        const char* reason;
    };
    // The second case sends about 66000 of the 70000 bytes it announces, so the client must give
    // up without ever having the whole frame. In the third a valid ping follows the bad header and
    // must not be delivered.
    const Case cases[] = {
        {"a connection ending inside a header", ping.substr(0, 5), true, "reason 7"},
        {"a frame longer than the receive window",
         FakeGameServer::ServerHeader(70000, pb::ID_CORE_PING_RESPONSE) + std::string(66000, '\0'), false, "reason 5"},
        {"a header announcing less than itself", FakeGameServer::ServerHeader(4, pb::ID_CORE_PING_RESPONSE) + ping,
         false, "reason 5"},
    };
    // Goes up with each case, giving 101, 102 and 103, so an answer left over from an earlier case
    // cannot pass for the current one.
    int key = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        disconnects = 0;
        answers.clear();
        ASSERT_TRUE(ConnectAndWatch());
        ASSERT_TRUE(server.SendRaw(c.bytes));
        // Only the first case needs the server to close; in the other two the client has to end
        // the link by itself.
        if (c.serverCloses) server.CloseGracefully();
        ASSERT_TRUE(Pump([&] { return disconnects == 1; }));
        EXPECT_TRUE(Logged(engine::LogType::Log, c.reason));
        EXPECT_TRUE(answers.empty()) << "nothing behind a broken header is cut";

        disconnects = 0;
        ASSERT_TRUE(ConnectAndWatch());
        ASSERT_TRUE(server.Send(pb::ID_CORE_PING_RESPONSE, PingBody(++key)));
        ASSERT_TRUE(Pump([&] { return !answers.empty(); }));
        frames.StepFrames(3);
        EXPECT_EQ(answers, std::vector<int>{key});
        EXPECT_EQ(disconnects, 0);
    }
    // Counted over all the cases: the short header is logged once, and decoding does not go on to
    // report it again.
    int lengthErrors = 0;
    for (const auto& line : log.Errors()) lengthErrors += line.text.find("total length 4") != std::string::npos;
    EXPECT_EQ(lengthErrors, 1);
}

TEST_F(NetManagerTest, AThrowingConnectCallbackStillStartsTheProcessingThread) {
    // Stops the processing thread first, so that finding it running later can only be the work of
    // the connect whose callback throws.
    net->OnReConnect();
    ASSERT_FALSE(client().processHelper().IsRunning());
    net->Connect(server.host(), server.port(), ConnectCallback([this](bool connected) {
                     results.push_back(connected);
                     SendPing(42);
                     throw std::runtime_error("login panel broke");
                 }));
    ASSERT_TRUE(Pump([&] { return !results.empty(); }));
    EXPECT_TRUE(client().processHelper().IsRunning());
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; })) << "what the callback queued still leaves";
    EXPECT_EQ(answers, std::vector<int>{42});
    EXPECT_EQ(results, std::vector<bool>{true}) << "the result is told once";
    EXPECT_TRUE(Logged(engine::LogType::Exception, "login panel broke"));
}

TEST_F(NetManagerTest, ClearStopsTheProcessingThreadAndQuitClosesQuietly) {
    ASSERT_TRUE(ConnectAndWatch());
    // Stops the processing thread but is not what closes the link; the quit after it does that,
    // without calling the registered disconnect callback.
    net->Clear();
    EXPECT_FALSE(client().processHelper().IsRunning());
    net->OnApplicationQuit();
    ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 0; }));
    frames.StepFrames(3);
    EXPECT_EQ(disconnects, 0);
}

}  // namespace
}  // namespace zt
