#include "testing/robot/RobotClient.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "protocol/ids/core.pb.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/LoginGameServer.h"
#include "testing/TempDataRoot.h"
#include "testing/robot/RobotPlayer.h"
#include "testing/robot/RobotRecords.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt::testing {
namespace {

constexpr const char* RobotPassword = "robot-secret";

class RobotClientTest : public DataRootTest {
protected:
    void SetUp() override {
        setenv(RobotClient::PasswordSetting, RobotPassword, 1);
        servers.robotPassword = RobotPassword;
    }
    void TearDown() override { unsetenv(RobotClient::PasswordSetting); }

    // Writes the configuration and the record, and sets the client up.
    RobotClient* Start(pb::PBRobotFactory factory, const pb::PBRobotSendingRecord& record = {}, int port = 0) {
        factory.set_login_ip("127.0.0.1");
        factory.set_login_port(port ? port : servers.login().port());
        const std::string folder = dataRoot.path().string();
        std::ofstream(folder + "/factory.xml") << RobotFactoryXml(factory);
        std::ofstream(folder + "/record.bytes", std::ios::binary) << record.SerializeAsString();
        RobotClient* client = RobotClient::GetInstance();
        client->runMode = RobotClient::RobotMode;
        client->factoryPath = folder + "/factory.xml";
        client->recordPath = folder + "/record.bytes";
        EXPECT_TRUE(client->Init());
        return client;
    }
    static pb::PBRobotFactory Factory(int count, float interval = 0.0f, int from = 0) {
        pb::PBRobotFactory factory;
        factory.set_login_count(count);
        factory.set_login_interval(interval);
        factory.set_login_from(from);
        factory.set_gender(1);
        factory.set_occupation(3);
        return factory;
    }
    // Frames of real time until `done` (the servers answer on their own threads).
    bool RunUntil(const std::function<bool()>& done, int seconds = 20) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            frames.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static std::vector<RobotPlayer*> Robots() { return engine::FindObjectsOfType<RobotPlayer>(); }
    // The end of a run as ztrobot has it: FrameDriver::Run quits the world.
    static void RunToTheEnd(std::atomic<bool>& stop) {
        engine::FrameDriver::RunOptions run;
        run.runSeconds = 2.0;  // on the manual clock: a bound in frames, should the stop never come
        run.stopRequested = &stop;
        engine::FrameDriver::Run(run);
    }

