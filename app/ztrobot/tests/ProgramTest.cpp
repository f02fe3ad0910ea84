// The robot load tester run as a user runs it: its summary line and exit
// status against servers that let every robot in, never answer, or never
// accept; and the open-file limit it raises first.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/OpenFileLimit.h"
#include "testing/FakeGameServer.h"
#include "testing/LoginGameServer.h"
#include "testing/ProgramRun.h"
#include "testing/TarpitListener.h"
#include "testing/TempDataRoot.h"
#include "testing/robot/RobotClient.h"
#include "testing/robot/RobotRecords.h"

namespace zt::testing {
namespace {

constexpr const char* Password = "program-robot";

class RobotProgramTest : public DataRootTest {
protected:
    void SetUp() override { setenv(RobotClient::PasswordSetting, Password, 1); }
    void TearDown() override { unsetenv(RobotClient::PasswordSetting); }

    // Two robots against `port` for `runTime` seconds.
    ProgramOutcome RunRobots(int port, const char* runTime) {
        pb::PBRobotFactory factory;
        factory.set_login_ip("127.0.0.1");
        factory.set_login_port(port);
        factory.set_login_count(2);
        const std::string folder = dataRoot.path().string();
        std::ofstream(folder + "/robots.xml") << RobotFactoryXml(factory);
        std::ofstream(folder + "/record.bytes", std::ios::binary) << pb::PBRobotSendingRecord().SerializeAsString();
        return RunProgram(ZT_ROBOT_PROGRAM, {"--config", folder + "/robots.xml", "--record", folder + "/record.bytes",
                                             "--run-time", runTime});
    }
};

// A run ends at its run time whatever its robots' links do (a connect to a
// full accept queue held it for minutes), and exits 0 only when every robot
// entered.
TEST_F(RobotProgramTest, TheExitStatusSaysWhetherEveryRobotEntered) {
    LoginGameServer servers;
    servers.robotPassword = Password;
    FakeGameServer silent;
    silent.SetSilent(true);
    const TarpitListener tarpit;
    struct Case {
        const char* server;
        int port;
        const char* runTime;
        const char* summary;
        int status;
    };
    for (const Case& row : {
             Case{"lets them in", servers.login().port(), "5", "robots started: 2, entered: 2, failed: 0, waiting: 0", 0},
             Case{"never answers", silent.port(), "1", "robots started: 2, entered: 0, failed: 0, waiting: 2", 1},
             Case{"never accepts", tarpit.port(), "1", "robots started: 2, entered: 0, failed: 0, waiting: 2", 1},
         }) {
        SCOPED_TRACE(row.server);
        const ProgramOutcome outcome = RunRobots(row.port, row.runTime);
        ASSERT_TRUE(outcome.exited) << "after " << std::chrono::duration<double>(outcome.took).count() << " s\n"
                                    << outcome.output;
        EXPECT_EQ(outcome.status, row.status) << outcome.output;
        EXPECT_EQ(LastLine(outcome.output), row.summary);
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
