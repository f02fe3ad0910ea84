/*
 * Checks the static switches that choose encryption, compression and the folders files are read
 * from. The first test expects the starting values before it sets any, then moves between release
 * modes to show which values are stored and which are overridden. The others cover file kinds by
 * extension and the path built for each location number.
 */
#include "resources/loading/SystemSwitchConfig.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using Switches = SystemSwitchConfig;

class SystemSwitchConfigTest : public testing::DataRootTest {};

TEST_F(SystemSwitchConfigTest, ReleaseModeZeroTurnsTheFormsOffAndUsesTheDevelopmentLayout) {
    EXPECT_EQ(Switches::get_EncryptType(), 0);
    EXPECT_EQ(Switches::get_ZipType(), 2);
    EXPECT_EQ(Switches::FilePath(), Switches::PublicFilePath());
    EXPECT_EQ(Switches::PublicFilePath(), engine::Application::persistentDataPath() + "/bundles");

    // Both values differ from what mode 0 reports, so the getters must be overriding them: a
    // stored 1 reads as 2, and a stored 0 reads as 3.
    Switches::set_EncryptType(1);
    Switches::set_ZipType(0);
    Switches::set_releaseMode(0);
    EXPECT_EQ(Switches::get_EncryptType(), 2);
    EXPECT_EQ(Switches::get_ZipType(), 3);
    EXPECT_EQ(Switches::FilePath(), Switches::DevelopFilePath());
    EXPECT_EQ(Switches::DevelopFilePath(), engine::Application::dataPath() + "/develop");
    EXPECT_EQ(Switches::SetFileSuffixByZipType("a/b.xml"), "a/b.xml") << "no compression, no suffix";

    Switches::set_releaseMode(1);
    EXPECT_EQ(Switches::get_EncryptType(), 1) << "the stored values come back";
    // The zip type 0 stored earlier applies again, and its suffix replaces the extension instead
    // of following it.
    EXPECT_EQ(Switches::SetFileSuffixByZipType("a/b.xml"), "a/b.bz2");
}

TEST_F(SystemSwitchConfigTest, FileKindsByExtensionAreExactAndUnknownKindsTakeKindOne) {
    // Matching is case-sensitive, so a/b.XML falls to kind 5 like a path with no extension.
    struct Case {
        const char* path;
        int kind;
    } cases[] = {{"", 5}, {"noext", 5}, {"a/b.xml", 1}, {"a/b.XML", 5}, {"b.bytes", 2}, {"b.sav", 3}, {"b.txt", 5}};
    for (const Case& c : cases) EXPECT_EQ(Switches::getFileTypeByExtension(c.path), c.kind) << c.path;
    for (int kind : {1, 2, 3}) {
        const std::string name = std::string("x") + Switches::GetExtensionByType(kind);
        EXPECT_EQ(Switches::getFileTypeByExtension(name), kind) << "extension and kind agree for " << kind;
    }
    EXPECT_EQ(Switches::GetFolderPathByType(5), Switches::GetFolderPathByType(1));
    EXPECT_EQ(Switches::GetExtensionByType(0), Switches::GetExtensionByType(1));
    EXPECT_NE(Switches::GetFolderPathByType(2), Switches::GetFolderPathByType(3));
}

TEST_F(SystemSwitchConfigTest, AssetPathsByLocationPreferTheWritableBundleWrapped) {
    EXPECT_EQ(Switches::GetAssetPath(5), "");
    EXPECT_EQ(Switches::GetAssetPath(0), "");
    EXPECT_EQ(Switches::GetAssetPath(3), engine::Application::persistentDataPath());
    EXPECT_EQ(Switches::GetAssetPath(2), "file://" + engine::Application::streamingAssetsPath() + "/bundles");
    EXPECT_EQ(Switches::GetAssetFullPath("", 5), "");

    const std::string packaged = Switches::streamingAssetBundlePath() + "/ui/a.bundle";
    // This test has written no file yet, so the packaged path is a fallback and does not prove
    // that the file exists.
    EXPECT_EQ(Switches::GetAssetFullPath("ui/a.bundle", 5), packaged) << "only packaged: the plain packaged path";

    const std::string writable = Switches::persistentBundlePath() + "/ui/a.bundle";
    std::filesystem::create_directories(std::filesystem::path(writable).parent_path());
    // Has to come after the packaged check, because from here on the writable copy is found first.
    std::ofstream(writable) << "x";
    EXPECT_EQ(Switches::GetAssetFullPath("ui/a.bundle", 0), "file://" + writable);
    EXPECT_EQ(Switches::GetAssetFullPath("ui/a.bundle", 4), writable) << "other locations are never wrapped";
}

}  // namespace
}  // namespace zt
