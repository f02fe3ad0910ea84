#include "testing/robot/RobotClient.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "protocol/ids/core.pb.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/HangWatchdog.h"
#include "testing/LogRecorder.h"
#include "testing/LoginGameServer.h"
#include "testing/LoopbackWait.h"
#include "testing/ProcessSockets.h"
#include "testing/TarpitListener.h"
#include "testing/TempDataRoot.h"
#include "testing/robot/RobotPlayer.h"
#include "testing/robot/RobotRecords.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt::testing {
namespace {

constexpr const char* RobotPassword = "robot-secret";

// A listener on 127.0.0.1 whose links have a small receive window, so a
// robot's socket takes little beyond what they read; `port` is its port.
int SmallWindowListener(int& port) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int receiveBuffer = 4096;
    ::setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 64) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot open the listener");
    port = ntohs(address.sin_port);
    return listener;
}

// A scene server for links that end or run over: each link has its first
// frame read and answered with a successful enter, then stops being read (it
// stays open) or is closed; or every link is reset as it is accepted; or the
// first link answered is flooded without end with frames no robot handles
// (the others held), by a thread that never blocks on the robot.
class EndingLinkServer {
public:
    enum class After { StopReading, Close, ResetAtOnce, FloodTheFirst };
    static constexpr int FloodId = 9999;

    explicit EndingLinkServer(After after) : after_(after) {
        if (::pipe2(floodWake_, O_CLOEXEC) != 0) throw std::runtime_error("cannot open the wake pipe");
        listener_ = SmallWindowListener(port_);
        thread_ = std::thread([this] { Serve(); });
    }
    ~EndingLinkServer() {
        {
            // Ends the blocked accept, and a read of a link that never sends: the stop waits on no peer.
            std::lock_guard lock(readingMutex_);
            stopping_ = true;
            ::shutdown(listener_, SHUT_RDWR);
            if (reading_ >= 0) ::shutdown(reading_, SHUT_RDWR);
        }
        thread_.join();
        // The flood ends on its own flag, whatever the robot reads.
        const char wake = 1;
        (void)!::write(floodWake_[1], &wake, 1);
        if (flooder_.joinable()) flooder_.join();
        ::close(listener_);
        for (int link : held_) ::close(link);
        ::close(floodWake_[0]);
        ::close(floodWake_[1]);
    }
    int port() const { return port_; }
    int answered() const { return answered_.load(); }
    std::int64_t flooded() const { return flooded_.load(); }

private:
    void Serve() {
        for (;;) {
            const int link = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (stopping_) {
                if (link >= 0) ::close(link);
                return;
            }
            if (link < 0) {
                // Out of descriptors, say: tried again after a pause, never spinning.
                if (errno != EINTR && errno != ECONNABORTED) ::poll(nullptr, 0, 10);
                continue;
            }
            if (after_ == After::ResetAtOnce) {
                const linger reset{1, 0};
                ::setsockopt(link, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                ::close(link);
                continue;
            }
            const timeval guard{10, 0};
            ::setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
            {
                std::lock_guard lock(readingMutex_);
                reading_ = link;
                // A stop begun before the link was published did not shut it.
                if (stopping_) ::shutdown(link, SHUT_RDWR);
            }
            std::string header(FakeGameServer::ClientHeaderSize, '\0');
            std::string body;
            bool read = ReadAll(link, header);
            if (read) {
                std::uint32_t total = 0;
                for (int i = 3; i >= 0; --i) total = total << 8 | static_cast<std::uint8_t>(header[i]);
                // Beyond any robot's frame: not read, so no length can exhaust the thread.
                read = total <= RobotNetwork::MaxFrameLength + RobotNetwork::HeaderSize;
                body.resize(read && total > header.size() ? total - header.size() : 0);
                read = read && ReadAll(link, body);
            }
            {
                // Unpublished before any close, so the stop never shuts a reused descriptor.
                std::lock_guard lock(readingMutex_);
                reading_ = -1;
            }
            if (!read) {
                ::close(link);
                continue;
            }
            const std::string answer = FakeGameServer::ServerFrame(pb::ID_CORE_ENTER_GAME_RESPONSE,
                                                                   pb::PBMsgS2CEnterGameResponse().SerializeAsString());
            if (::send(link, answer.data(), answer.size(), MSG_NOSIGNAL) > 0) ++answered_;
            if (after_ == After::Close) {
                ::close(link);
                continue;
            }
            held_.push_back(link);
            if (after_ == After::FloodTheFirst && !flooder_.joinable())
                flooder_ = std::thread([this, link] { Flood(link); });
        }
    }
    // 8-byte frames, as fast as the link takes them, until the stop or the robot's close.
    void Flood(int link) {
        std::string frames;
        for (int i = 0; i < 4096; ++i)
            frames += FakeGameServer::ServerHeader(FakeGameServer::ServerHeaderSize, FloodId);
        std::size_t at = 0;
        pollfd ready[2] = {{link, POLLOUT, 0}, {floodWake_[0], POLLIN, 0}};
        while (!stopping_) {
            const ssize_t n = ::send(link, frames.data() + at, frames.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                at = (at + static_cast<std::size_t>(n)) % frames.size();
                flooded_ += n;
            } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                return;
            } else {
                // The link is full: wait for room or the stop.
                if (::poll(ready, 2, -1) < 0 && errno != EINTR) return;
                if (ready[1].revents != 0) return;
            }
        }
    }
    static bool ReadAll(int link, std::string& into) {
        for (std::size_t got = 0; got < into.size();) {
            const ssize_t n = ::recv(link, into.data() + got, into.size() - got, 0);
            if (n <= 0) return false;
            got += static_cast<std::size_t>(n);
        }
        return true;
    }

