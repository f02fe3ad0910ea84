#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Application.h"
#include "testing/ScopedEnvironment.h"

namespace {

using engine::Application;
using zt::testing::ScopedEnvironment;

// With none set by the command line, the data root is the setting, else the
// user's data folder; an empty variable counts as none.
TEST(ApplicationTest, TheDataRootIsTheSettingElseTheUsersDataFolder) {
    struct Case {
        const char* setting;
        const char* xdgDataHome;
        const char* home;
        std::filesystem::path root;
    };
    const Case cases[] = {
        {"/srv/zt", "/x", "/h", "/srv/zt"},
        {"", "/x", "/h", "/x/ztclient"},
        {nullptr, "/x", "/h", "/x/ztclient"},
        {nullptr, "", "/h", "/h/.local/share/ztclient"},
        {nullptr, nullptr, "/h", "/h/.local/share/ztclient"},
    };
    const std::filesystem::path previous = Application::dataRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root.string());
        const ScopedEnvironment setting(Application::DataRootSetting, c.setting);
        const ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        const ScopedEnvironment home("HOME", c.home);
        Application::SetDataRoot({});
        EXPECT_EQ(Application::dataRoot(), c.root);
        // The command line's choice stands whatever the environment says.
        Application::SetDataRoot("/chosen");
        EXPECT_EQ(Application::dataRoot(), "/chosen");
    }
    Application::SetDataRoot(previous);
}

}  // namespace
