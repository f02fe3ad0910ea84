/*
 * Checks the MD5 helpers for text and files, and the folders that the path helpers return for the
 * current platform. The file tests work below the fixture's `dataRoot`, and the path tests switch
 * the global platform before each query.
 */
#include "core/UtilFile.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/runtime/Exceptions.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

TEST(UtilFileDigestTest, KnownDigestsBothWays) {
    struct Case {
        const char* text;
        const char* digest;
    };
    // The last text holds bytes above 0x7F, so sign extension or a change of encoding would alter
    // its digest.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xC3\xA9\xE4\xB8\xAD\xE6\x96\x87", "46a2efe333645e1a5fe2e29429a1e766"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UtilFile::HashToMD5Hex(c.text), c.digest);
        // Both functions have to give the same lowercase hex digest.
        EXPECT_EQ(UtilFile::md5(c.text), c.digest);
    }
}

class UtilFileTest : public testing::DataRootTest {};

TEST_F(UtilFileTest, DigestOfAFile) {
    auto path = dataRoot.path() / "blob.bin";
    std::string content(200000, '\0');
    // The cast keeps the low byte of i * 7, so the content runs through all 256 byte values, zeros
    // and line breaks included.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
    // The temporary stream closes at the end of this statement, so the data is on file before
    // md5file() opens it. Binary mode keeps line-break bytes unchanged.
    std::ofstream(path, std::ios::binary) << content;
    EXPECT_EQ(UtilFile::md5file(path.string()), UtilFile::HashToMD5Hex(content));

    try {
        UtilFile::md5file((dataRoot.path() / "missing").string());
        FAIL() << "a missing file must raise";
    } catch (const runtime::Exception& e) {
        // rfind() with position 0 tests for a prefix; the rest of the message is left open.
        EXPECT_EQ(e.Message().rfind("md5file failed: ", 0), 0u);
    }
}

TEST_F(UtilFileTest, DataFolders) {
    std::string data = UtilFile::get_DataPath();
    EXPECT_EQ(data, engine::Application::persistentDataPath() + "/gamedata/");
    // In the editor, data moves from the persistent folder to `dev` below the data root.
    engine::Application::SetPlatform(engine::RuntimePlatform::OSXEditor);
    EXPECT_EQ(UtilFile::get_DataPath(), (dataRoot.path() / "dev").string() + "/gamedata/");

    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(UtilFile::get_StreamingPath(), engine::Application::streamingAssetsPath() + "/");
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // On Android the streaming assets sit inside the application package, hence a jar URL instead
    // of a plain folder.
    EXPECT_EQ(UtilFile::get_StreamingPath(), "jar:file://" + engine::Application::dataPath() + "!/assets/");
}

TEST(UtilFilePlatformTest, AssetBundleFolders) {
    const std::pair<int, const char*> named[] = {{0, "OSX"},       {1, "OSX"},     {2, "Windows"}, {7, "Windows"},
                                                 {3, "WebPlayer"}, {5, "WebPlayer"}, {8, "iOS"},   {11, "Android"}};
    for (auto [platform, folder] : named) EXPECT_EQ(UtilFile::GetPlatformFolderForAssetBundles(platform), folder);
    // A platform without a folder gives nullopt, not an empty name that could slip into a path.
    for (int other : {4, 6, 9, 13, -1}) EXPECT_EQ(UtilFile::GetPlatformFolderForAssetBundles(other), std::nullopt);
    // The enum overload has to agree with the numeric one.
    EXPECT_EQ(UtilFile::GetPlatformFolderForAssetBundles(engine::RuntimePlatform::IPhonePlayer), "iOS");
    EXPECT_EQ(UtilFile::GetPlatformFolderForAssetBundles(engine::RuntimePlatform::LinuxPlayer), std::nullopt);
}

}  // namespace
}  // namespace zt
