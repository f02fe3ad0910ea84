/*
 * Registers files with the path manager and checks the load path it gives back for each name. The
 * fixture collects the engine's error messages while a test runs, so a test can check both the
 * answer and how many errors were logged on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "resources/WWWPathManager.h"
#include "testing/TempDataRoot.h"

// Load paths of known files: location, case, unknown files and paths that
// would leave their folder.
namespace zt {
namespace {

using Location = WWWPathManager::Location;

class WWWPathManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::Application::logMessageReceived += [this](const std::string& text, const std::string&, engine::LogType type) {
            // Only errors are kept, so warnings and plain messages don't disturb the counts.
            if (type == engine::LogType::Error) errors.push_back(text);
        };
    }
    static WWWPathManager* paths() { return WWWPathManager::GetInstance(); }
    std::vector<std::string> errors;
};

TEST_F(WWWPathManagerTest, KnownFilesLoadFromTheirLocationIgnoringCase) {
    ASSERT_TRUE(paths()->SetFile("ConfXmlGroup.bytes", "config/ConfXmlGroup.bytes", Location::Downloaded));
    ASSERT_TRUE(paths()->SetFile("ui/Main.bytes", "ui/main.bytes", Location::Packaged));
    // Case is ignored in the name that is looked up, but the path comes back with the spelling it
    // was registered with.
    EXPECT_EQ(paths()->GetWWWLoadPath("confxmlgroup.BYTES"),
              engine::Application::persistentDataPath() + "/config/ConfXmlGroup.bytes");
    EXPECT_EQ(paths()->GetWWWLoadPath("UI/main.bytes"), engine::Application::streamingAssetsPath() + "/ui/main.bytes");
    // A later entry of the same name replaces the earlier one.
    ASSERT_TRUE(paths()->SetFile("CONFXMLGROUP.bytes", "config/ConfXmlGroup.bytes", Location::Packaged));
    EXPECT_EQ(paths()->GetWWWLoadPath("ConfXmlGroup.bytes"),
              engine::Application::streamingAssetsPath() + "/config/ConfXmlGroup.bytes");
    EXPECT_TRUE(errors.empty());
}

TEST_F(WWWPathManagerTest, UnknownFileGivesNothingAndNamesIt) {
    paths()->SetFile("a.bytes", "a.bytes", Location::Packaged);
    // Removal ignores case too, so this takes out "a.bytes".
    paths()->RemoveFile("A.BYTES");
    EXPECT_FALSE(paths()->GetWWWLoadPath("a.bytes"));
    EXPECT_FALSE(paths()->GetWWWLoadPath("never.bytes"));
    // One error for each failed lookup. Setting and removing the file added none.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("never.bytes"), std::string::npos);
}

TEST_F(WWWPathManagerTest, PathsLeavingTheirFolderAreRefused) {
    for (const char* bad : {"", "../secret", "config/../../secret", "/etc/passwd"}) {
        // The failed lookup at the end of each round logs an error as well, so the list is emptied
        // before the next refusal is counted.
        errors.clear();
        EXPECT_FALSE(paths()->SetFile("f.bytes", bad, Location::Downloaded)) << bad;
        EXPECT_EQ(errors.size(), 1u) << bad;
        // A refused path leaves no entry behind under that name.
        EXPECT_FALSE(paths()->GetWWWLoadPath("f.bytes")) << bad;
    }
    // "..data" is an ordinary folder name that only begins with two dots, so the check has to look
    // at whole path segments.
    EXPECT_TRUE(paths()->SetFile("f.bytes", "config/..data/f.bytes", Location::Downloaded));
}

}  // namespace
}  // namespace zt
