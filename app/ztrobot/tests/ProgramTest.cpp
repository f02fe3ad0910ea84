// The robot load tester run as a user runs it: its summary line and exit
// status against servers that let every robot in, never answer, or never
// accept, and for a run that ends before any robot starts; the run times and
// configurations it refuses; and the open-file limit it raises first.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/OpenFileLimit.h"
#include "platform/engine/Application.h"
#include "testing/FakeGameServer.h"
#include "testing/LoginGameServer.h"
#include "testing/ProgramRun.h"
#include "testing/ScopedEnvironment.h"
#include "testing/TarpitListener.h"
#include "testing/TempDataRoot.h"
#include "testing/robot/RobotClient.h"
#include "testing/robot/RobotRecords.h"

namespace zt::testing {
namespace {

constexpr const char* Password = "program-robot";

class RobotProgramTest : public DataRootTest {
protected:
    void SetUp() override {
        password.emplace(RobotClient::PasswordSetting, Password);
        // The program's folders go into a data root of the test's, named by
        // the setting alone, which goes with the test. The user's folders
        // are the test's too, where a program that missed the setting writes.
        setting.emplace(engine::Application::DataRootSetting, programRoot().c_str());
        home.emplace("HOME", (dataRoot.path() / "home").c_str());
        xdgDataHome.emplace("XDG_DATA_HOME", (dataRoot.path() / "xdg").c_str());
    }
    void TearDown() override {
        EXPECT_FALSE(std::filesystem::exists(dataRoot.path() / "home")) << "the program wrote into the user's folder";
        EXPECT_FALSE(std::filesystem::exists(dataRoot.path() / "xdg")) << "the program wrote into the user's folder";
    }
    std::filesystem::path programRoot() const { return dataRoot.path() / "program"; }

    // `count` robots (none: the setting left out) against `port` for `runTime` seconds.
    ProgramOutcome RunRobots(int port, const char* runTime, std::optional<int> count = 2,
                             std::chrono::seconds limit = std::chrono::seconds(60)) {
        pb::PBRobotFactory factory;
        factory.set_login_ip("127.0.0.1");
        factory.set_login_port(port);
        factory.set_login_count(count.value_or(0));
        std::string xml = RobotFactoryXml(factory);
        if (!count) {
            const size_t at = xml.find("<login_count>");
            xml.erase(at, xml.find('\n', at) + 1 - at);
        }
        const std::string folder = dataRoot.path().string();
        std::ofstream(folder + "/robots.xml") << xml;
        std::ofstream(folder + "/record.bytes", std::ios::binary) << pb::PBRobotSendingRecord().SerializeAsString();
        const std::vector<std::string> arguments = {"--config", folder + "/robots.xml", "--record",
                                                    folder + "/record.bytes", "--run-time", runTime};
        return RunProgram(ZT_ROBOT_PROGRAM, arguments, false, limit);
    }

    std::optional<ScopedEnvironment> password, setting, home, xdgDataHome;
};

// A run ends at its run time whatever its robots' links do (a connect to a
// full accept queue held it for minutes), and exits 0 only when every robot
// entered. A run time that ends the run before its first frame starts no
// robot, which is said before the summary and fails the run.
TEST_F(RobotProgramTest, TheExitStatusSaysWhetherEveryRobotEntered) {
    LoginGameServer servers;
    servers.robotPassword = Password;
    FakeGameServer silent;
    silent.SetSilent(true);
    const TarpitListener tarpit;
    constexpr const char* NoneStarted = "no robot started: the run time passed before the first robot could start";
    struct Case {
        const char* server;
        int port;
        const char* runTime;
        const char* summary;
        int status;
        bool noneStarted = false;  // said on the error output, before the summary
    };
    for (const Case& row : {
             Case{"lets them in", servers.login().port(), "5", "robots started: 2, entered: 2, failed: 0, waiting: 0", 0},
             Case{"never answers", silent.port(), "1", "robots started: 2, entered: 0, failed: 0, waiting: 2", 1},
             Case{"never accepts", tarpit.port(), "1", "robots started: 2, entered: 0, failed: 0, waiting: 2", 1},
             Case{"lets them in, for far less than a frame", servers.login().port(), "1e-9",
                  "robots started: 0, entered: 0, failed: 0, waiting: 0", 1, true},
         }) {
        SCOPED_TRACE(row.server);
        const ProgramOutcome outcome = RunRobots(row.port, row.runTime);
        ASSERT_TRUE(outcome.exited) << "after " << std::chrono::duration<double>(outcome.took).count() << " s\n"
                                    << outcome.output;
        EXPECT_EQ(outcome.status, row.status) << outcome.output;
        EXPECT_EQ(LastLine(outcome.output), row.summary);
        EXPECT_EQ(outcome.output.find(NoneStarted) != std::string::npos, row.noneStarted) << outcome.output;
        EXPECT_TRUE(std::filesystem::is_directory(programRoot() / "data")) << "not written where the setting says";
    }
}

// A run time that never ends the run is a usage error, and a configuration
// of no robots is refused: neither may pass as a load test. The frame loop
// takes a run time of 0, or below it, as "until stopped". Against a port
// that never answers, a run that went ahead would wait to its end.
TEST_F(RobotProgramTest, AnEndlessRunTimeOrNoRobotsIsRefused) {
    FakeGameServer silent;
    silent.SetSilent(true);
    // A guard against a run that never ends; the refusals come at once.
    constexpr std::chrono::seconds Guard{20};
    for (const char* runTime : {"nan", "NaN", "-nan", "inf", "0", "-1"}) {
        SCOPED_TRACE(runTime);
        const ProgramOutcome outcome = RunRobots(silent.port(), runTime, 2, Guard);
        EXPECT_TRUE(outcome.exited) << outcome.output;
        EXPECT_EQ(outcome.status, 2) << outcome.output;
        EXPECT_NE(outcome.output.find("usage: ztrobot"), std::string::npos) << outcome.output;
    }
    struct Case {
        std::optional<int> count;
        const char* message;
    };
    for (const Case& row : {Case{0, "login_count is 0"}, Case{-5, "login_count is -5"},
                            Case{std::nullopt, "has no login_count"}}) {
        SCOPED_TRACE(row.message);
        const ProgramOutcome outcome = RunRobots(silent.port(), "1", row.count, Guard);
        EXPECT_TRUE(outcome.exited) << outcome.output;
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_NE(outcome.output.find(row.message), std::string::npos) << outcome.output;
        EXPECT_EQ(outcome.output.find("robots started"), std::string::npos) << outcome.output;
    }
}

// In a child: it lowers its own soft limit first.
TEST(OpenFileLimitTest, ALowSoftLimitIsRaisedToTheHardOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            rlimit limit{};
            if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) std::_Exit(10);
            rlim_t wanted = limit.rlim_max;
            unsigned long long kernelCeiling = 0;
            if (std::ifstream("/proc/sys/fs/nr_open") >> kernelCeiling)
                wanted = std::min(wanted, static_cast<rlim_t>(kernelCeiling));
            limit.rlim_cur = std::min<rlim_t>(64, wanted);
            if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) std::_Exit(11);
            app::RaiseOpenFileLimit("test");
            if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) std::_Exit(12);
            if (limit.rlim_cur != wanted) {
                std::fprintf(stderr, "the soft limit is %llu, not %llu\n",
                             static_cast<unsigned long long>(limit.rlim_cur), static_cast<unsigned long long>(wanted));
                std::_Exit(13);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zt::testing