    const After after_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> answered_{0};
    std::atomic<bool> stopping_{false};
    std::mutex readingMutex_;
    int reading_ = -1;  // the link being read, for the stop to shut
    std::vector<int> held_;  // the serving thread's until it is joined
    int floodWake_[2] = {-1, -1};
    std::atomic<std::int64_t> flooded_{0};
    std::thread flooder_;  // started by the serving thread, joined after it
    std::thread thread_;
};

// One link's peer that reads only as far as the test lets it: up to a total
// it is given, so a test feeds it a little at a time, or all at once. Its
// thread waits on nothing but the link and its own wake pipe, so its stop
// waits on no peer.
class RationedReader {
public:
    RationedReader() {
        if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot open the wake pipe");
        listener_ = SmallWindowListener(port_);
        thread_ = std::thread([this] { Serve(); });
    }
    ~RationedReader() {
        stopping_ = true;
        Wake();
        thread_.join();
        ::close(listener_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }
    int port() const { return port_; }
    // Reads on until `total` bytes have come in all.
    void ReadUpTo(std::size_t total) {
        {
            std::lock_guard lock(mutex_);
            allowed_ = total;
        }
        Wake();
    }
    std::size_t ReceivedSize() const {
        std::lock_guard lock(mutex_);
        return received_.size();
    }
    std::string Received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    void Wake() {
        const char byte = 1;
        (void)!::write(wake_[1], &byte, 1);
    }
    void Serve() {
        int link = -1;
        bool ended = false;
        char chunk[4096];
        while (!stopping_) {
            std::size_t room = 0;
            {
                std::lock_guard lock(mutex_);
                room = allowed_ > received_.size() ? allowed_ - received_.size() : 0;
            }
            // The link only while the test allows more of it.
            const int watched = link < 0 ? listener_ : (room > 0 && !ended ? link : -1);
            pollfd ready[2] = {{watched, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(ready, 2, -1) < 0) continue;
            if (ready[1].revents != 0) {
                while (::read(wake_[0], chunk, sizeof chunk) > 0) {
                }
                continue;
            }
            if (link < 0) {
                link = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                continue;
            }
            const ssize_t n = ::recv(link, chunk, std::min(room, sizeof chunk), 0);
            if (n > 0) {
                std::lock_guard lock(mutex_);
                received_.append(chunk, static_cast<std::size_t>(n));
            } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                ended = true;
            }
        }
        if (link >= 0) ::close(link);
    }

    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::size_t allowed_ = 0;
    std::string received_;
    std::thread thread_;
};

// Runs `check` in a child process (with threadsafe death tests, a fresh run
// of the test) where a hang, a connect or a send that blocks, ends the child
// within the watchdog's guard; the child exits 0 when no expectation failed.
// The child first makes sure it runs in `children`, its parent's folder:
// what it left anywhere else, its parent would never see.
[[noreturn]] void InAChild(const ChildTempFolder& children, const char* what,
                           const std::function<void(HangWatchdog&)>& check) {
    EXPECT_FALSE(children.Owned()) << "the child made a temporary folder of its own, " << children.path();
    const char* temp = std::getenv("TMPDIR");
    EXPECT_EQ(temp ? temp : "(unset)", children.path().string()) << "TMPDIR of the child";
    const std::filesystem::path dataRoot = engine::Application::dataRoot();
    if (dataRoot != ProcessRoot()) {
        EXPECT_EQ(dataRoot.parent_path(), children.path()) << "the child's data root";
    }
    {
        HangWatchdog watchdog(what);
        check(watchdog);
    }
    // On stderr, which the parent shows when the child fails.
    const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i)
        if (result.GetTestPartResult(i).failed())
            std::fprintf(stderr, "%s:%d: %s\n", result.GetTestPartResult(i).file_name(),
                         result.GetTestPartResult(i).line_number(), result.GetTestPartResult(i).message());
    const int status = ::testing::Test::HasFailure() ? 1 : 0;
    RemoveChildDataRoot();
    std::_Exit(status);
}

