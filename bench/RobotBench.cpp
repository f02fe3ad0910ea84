// The robot loop: N simulated players in one process against the loopback
// game server, each replaying a 50-packet record over 5 s of game time after
// entering. One iteration is one frame of 1/30 s (every robot polled once,
// due packets sent). Reported: frames per second of the loop and bytes sent
// per frame, for 1 and for 200 robots in the same run. Target: 200 robots
// keep 30 frames a second on one core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/StaticState.h"
#include "testing/FakeGameServer.h"
#include "testing/LoginGameServer.h"
#include "testing/TempDataRoot.h"
#include "testing/robot/RobotClient.h"
#include "testing/robot/RobotRecords.h"

namespace {

constexpr const char* Password = "bench-robot";
constexpr float Frame = 1.0f / 30.0f;

zt::pb::PBRobotSendingRecord Record() {
    zt::pb::PBRobotSendingRecord record;
    for (int i = 0; i < 50; ++i) {
        auto* packet = record.add_packet();
        packet->set_sending_time(0.1f * static_cast<float>(i));
        // A movement-sized request: 24 bytes of body.
        packet->set_sending_data(zt::testing::FakeGameServer::ClientFrame(3000 + i, 0, std::string(24, 'm')));
    }
    return record;
}

void RunFrame(engine::ManualClock& clock) {
    clock.Advance(Frame);
    engine::FrameDriver::Step();
}

void BM_RobotLoop(benchmark::State& state) {
    const int robots = static_cast<int>(state.range(0));
    engine::StaticState::ResetAll();
    auto root = std::make_unique<zt::testing::TempDataRoot>();
    auto clock = std::make_shared<engine::ManualClock>();
    engine::FrameDriver::UseClock(clock);
    setenv(zt::RobotClient::PasswordSetting, Password, 1);
    zt::testing::LoginGameServer servers;
    servers.robotPassword = Password;

    zt::pb::PBRobotFactory factory;
    factory.set_login_ip("127.0.0.1");
    factory.set_login_port(servers.login().port());
    factory.set_login_count(robots);
    const std::string folder = root->path().string();
    std::ofstream(folder + "/robots.xml") << zt::RobotFactoryXml(factory);
    std::ofstream(folder + "/record.bytes", std::ios::binary) << Record().SerializeAsString();
    zt::RobotClient* client = zt::RobotClient::GetInstance();
    client->runMode = zt::RobotClient::RobotMode;
    client->factoryPath = folder + "/robots.xml";
    client->recordPath = folder + "/record.bytes";
    if (!client->Init()) {
        state.SkipWithError("the robot files cannot be read");
        return;
    }
    // Log-ins are not measured: every robot enters first.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (zt::RobotClient::enteredCount + zt::RobotClient::failedCount < robots) {
        if (std::chrono::steady_clock::now() > limit) {
            state.SkipWithError("the robots did not all enter");
            return;
        }
        RunFrame(*clock);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const std::int64_t before = servers.scene().ReceivedBytes();
    std::int64_t frames = 0;
    for (auto _ : state) {
        RunFrame(*clock);
        ++frames;
    }
    // Let the server's reader catch up before the bytes are counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const double sent = static_cast<double>(servers.scene().ReceivedBytes() - before);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["bytes_per_frame"] = sent / static_cast<double>(frames ? frames : 1);
    state.counters["entered"] = zt::RobotClient::enteredCount;
    state.counters["failed"] = zt::RobotClient::failedCount;
    engine::StaticState::ResetAll();
    unsetenv(zt::RobotClient::PasswordSetting);
}
// 150 frames is the 5 s of the record: every packet of every robot goes out.
BENCHMARK(BM_RobotLoop)->Arg(1)->Arg(200)->Iterations(150)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
