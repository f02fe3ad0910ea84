// ztrobot: many simulated players against a game server, in one process.
//   ztrobot --config robots.xml --record robot_sending_record.bytes --run-time 10
// Reads the robot configuration and the packet record, starts the robots at
// the configured interval, runs frames for the run time (or until a signal)
// and prints how many robots started, entered the game, failed and are still
// waiting; the exit status is 0 only when at least one robot started and
// every started robot entered and none failed, 1 otherwise (a run that ended
// before a robot could start, said on stderr before the summary, files that
// cannot be read, a configuration of no robots), 2 for usage.
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/OpenFileLimit.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Time.h"
#include "shell/GameServices.h"
#include "testing/robot/RobotClient.h"

namespace {

std::atomic<bool> stopRequested{false};

void OnSignal(int) { stopRequested.store(true); }

const char* Usage =
    "usage: ztrobot --config <robot configuration XML> --record <packet record> [--run-time <seconds>]\n"
    "  The password of generated accounts is the setting ZT_ROBOT_PASSWORD.\n"
    "  Exits 0 when robots started and every one entered and none failed; 1 when one failed or\n"
    "  still waits, when no robot started (the run time passed before the first could start, or\n"
    "  a stop came before the first frame), when a file cannot be read, or when login_count is\n"
    "  not at least 1; 2 on a usage error.\n";

}  // namespace

int main(int argc, char** argv) {
    // Each robot holds its own links.
    zt::app::RaiseOpenFileLimit("ztrobot");
    // The robots run the game's own classes, wired as ztclient wires them.
    zt::InstallGameServices();
    std::string config;
    std::string record;
    double runSeconds = 10.0;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (name == "--help" || name == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (name == "--config" && hasValue) {
            config = arguments[++i];
        } else if (name == "--record" && hasValue) {
            record = arguments[++i];
        } else if (name == "--run-time" && hasValue) {
            char* end = nullptr;
            runSeconds = std::strtod(arguments[++i].c_str(), &end);
            // NaN and infinity parse, and neither would ever end the run.
            if (!end || *end || !std::isfinite(runSeconds) || runSeconds <= 0) {
                std::fprintf(stderr, "ztrobot: the run time must be a positive number of seconds\n%s", Usage);
                return 2;
            }
        } else {
            std::fprintf(stderr, "ztrobot: unknown or incomplete argument %s\n%s", name.c_str(), Usage);
            return 2;
        }
    }
    if (config.empty() || record.empty()) {
        std::fprintf(stderr, "ztrobot: both --config and --record are needed\n%s", Usage);
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGPIPE, SIG_IGN);
    engine::FrameDriver::UseClock(std::make_shared<engine::RealClock>());

    zt::RobotClient* client = zt::RobotClient::GetInstance();
    client->runMode = zt::RobotClient::RobotMode;
    client->factoryPath = config;
    client->recordPath = record;
    if (!client->Init()) {
        std::fprintf(stderr, "ztrobot: the robot configuration or the packet record cannot be read\n");
        return 1;
    }
    // A run that starts no robot would pass having loaded nothing.
    if (const auto& factory = *client->factory; factory.login_count() < 1) {
        if (factory.has_login_count())
            std::fprintf(stderr, "ztrobot: the robot configuration's login_count is %d; at least 1 robot must start\n",
                         factory.login_count());
        else
            std::fprintf(stderr,
                         "ztrobot: the robot configuration has no login_count, the number of robots to start\n");
        return 1;
    }
    engine::FrameDriver::RunOptions run;
    run.runSeconds = runSeconds;
    run.stopRequested = &stopRequested;
    engine::FrameDriver::Run(run);
    // A run that started no robot tested nothing, so it fails; the reason
    // goes out before the summary, which stays the last line.
    if (zt::RobotClient::startedCount == 0) {
        std::fputs("ztrobot: no robot started: the run time passed before the first robot could start,"
                   " or a stop came before the first frame\n",
                   stderr);
        std::fflush(stderr);
    }
    // A load test fails when any robot failed or never got in.
    std::printf("%s\n", zt::RobotClient::SummaryText().c_str());
    std::fflush(stdout);
    return zt::RobotClient::SummaryExitStatus();
}
