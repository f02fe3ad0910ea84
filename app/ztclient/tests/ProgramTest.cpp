// The client program run as a user runs it: a child process with its output
// read from a pipe, its exit status checked.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "login/service/ServiceConstants.h"
#include "testing/LoginDataSet.h"
#include "testing/TempDataRoot.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    bool exited = false;  // false: killed by a signal (or still running at the limit)
    int status = -1;      // the exit status, or the signal's number
    std::string output;   // standard output and standard error together
};

// Runs the client with `arguments`, standard output and error into one pipe.
// With `closeReader` the pipe's reading end is closed at once, as `| head -1`
// does once it has its line. Bounded to 60 s.
Outcome RunClient(const std::vector<std::string>& arguments, bool closeReader = false) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        std::vector<char*> argv;
        std::string program = ZT_CLIENT_PROGRAM;
        argv.push_back(program.data());
        std::vector<std::string> copies = arguments;
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    Outcome outcome;
    if (closeReader) ::close(pipeEnds[0]);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int wstatus = 0;
    while (true) {
        if (!closeReader) {
            pollfd ready{pipeEnds[0], POLLIN, 0};
            if (::poll(&ready, 1, 50) > 0) {
                char buffer[4096];
                const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
                if (n > 0) outcome.output.append(buffer, static_cast<size_t>(n));
            }
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const pid_t done = ::waitpid(child, &wstatus, WNOHANG);
        if (done == child) break;
        if (std::chrono::steady_clock::now() > until) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &wstatus, 0);
            if (!closeReader) ::close(pipeEnds[0]);
            return outcome;
        }
    }
    if (!closeReader) {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) outcome.output.append(buffer, static_cast<size_t>(n));
        ::close(pipeEnds[0]);
    }
    outcome.exited = WIFEXITED(wstatus);
    outcome.status = outcome.exited ? WEXITSTATUS(wstatus) : WTERMSIG(wstatus);
    return outcome;
}

std::string LastLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t newline = text.rfind('\n');
    return newline == std::string::npos ? text : text.substr(newline + 1);
}

class ProgramTest : public zt::testing::DataRootTest {
protected:
    std::string Root() const { return (dataRoot.path() / "client").string(); }
};

// Start-up that cannot go on ends the run with status 1 and one last line
// that names the file, the code and what the code means.
TEST_F(ProgramTest, StartUpThatCannotGoOnEndsWithStatusOne) {
    const fs::path broken = dataRoot.path() / "broken.xml";
    std::ofstream(broken) << "<SrvListSetting";
    // Start-up files that need no server, outside the data root.
    const fs::path packaged = dataRoot.path() / "packaged";
    zt::testing::LoginDataSet(8000, 9000).WriteLocal(packaged);
    const fs::path good = packaged / zt::ServiceConstants::SrvListSettingFile;
    struct Case {
        std::string serviceConfig;  // empty: the default file in the data root
        std::string file;
        std::string codeAndMeaning;
    };
    const Case cases[] = {
        {"", "file://" + Root() + "/streaming/SrvListSetting.xml", "code 2 (no server list could be had"},
        {broken.string(), broken.string(), "code 2 (no server list could be had from any source)"},
        // Start-up files, but no configuration containers under the data root.
        {good.string(), Root() + "/persistent/bundles/conf/ConfXmlGroup.bytes", "code 2 (No such file or directory)"},
    };
    for (const Case& c : cases) {
        // The packaged content the update installs (its list names one packaged file).
        zt::testing::LoginDataSet::WritePackagedList(Root() + "/streaming");
        std::vector<std::string> arguments = {"--data-root", Root(), "--run-time", "30"};
        if (!c.serviceConfig.empty()) arguments.insert(arguments.end(), {"--service-config", c.serviceConfig});
        const Outcome outcome = RunClient(arguments);
        ASSERT_TRUE(outcome.exited) << c.file << "\n" << outcome.output;
        EXPECT_EQ(outcome.status, 1) << c.file;
        const std::string last = LastLine(outcome.output);
        EXPECT_NE(last.find("ztclient: start-up cannot go on: " + c.file + ": " + c.codeAndMeaning), std::string::npos)
            << last;
        fs::remove_all(Root());
    }
}

TEST_F(ProgramTest, OutputIntoAClosedPipeDoesNotKillTheClient) {
    const Outcome outcome = RunClient({"--data-root", Root(), "--run-time", "30"}, /*closeReader=*/true);
    EXPECT_TRUE(outcome.exited) << "killed by signal " << outcome.status;
    EXPECT_EQ(outcome.status, 1);
}

TEST_F(ProgramTest, HelpSaysBothDefaults) {
    const Outcome outcome = RunClient({"--help"});
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 0);
    for (const char* text : {"$ZT_DATA_ROOT", "$XDG_DATA_HOME/ztclient", "~/.local/share/ztclient", "0, the default",
                             "until SIGINT or SIGTERM"})
        EXPECT_NE(outcome.output.find(text), std::string::npos) << text;
}

}  // namespace
