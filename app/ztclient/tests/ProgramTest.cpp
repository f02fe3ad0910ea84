// The client program run as a user runs it: a child process with its output
// read from a pipe, its exit status checked.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "login/service/ServiceConstants.h"
#include "testing/LoginDataSet.h"
#include "testing/ProgramRun.h"
#include "testing/TempDataRoot.h"

namespace {

namespace fs = std::filesystem;

using zt::testing::LastLine;
using Outcome = zt::testing::ProgramOutcome;

Outcome RunClient(const std::vector<std::string>& arguments, bool closeReader = false) {
    return zt::testing::RunProgram(ZT_CLIENT_PROGRAM, arguments, closeReader);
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