    LoginGameServer servers;
    FrameStepper frames;
    LogRecorder log;
};

TEST_F(RobotClientTest, AccountsComeFromTheListFromItsStartThenAreGenerated) {
    auto factory = Factory(3, 0.5f, 1);
    for (const char* name : {"listed0", "listed1"}) {
        auto* account = factory.add_account_list();
        account->set_account(name);
        account->set_password(RobotPassword);
    }
    RobotClient* client = Start(factory);
    frames.Step(0.1f);
    EXPECT_EQ(client->createdCount, 1);  // the first on the first frame
    frames.Step(0.3f);
    EXPECT_EQ(client->createdCount, 1);
    frames.StepFrames(3, 0.25f);
    EXPECT_EQ(client->createdCount, 3);
    frames.StepFrames(5, 1.0f);
    std::vector<std::string> names;
    for (auto* robot : Robots()) names.push_back(robot->account);
    EXPECT_EQ(names, (std::vector<std::string>{"listed1", "robot_0", "robot_1"}));
    EXPECT_EQ(ToString(factory.account_list(0)), "PBRobotAccount{account=listed0}");
    EXPECT_EQ(ToString(factory).find(RobotPassword), std::string::npos);

    EXPECT_TRUE(RunUntil([&] { return RobotClient::enteredCount == 3; }));
    for (const auto& line : log.lines) EXPECT_EQ(line.text.find(RobotPassword), std::string::npos) << line.text;
}

TEST_F(RobotClientTest, ARobotCreatesItsRoleMovesToTheSceneAndReplaysDuePacketsInOrder) {
    pb::PBRobotSendingRecord record;
    const int ids[] = {3001, 3002, 3003};
    const float times[] = {0.05f, 0.1f, 30.0f};
    for (int i = 0; i < 3; ++i) {
        auto* packet = record.add_packet();
        packet->set_sending_time(times[i]);
        packet->set_sending_data(FakeGameServer::ClientFrame(ids[i], 77, "body"));
    }
    // Born fashions: 3001 has default colours for the robot's occupation 3 and
    // gender 1, 3002 only for another occupation, 3003 has no row at all.
    RowMessage born;
    for (int id : {3001, 3002, 3003}) born.Message(1, RowMessage().Int32(1, 1).Int32(2, id));
    CompanionConfigBuilder()
        .Fashion({3001, 1, 1, "", "Silk", "", {{3, 1, 11, 0, {7, 8}}, {3, 0, 12, 0, {9}}}})
        .Fashion({3002, 2, 1, "", "Hat", "", {{1, 1, 13, 0, {5}}}})
        .Object(PlayerInfoManager::TempleteListName, "ConfPlayerTempleteList", RowMessage().Message(12, born))
        .Install();
    Start(Factory(1), record);
    ASSERT_TRUE(RunUntil([] { return RobotClient::enteredCount == 1; }));
    const auto login = servers.login().Received();
    ASSERT_EQ(login.size(), 3u);
    EXPECT_EQ(login[0].id, pb::ID_CORE_LOGIN_INFO_REQUEST);
    EXPECT_EQ(login[1].id, pb::ID_CORE_CREATE_ROLE_REQUEST);
    EXPECT_EQ(login[2].id, pb::ID_CORE_JOIN_GAME_REQUEST);
    const auto created = LoginGameServer::Decode<pb::PBMsgC2SCreateRoleRequest>(login[1].body);
    EXPECT_EQ(created.role_name(), "robot_0");
    EXPECT_EQ(created.occup(), 3);
    ASSERT_EQ(created.role_fashion().fashions_size(), 1);
    EXPECT_EQ(created.role_fashion().fashions(0).id(), 3001);
    const auto& colours = created.role_fashion().fashions(0).colours().colour_id();
    EXPECT_EQ(std::vector<int>(colours.begin(), colours.end()), (std::vector<int>{7, 8}));
    EXPECT_EQ(LoginGameServer::Decode<pb::PBMsgC2SJoinGameRequest>(login[2].body).role_id(), LoginGameServer::FirstRoleId);
    auto scene = servers.scene().Received();
    ASSERT_EQ(scene.size(), 1u);
    EXPECT_EQ(scene[0].sequence, 3);  // the count goes on from the login connection

    frames.Step(0.2f);  // both due packets leave in this frame, in order
    ASSERT_TRUE(servers.scene().WaitUntil([&] { return servers.scene().ReceivedCount() == 3; }));
    scene = servers.scene().Received();
    EXPECT_EQ(scene[1].id, 3001);
    EXPECT_EQ(scene[2].id, 3002);
    EXPECT_EQ(scene[2].sequence, 77);  // sent as recorded
    EXPECT_EQ(Robots().front()->replayIndex, 2);
    EXPECT_EQ(RobotClient::failedCount, 0);
}

TEST_F(RobotClientTest, AQueuedLoginWaitsUncountedAndAnAccountWithRolesJoinsWithTheFirst) {
    servers.queueStart = 50;
    Start(Factory(1));
    ASSERT_TRUE(RunUntil([&] { return servers.login().ReceivedCount() == 1; }));
    frames.StepFrames(20);
    EXPECT_EQ(RobotClient::failedCount, 0);
    EXPECT_EQ(Robots().front()->state, 0);
    EXPECT_TRUE(Robots().front()->network.connected());
}

TEST_F(RobotClientTest, JoiningWithAnExistingRoleAndFiftyRobotsInOneProcess) {
    pb::AccountRole4Login role;
    role.set_role_id(4242);
    servers.roles.push_back(role);
    Start(Factory(50));
    ASSERT_TRUE(RunUntil([] { return RobotClient::enteredCount == 50; }, 60));
    EXPECT_EQ(RobotClient::failedCount, 0);
    EXPECT_EQ(servers.login().ReceivedWithId(pb::ID_CORE_CREATE_ROLE_REQUEST).size(), 0u);
    for (const auto& join : servers.login().ReceivedWithId(pb::ID_CORE_JOIN_GAME_REQUEST))
        EXPECT_EQ(LoginGameServer::Decode<pb::PBMsgC2SJoinGameRequest>(join.body).role_id(), 4242);
}

TEST_F(RobotClientTest, NoRobotStartsForACountOfZeroOrWithoutSetUp) {
    RobotClient* client = Start(Factory(0));
    frames.StepFrames(5);
    EXPECT_EQ(client->createdCount, 0);
    client->OnGUI();
    EXPECT_EQ(client->label(), "robots failed: 0  started: 0");

    RobotClient dormant;
    EXPECT_FALSE(dormant.Init());  // not in robot mode
    EXPECT_FALSE(dormant.factory);
}

// Lets a robot in and ends the run with that frame, as an enter answer that
// arrives in the last frame of a run would.
class EnterInTheLastFrame : public engine::MonoBehaviour {
public:
    RobotPlayer* robot = nullptr;
    std::atomic<bool>* stop = nullptr;
    void Update() override {
        robot->OnEnterGameResponse(pb::ID_CORE_ENTER_GAME_RESPONSE, pb::PBMsgS2CEnterGameResponse());
        stop->store(true);
    }
};

TEST_F(RobotClientTest, RobotsThatAreNeverAnsweredWaitAndFailTheRunCountedAfterTheLastFrame) {
    FakeGameServer silent;  // accepts and records, never answers
    silent.SetSilent(true);
    Start(Factory(3), {}, silent.port());
    ASSERT_TRUE(RunUntil([&] { return silent.ReceivedCount() == 3; }));
    const auto robots = Robots();
    ASSERT_EQ(robots.size(), 3u);
    std::atomic<bool> stop{false};
    auto* last = engine::GameObject::Create("last frame")->AddComponent<EnterInTheLastFrame>();
    last->robot = robots[0];
    last->stop = &stop;
    RunToTheEnd(stop);
    EXPECT_EQ(RobotClient::SummaryText(), "robots started: 3, entered: 1, failed: 0, waiting: 2");
    EXPECT_EQ(RobotClient::SummaryExitStatus(), 1);
}

TEST_F(RobotClientTest, TheRunSucceedsOnlyWhenEveryStartedRobotEnteredAndNoneFailed) {
    struct Case {
        const char* password;  // of listed accounts; null for generated ones
        bool loseLinks;        // after entering
        const char* summary;
        int status;
    };
    for (const Case& row : {Case{nullptr, false, "robots started: 2, entered: 2, failed: 0, waiting: 0", 0},
                            Case{nullptr, true, "robots started: 2, entered: 2, failed: 2, waiting: 0", 1},
                            Case{"wrong", false, "robots started: 2, entered: 0, failed: 2, waiting: 0", 1}}) {
        SCOPED_TRACE(row.summary);
        auto factory = Factory(2);
        for (const char* name : {"listed0", "listed1"}) {
            if (!row.password) break;
            auto* account = factory.add_account_list();
            account->set_account(name);
            account->set_password(row.password);
        }
        Start(factory);
        ASSERT_TRUE(RunUntil([] { return RobotClient::enteredCount + RobotClient::failedCount == 2; }));
        if (row.loseLinks) {
            servers.scene().CloseGracefully();
            ASSERT_TRUE(RunUntil([] { return RobotClient::failedCount == 2; }));
        }
        std::atomic<bool> stop{true};
        RunToTheEnd(stop);
        EXPECT_EQ(RobotClient::SummaryText(), row.summary);
        EXPECT_EQ(RobotClient::SummaryExitStatus(), row.status);
    }
}

class RobotNetworkTest : public ::testing::Test {
protected:
    bool Pump(RobotNetwork& network, const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            network.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    FakeGameServer server;
    LogRecorder log;
};

TEST_F(RobotNetworkTest, UnknownFramesAreDroppedAndABadLengthClosesOnlyThatConnection) {
    RobotNetwork first, second;
    std::vector<int> codes;
    first.Register<pb::PBMsgS2CLoginInfoResponse>(
        258, [&](int, const pb::PBMsgS2CLoginInfoResponse& answer) { codes.push_back(answer.return_code()); });
    ASSERT_TRUE(first.ConnectServer(server.host(), server.port()));
    ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 1; }));
    ASSERT_TRUE(second.ConnectServer(server.host(), server.port()));
    ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 2; }));

    pb::PBMsgS2CLoginInfoResponse answer;
    answer.set_return_code(-5);
    ASSERT_TRUE(server.SendTo(1, 9999, "no handler"));
    ASSERT_TRUE(server.SendTo(1, 258, answer.SerializeAsString()));
    ASSERT_TRUE(Pump(first, [&] { return !codes.empty(); }));
    EXPECT_EQ(codes, std::vector<int>{-5});

    for (std::int32_t length : {7, RobotNetwork::MaxFrameLength + 1}) {
        if (second.lost()) {
            ASSERT_TRUE(second.ConnectServer(server.host(), server.port()));
        }
        ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 2; }));
        ASSERT_TRUE(server.SendRaw(FakeGameServer::ServerHeader(length, 258)));
        ASSERT_TRUE(Pump(second, [&] { return second.lost(); })) << length;
        ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 1; }));
    }
    EXPECT_EQ(log.Errors("is outside 8.."), 2);
    EXPECT_TRUE(first.connected());

    pb::PBMsgC2SLoginInfoRequest huge;
    huge.set_user_name(std::string(RobotNetwork::BufferSize, 'x'));
    EXPECT_FALSE(first.SendMessage(257, huge));
    EXPECT_EQ(log.Errors("does not fit the send buffer"), 1);
    EXPECT_EQ(first.sendCount(), 0);

    server.CloseGracefully();
    EXPECT_TRUE(Pump(first, [&] { return !first.connected(); }));
    EXPECT_EQ(log.Errors("the server closed the connection"), 1);
    EXPECT_FALSE(first.SendMessage(257, pb::PBMsgC2SLoginInfoRequest()));

    // Only what fails at once is false; a refusal is the frame loop's to find.
    RobotNetwork refused;
    EXPECT_FALSE(refused.ConnectServer(server.host(), 0));
    EXPECT_FALSE(refused.lost());
    server.StopListening();
    ASSERT_TRUE(refused.ConnectServer(server.host(), server.port()));
    EXPECT_TRUE(Pump(refused, [&] { return refused.lost(); }));
    EXPECT_FALSE(refused.connected());
    EXPECT_EQ(log.Errors("Connection refused"), 1);
}

}  // namespace
}  // namespace zt::testing