// What a child of InAChild leaves: nothing in the temporary folder of the
// children (its own data root removed), and its parent's process root. Only
// the parent looks: a child re-running the test passes this on its way.
void ExpectNothingLeftBy(const ChildTempFolder& children) {
    if (!children.Owned()) return;
    EXPECT_EQ(children.Left(), std::vector<std::string>{}) << "left in " << children.path();
    EXPECT_TRUE(std::filesystem::is_directory(ProcessRoot())) << "the process root " << ProcessRoot() << " is gone";
}

// Asks the run to stop once every robot has started, and counts the frames
// that still come.
class StopOnceStarted : public engine::MonoBehaviour {
public:
    std::atomic<bool>* stop = nullptr;
    int* framesAfterStop = nullptr;  // outlives the run's end, which destroys this
    void Update() override {
        if (stop->load()) ++*framesAfterStop;
        else if (RobotClient::GetInstance()->createdCount == 3) stop->store(true);
    }
};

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

    // Two robots enter, replay, and their links end as `after` says; with
    // `timeOut` they may keep more than they send, so the send time-out ends
    // a stalled link. `error`: logged once per robot (null: any).
    void EndTheLinksAfterEntering(EndingLinkServer::After after, bool timeOut, const char* error,
                                  HangWatchdog& watchdog) {
        EndingLinkServer scene(after);
        servers.scenePort = scene.port();
        // More than the links' socket buffers take (megabytes on loopback)
        // and the bound on kept bytes together.
        constexpr int Packets = 100;
        pb::PBRobotSendingRecord record;
        for (int i = 0; i < Packets; ++i) {
            auto* packet = record.add_packet();
            packet->set_sending_time(0.01f * static_cast<float>(i + 1));
            packet->set_sending_data(FakeGameServer::ClientFrame(3000 + i, 0, std::string(80000, 'r')));
        }
        Start(Factory(2), record);
        ASSERT_TRUE(RunUntil([] { return Robots().size() == 2; }));
        if (timeOut)
            for (auto* robot : Robots()) robot->network.maxKeptBytes = 64u << 20;
        ASSERT_TRUE(RunUntil([] { return RobotClient::enteredCount == 2; }));
        watchdog.Progress();
        if (timeOut) {
            ASSERT_TRUE(RunUntil([] {
                for (auto* robot : Robots())
                    if (robot->replayIndex < Packets || robot->network.keptBytes() == 0) return false;
                return true;
            }));
            frames.Run(static_cast<float>(RobotNetwork::DefaultSendTimeout) - 1.0f);
            EXPECT_EQ(RobotClient::failedCount, 0);
            watchdog.Progress();
        }
        ASSERT_TRUE(RunUntil([] { return RobotClient::failedCount == 2; }));
        std::atomic<bool> stop{true};
        RunToTheEnd(stop);
        EXPECT_EQ(RobotClient::SummaryText(), "robots started: 2, entered: 2, failed: 2, waiting: 0");
        EXPECT_EQ(RobotClient::SummaryExitStatus(), 1);
        if (error) {
            EXPECT_EQ(log.Errors(error), 2);
        }
    }

    // Runs frames for `runSeconds` of the manual clock, or for 0 until a stop
    // asked once every robot started, which must end the run within a frame.
    static void RunForOrUntilStopped(double runSeconds) {
        std::atomic<bool> stop{false};
        int framesAfterStop = 0;
        if (runSeconds == 0) {
            auto* stopper = engine::GameObject::Create("stopper")->AddComponent<StopOnceStarted>();
            stopper->stop = &stop;
            stopper->framesAfterStop = &framesAfterStop;
        }
        engine::FrameDriver::RunOptions run;
        run.runSeconds = runSeconds > 0 ? runSeconds : 60.0;  // on the manual clock
        run.stopRequested = &stop;
        engine::FrameDriver::Run(run);
        if (runSeconds == 0) {
            EXPECT_TRUE(stop.load());
            EXPECT_LE(framesAfterStop, 2);
        }
    }

    // Runs to the end (or, for a run time of 0, to a stop once every robot
    // started) with robots whose connects never complete.
    void RunAgainstAFullAcceptQueue(double runSeconds, const char* summary) {
        TarpitListener tarpit;
        Start(Factory(3, 0.1f), {}, tarpit.port());
        RunForOrUntilStopped(runSeconds);
        EXPECT_EQ(RobotClient::SummaryText(), summary);
        EXPECT_EQ(RobotClient::SummaryExitStatus(), 1);
    }

    // The first robot's scene server floods it without end once it entered;
    // the robots after it start and enter all the same, and the run ends at
    // its run time or (for 0) at a stop asked once every robot started.
    void RunWithAFloodedRobot(double runSeconds, HangWatchdog& watchdog) {
        EndingLinkServer scene(EndingLinkServer::After::FloodTheFirst);
        servers.scenePort = scene.port();
        Start(Factory(3, 0.5f));
        ASSERT_TRUE(RunUntil([&] {
            return RobotClient::enteredCount >= 1 &&
                   scene.flooded() > static_cast<std::int64_t>(4 * RobotNetwork::MaxReadPerUpdate);
        }));
        watchdog.Progress();
        ASSERT_TRUE(RunUntil([] { return RobotClient::enteredCount == 3; }));
        watchdog.Progress();
        RunForOrUntilStopped(runSeconds);
        // The flooded robot too: entered, and its link still up.
        EXPECT_EQ(RobotClient::SummaryText(), "robots started: 3, entered: 3, failed: 0, waiting: 0");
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

// No robot starts for a count of 0, nor when the run is stopped before its
// first frame; a run that started none fails. Nor without set-up.
TEST_F(RobotClientTest, NoRobotStartsForACountOfZeroOrWithoutSetUp) {
    struct Case {
        int count;
        int frames;  // before the stop
    };
    for (const Case& row : {Case{0, 5}, Case{2, 0}}) {
        SCOPED_TRACE(row.count);
        RobotClient* client = Start(Factory(row.count));
        frames.StepFrames(row.frames);
        EXPECT_EQ(client->createdCount, 0);
        client->OnGUI();
        EXPECT_EQ(client->label(), "robots failed: 0  started: 0");
        std::atomic<bool> stop{true};
        RunToTheEnd(stop);
        EXPECT_EQ(RobotClient::SummaryText(), "robots started: 0, entered: 0, failed: 0, waiting: 0");
        EXPECT_EQ(RobotClient::SummaryExitStatus(), 1);
    }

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

// A robot enters once, whatever enter answers follow: a repeated acceptance
// changes neither the counts nor its replay's start, a refusal after it
// fails the robot once, and a robot refused first does not enter later.
TEST_F(RobotClientTest, ARobotEntersOnceHoweverManyEnterAnswersCome) {
    struct Case {
        std::vector<int> codes;  // of the enter answers, in order
        int state;
        const char* summary;
    };
    for (const Case& row : {Case{{0, 0}, 1, "robots started: 1, entered: 1, failed: 0, waiting: 0"},
                            Case{{0, -3}, 1, "robots started: 1, entered: 1, failed: 1, waiting: 0"},
                            Case{{-3, 0}, 0, "robots started: 1, entered: 0, failed: 1, waiting: 0"},
                            Case{{-3, -3}, 0, "robots started: 1, entered: 0, failed: 1, waiting: 0"}}) {
        SCOPED_TRACE(row.summary);
        FakeGameServer silent;  // the robot waits, connected, for answers it gets by hand
        silent.SetSilent(true);
        Start(Factory(1), {}, silent.port());
        ASSERT_TRUE(RunUntil([&] { return silent.ReceivedCount() == 1; }));
        RobotPlayer* robot = Robots().front();
        std::optional<float> entered;
        for (int code : row.codes) {
            frames.Step(0.5f);  // a later answer, at a later time
            pb::PBMsgS2CEnterGameResponse answer;
            answer.set_return_code(code);
            robot->OnEnterGameResponse(pb::ID_CORE_ENTER_GAME_RESPONSE, answer);
            if (robot->state == 1 && !entered) entered = robot->replayStart;
        }
        EXPECT_EQ(robot->state, row.state);
        if (entered) {
            EXPECT_EQ(robot->replayStart, *entered);
        }
        std::atomic<bool> stop{true};
        RunToTheEnd(stop);
        EXPECT_EQ(RobotClient::SummaryText(), row.summary);
    }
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

// However a robot's link ends after it entered, the robot is failed and
// still counts as entered: the server stops reading (the kept bytes pass
// their bound in a send, or wait past the send time-out while the frames go
// on), or it closes. In a child: a send that blocked would hold the frame
// loop.
TEST_F(RobotClientTest, ARobotWhoseLinkEndsAfterEnteringFailsTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ChildTempFolder children;
    struct Case {
        EndingLinkServer::After after;
        bool timeOut;
        const char* error;
    };
    for (const Case& row : {Case{EndingLinkServer::After::StopReading, false, "bytes would wait"},
                            Case{EndingLinkServer::After::StopReading, true, "without a byte taken"},
                            Case{EndingLinkServer::After::Close, false, nullptr}}) {
        SCOPED_TRACE(row.error ? row.error : "the server closes");
        EXPECT_EXIT(InAChild(children, "a link that ends after entering",
                             [&](HangWatchdog& watchdog) {
                                 EndTheLinksAfterEntering(row.after, row.timeOut, row.error, watchdog);
                             }),
                    ::testing::ExitedWithCode(0), "");
        ExpectNothingLeftBy(children);
    }
}

// A robot whose server sends frames faster than it handles them reads a
// bounded amount a frame: the robots after it still start and enter, and the
// run ends at its run time or at a stop. In a child: a robot that read for as
// long as bytes came would hold the frame loop for good.
TEST_F(RobotClientTest, ARobotFloodedWithoutEndHoldsNeitherTheOtherRobotsNorTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ChildTempFolder children;
    for (const double runSeconds : {1.0, 0.0}) {
        SCOPED_TRACE(runSeconds > 0 ? "until the run time" : "until the stop");
        EXPECT_EXIT(InAChild(children, "a flooded robot",
                             [&](HangWatchdog& watchdog) { RunWithAFloodedRobot(runSeconds, watchdog); }),
                    ::testing::ExitedWithCode(0), "");
        ExpectNothingLeftBy(children);
    }
}

// Whichever call meets the reset first, the send of the login request or a
// read, no robot is left waiting.
TEST_F(RobotClientTest, LinksResetBeforeTheLoginAnswerFailEveryRobot) {
    EndingLinkServer resetting(EndingLinkServer::After::ResetAtOnce);
    Start(Factory(10), {}, resetting.port());
    ASSERT_TRUE(RunUntil([] { return RobotClient::failedCount == 10; }));
    std::atomic<bool> stop{true};
    RunToTheEnd(stop);
    EXPECT_EQ(RobotClient::SummaryText(), "robots started: 10, entered: 0, failed: 10, waiting: 0");
}

// Connects that the server's kernel never completes hold neither the run's
// end nor a stop: robots still connecting at the end wait, and a connect
// past its time-out fails its robot. In a child: a blocking connect holds
// for minutes.
TEST_F(RobotClientTest, ConnectsToAFullAcceptQueueHoldNeitherTheEndOfTheRunNorAStop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ChildTempFolder children;
    struct Case {
        double runSeconds;  // on the manual clock; 0: until the stop
        const char* summary;
    };
    for (const Case& row : {Case{1.0, "robots started: 3, entered: 0, failed: 0, waiting: 3"},
                            Case{RobotNetwork::DefaultConnectTimeout + 1.0,
                                 "robots started: 3, entered: 0, failed: 3, waiting: 0"},
                            Case{0.0, "robots started: 3, entered: 0, failed: 0, waiting: 3"}}) {
        SCOPED_TRACE(row.summary);
        EXPECT_EXIT(InAChild(children, "connects to a full accept queue",
                             [&](HangWatchdog&) { RunAgainstAFullAcceptQueue(row.runSeconds, row.summary); }),
                    ::testing::ExitedWithCode(0), "");
        ExpectNothingLeftBy(children);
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

    // A connect to a full accept queue, then links whose peer stops reading.
    void StallConnectsAndSends(HangWatchdog& watchdog) {
        engine::ManualClock& clock = *engine::FrameDriver::manualClock();
        const std::string frame = FakeGameServer::ClientFrame(3001, 0, std::string(50000, 'k'));
        auto send = [&](RobotNetwork& network) {
            return network.SendMessage(reinterpret_cast<const std::uint8_t*>(frame.data()), 0,
                                       static_cast<int>(frame.size()));
        };

        // Kept just short of `timeOut`, lost just past it.
        auto endsAt = [&](RobotNetwork& network, double timeOut, const char* error) {
            clock.Advance(timeOut - 0.1);
            EXPECT_TRUE(network.Update());
            EXPECT_FALSE(network.lost());
            clock.Advance(0.2);
            EXPECT_FALSE(network.Update());
            EXPECT_TRUE(network.lost());
            EXPECT_EQ(log.Errors(error), 1);
        };

        TarpitListener tarpit;
        RobotNetwork pending;
        // A first link long before: each connect has its own time-out.
        ASSERT_TRUE(pending.ConnectServer(server.host(), server.port()));
        ASSERT_TRUE(Pump(pending, [&] { return pending.connected(); }));
        clock.Advance(2 * RobotNetwork::DefaultConnectTimeout);
        ASSERT_TRUE(pending.ConnectServer("127.0.0.1", tarpit.port()));
        EXPECT_TRUE(send(pending));
        EXPECT_TRUE(pending.connecting());
        endsAt(pending, RobotNetwork::DefaultConnectTimeout, "timed out after 10 s");
        watchdog.Progress();

        EndingLinkServer peer(EndingLinkServer::After::StopReading);
        // Until the socket keeps no more: every frame is taken at once.
        auto fill = [&](RobotNetwork& network, int links) {
            ASSERT_TRUE(network.ConnectServer("127.0.0.1", peer.port()));
            ASSERT_TRUE(network.SendMessage(257, pb::PBMsgC2SLoginInfoRequest()));
            ASSERT_TRUE(Pump(network, [&] { return peer.answered() == links; }));
            for (int i = 0; i < 200 && network.keptBytes() == 0; ++i) ASSERT_TRUE(send(network));
            ASSERT_GT(network.keptBytes(), 0u);
        };
        RobotNetwork stalled;
        stalled.sendTimeout = 2.0;
        fill(stalled, 1);
        const int taken = stalled.sendCount();
        ASSERT_TRUE(send(stalled));  // kept behind the others
        EXPECT_EQ(stalled.sendCount(), taken + 1);
        endsAt(stalled, stalled.sendTimeout, "without a byte taken");
        watchdog.Progress();

        RobotNetwork bounded;
        fill(bounded, 2);
        bounded.maxKeptBytes = bounded.keptBytes() + 2 * frame.size();
        const int before = bounded.sendCount();
        EXPECT_TRUE(send(bounded));
        EXPECT_TRUE(send(bounded));
        EXPECT_FALSE(send(bounded));
        EXPECT_TRUE(bounded.lost());
        EXPECT_EQ(bounded.sendCount(), before + 2);  // a frame not taken whole is not counted
        EXPECT_EQ(log.Errors("bytes would wait"), 1);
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

// Frames taken while connecting are kept, each counted as taken, and go out
// whole and in order in the updates after the connect completes; a new
// connect drops what the link before it kept.
TEST_F(RobotNetworkTest, FramesTakenWhileConnectingGoOutInOrderOnceItCompletes) {
    RobotNetwork network;
    FakeGameServer before;
    ASSERT_TRUE(network.ConnectServer(before.host(), before.port()));
    ASSERT_TRUE(network.SendMessage(257, pb::PBMsgC2SLoginInfoRequest()));
    // Accepted, with no update of the robot's to finish its connect.
    ASSERT_TRUE(before.WaitUntil([&] { return before.AcceptedCount() == 1; }));
    ASSERT_TRUE(network.ConnectServer(server.host(), server.port()));
    ASSERT_TRUE(network.connecting());
    const std::string frame = FakeGameServer::ClientFrame(3001, 0, std::string(30000, 'k'));
    constexpr int Frames = 30;  // more than one send takes
    for (int i = 0; i < Frames; ++i)
        ASSERT_TRUE(network.SendMessage(reinterpret_cast<const std::uint8_t*>(frame.data()), 0,
                                        static_cast<int>(frame.size())));
    EXPECT_EQ(network.sendCount(), Frames + 1);  // goes on across links
    EXPECT_EQ(network.bytesSent() - RobotNetwork::HeaderSize, static_cast<std::int64_t>(Frames * frame.size()));
    EXPECT_EQ(network.keptBytes(), Frames * frame.size());
    ASSERT_TRUE(Pump(network, [&] { return server.ReceivedCount() == Frames; }));
    EXPECT_EQ(network.keptBytes(), 0u);
    EXPECT_EQ(server.ReceivedBytes(), Frames * frame.size());
    EXPECT_EQ(server.MalformedCount(), 0);
    // The old link's end has been read: whatever it carried has arrived.
    ASSERT_TRUE(before.WaitUntil([&] { return before.OpenCount() == 0; }));
    EXPECT_EQ(before.ReceivedCount(), 0u);
}

// A reset met by a send, with nothing read since it came, loses the link
// as a reset met by a read does.
TEST_F(RobotNetworkTest, AResetMetBySendingLosesTheLink) {
    RobotNetwork network;
    ASSERT_TRUE(network.ConnectServer(server.host(), server.port()));
    ASSERT_TRUE(Pump(network, [&] { return network.connected() && server.OpenCount() == 1; }));
    const int own = SocketWithPeerPort(server.port());
    ASSERT_GE(own, 0);
    server.CloseAbruptly();
    // The reset has reached the robot's socket, which nothing reads meanwhile.
    ASSERT_TRUE(WaitFor([&] {
        pollfd ended{own, 0, 0};
        return ::poll(&ended, 1, 0) == 1 && (ended.revents & (POLLERR | POLLHUP)) != 0;
    }));
    EXPECT_FALSE(network.SendMessage(257, pb::PBMsgC2SLoginInfoRequest()));
    EXPECT_TRUE(network.lost());
    EXPECT_FALSE(network.connected());
    EXPECT_EQ(log.Errors("sending failed"), 1);
}

// One update reads at most MaxReadPerUpdate bytes: a frame longer than that
// is read over two updates and handed on whole, with the frame behind it.
TEST_F(RobotNetworkTest, AnUpdateReadsABoundedAmountAndALongerFrameArrivesWhole) {
    RobotNetwork network;
    std::vector<std::string> names;
    network.Register<pb::PBMsgC2SLoginInfoRequest>(
        9000, [&](int, const pb::PBMsgC2SLoginInfoRequest& record) { names.push_back(record.user_name()); });
    ASSERT_TRUE(network.ConnectServer(server.host(), server.port()));
    ASSERT_TRUE(Pump(network, [&] { return network.connected() && server.OpenCount() == 1; }));
    const int own = SocketWithPeerPort(server.port());
    ASSERT_GE(own, 0);
    // Room for both frames at once, whatever the machine's default.
    const int room = 1 << 20;
    ASSERT_EQ(::setsockopt(own, SOL_SOCKET, SO_RCVBUF, &room, sizeof room), 0);
    std::string name(100000, ' ');
    for (std::size_t i = 0; i < name.size(); ++i) name[i] = static_cast<char>('a' + i % 26);
    pb::PBMsgC2SLoginInfoRequest longer, after;
    longer.set_user_name(name);
    after.set_user_name("after");
    const std::string bytes = FakeGameServer::ServerFrame(9000, longer.SerializeAsString()) +
                              FakeGameServer::ServerFrame(9000, after.SerializeAsString());
    ASSERT_GT(bytes.size(), RobotNetwork::MaxReadPerUpdate);
    ASSERT_LT(bytes.size(), 2 * RobotNetwork::MaxReadPerUpdate);
    ASSERT_TRUE(server.SendRaw(bytes));
    auto waiting = [&] {
        int queued = 0;
        return ::ioctl(own, FIONREAD, &queued) == 0 ? static_cast<std::size_t>(queued) : std::size_t{0};
    };
    ASSERT_TRUE(WaitFor([&] { return waiting() == bytes.size(); }));
    EXPECT_TRUE(network.Update());
    EXPECT_EQ(waiting(), bytes.size() - RobotNetwork::MaxReadPerUpdate);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(network.Update());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(names[0] == name);
    EXPECT_EQ(names[1], "after");
}

// Kept bytes go out once each and in order to a peer that takes a little
// each second: a frame taken meanwhile, even once the socket has room again,
// waits behind them, and the send time-out counts from the last byte taken,
// so a link that drains slowly outlives it.
TEST_F(RobotNetworkTest, KeptBytesGoOutOnceAndInOrderToAPeerThatReadsALittleEachSecond) {
    engine::ManualClock& clock = *engine::FrameDriver::manualClock();
    RationedReader peer;
    RobotNetwork network;
    ASSERT_TRUE(network.ConnectServer("127.0.0.1", peer.port()));
    ASSERT_TRUE(Pump(network, [&] { return network.connected(); }));
    const int own = SocketWithPeerPort(peer.port());
    ASSERT_GE(own, 0);
    std::string expected;  // every frame taken, in order
    int frames = 0;
    auto send = [&] {
        // Each frame of its own bytes: one sent twice or out of turn shows.
        const std::string frame =
            FakeGameServer::ClientFrame(4000 + frames, 0, std::string(30011, static_cast<char>('a' + frames % 26)));
        ++frames;
        if (!network.SendMessage(reinterpret_cast<const std::uint8_t*>(frame.data()), 0,
                                 static_cast<int>(frame.size())))
            return false;
        expected += frame;
        return true;
    };
    // Far more kept than the peer takes in the run, whatever the machine's buffer sizes.
    const int sendBuffer = 64 << 10;
    ASSERT_EQ(::setsockopt(own, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer), 0);
    while (network.keptBytes() < (256u << 10)) {
        ASSERT_LT(frames, 1000);
        ASSERT_TRUE(send());
    }
    constexpr std::size_t ALittle = 16 << 10;
    for (int second = 1; second <= static_cast<int>(RobotNetwork::DefaultSendTimeout) + 3; ++second) {
        SCOPED_TRACE(second);
        const std::size_t read = peer.ReceivedSize() + ALittle;
        peer.ReadUpTo(read);
        ASSERT_TRUE(WaitFor([&] { return peer.ReceivedSize() == read; }));
        ASSERT_TRUE(send());
        const std::size_t kept = network.keptBytes();
        ASSERT_TRUE(Pump(network, [&] { return network.keptBytes() < kept; }));
        ASSERT_GT(network.keptBytes(), 0u);
        clock.Advance(1.0);
        ASSERT_TRUE(network.Update());
    }
    // The socket emptied with bytes still kept: the next frame goes behind them.
    const std::size_t written = expected.size() - network.keptBytes();
    peer.ReadUpTo(written);
    ASSERT_TRUE(WaitFor([&] { return peer.ReceivedSize() == written; }));
    ASSERT_TRUE(peer.Received() == expected.substr(0, written));
    ASSERT_TRUE(WaitFor([&] {
        int unsent = -1;
        return ::ioctl(own, SIOCOUTQ, &unsent) == 0 && unsent == 0;
    }));
    ASSERT_TRUE(send());
    peer.ReadUpTo(std::numeric_limits<std::size_t>::max());
    ASSERT_TRUE(Pump(network, [&] { return network.keptBytes() == 0 && peer.ReceivedSize() >= expected.size(); }));
    EXPECT_TRUE(peer.Received() == expected);
    EXPECT_FALSE(network.lost());
}

// Nothing waits on the socket: a connect to a full accept queue and bytes a
// peer never takes stay pending while updates return at once, until the
// connect time-out, the send time-out or the bound on kept bytes loses the
// link. In a child: a connect or a send that blocked would hang it.
TEST_F(RobotNetworkTest, StalledConnectsAndSendsHoldNothingAndEndAtTheirLimits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ChildTempFolder children;
    EXPECT_EXIT(
        InAChild(children, "stalled connects and sends",
                 [&](HangWatchdog& watchdog) { StallConnectsAndSends(watchdog); }),
        ::testing::ExitedWithCode(0), "");
    ExpectNothingLeftBy(children);
}

}  // namespace
}  // namespace zt::testing
