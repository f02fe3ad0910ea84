/*
 * Checks the table that maps names to files in the download or packaged folder, and the loader
 * that fetches a bundle over HTTP from a local server. The first test grows one table row by row,
 * so later expectations depend on earlier registrations. The second covers entries found by file
 * name and paths that are refused. The third takes each source through a whole loader life: Init,
 * BeginLoad, repeated Update, then Dispose.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "resources/loading/BaseResource.h"
#include "resources/loading/WWWLoader.h"
#include "resources/loading/WWWPathManager.h"
#include "testing/AssetBundleBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using Location = WWWPathManager::Location;

class WWWPathManagerTest : public testing::DataRootTest {
protected:
    static WWWPathManager* paths() { return WWWPathManager::GetInstance(); }
    // One recorder serves the whole test body, so a test that counts errors per row has to clear
    // its lines first.
    testing::LogRecorder log;
};

TEST_F(WWWPathManagerTest, FoldersAndTheTraceTable) {
    WWWPathManager* manager = paths();
    const std::string download = engine::Application::persistentDataPath() + "/";
    const std::string stream = engine::Application::streamingAssetsPath() + "/";
    EXPECT_EQ(WWWPathManager::GetDownLoadDiretory(), download);
    EXPECT_EQ(WWWPathManager::GetStreamDirectoryName(), stream);
    EXPECT_TRUE(std::filesystem::is_directory(engine::Application::persistentDataPath()));
    EXPECT_TRUE(WWWPathManager::ExistStreamingAssets());
    // An empty table still prints one newline, which is why the full listing below starts with
    // one.
    EXPECT_EQ(manager->GetAllTracePath(), "\n");
    const std::string base = manager->GetStreamingAssets();
    EXPECT_EQ(manager->GetStreamingAssets(), base);

    struct Case {
        const char* name;
        std::string fileName, fullPath;
        int location;
        // The lookup lower-cases the asked path but not the registered one. CFG/A.bytes therefore
        // finds cfg/a.bytes, while cfg/D.bytes is searched for as cfg/d.bytes and misses its own
        // entry.
        std::string ask;
        std::optional<std::string> expected;
    } cases[] = {
        {"downloaded", "a.bytes", "cfg/a.bytes", 1, "CFG/A.bytes", download + "cfg/a.bytes"},
        {"packaged", "b.bytes", "cfg/b.bytes", 2, "cfg/b.bytes", stream + "cfg/b.bytes"},
        {"any other location is packaged", "c.bytes", "cfg/c.bytes", 0, "cfg/c.bytes", stream + "cfg/c.bytes"},
        {"an upper-case key is never found", "D.bytes", "cfg/D.bytes", 1, "cfg/D.bytes", std::nullopt},
        {"the second trace of a path wins", "a2.bytes", "cfg/a.bytes", 2, "cfg/a.bytes", stream + "cfg/a.bytes"},
    };
    // The rows share one manager and must run in order: the last registers the first row's path
    // again with location 2, and the answer moves from the download folder to the packaged one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(manager->RigisterLoadPath(c.fileName, c.fullPath, c.location));
        EXPECT_EQ(manager->GetWWWLoadPath(c.ask), c.expected);
    }
    EXPECT_EQ(log.Errors("cfg/d.bytes"), 1);
    manager->SetFileLocalcation("cfg/D.bytes", 2);  // found: an exact match
    manager->SetFileLocalcation("cfg/b.bytes", 1);
    EXPECT_EQ(manager->GetWWWLoadPath("cfg/b.bytes"), download + "cfg/b.bytes");
    // Each entry prints its path twice and then its file name. Registering cfg/a.bytes again moved
    // it to the end, while cfg/b.bytes kept its place when only its location changed.
    EXPECT_EQ(manager->GetAllTracePath(), "\ncfg/b.bytes\ncfg/b.bytes\nb.bytes\ncfg/c.bytes\ncfg/c.bytes\nc.bytes\n"
                                          "cfg/D.bytes\ncfg/D.bytes\nD.bytes\ncfg/a.bytes\ncfg/a.bytes\na2.bytes\n");
}

TEST_F(WWWPathManagerTest, FilesKnownByNameAndPathsLeavingTheirFolder) {
    ASSERT_TRUE(paths()->SetFile("ConfXmlGroup.bytes", "config/ConfXmlGroup.bytes", Location::Downloaded));
    // An entry made by SetFile is found by file name in any case, yet the result keeps the
    // registered spelling, which matters on a case-sensitive file system.
    EXPECT_EQ(paths()->GetWWWLoadPath("confxmlgroup.BYTES"),
              engine::Application::persistentDataPath() + "/config/ConfXmlGroup.bytes");
    paths()->RemoveFile("CONFXMLGROUP.bytes");
    EXPECT_FALSE(paths()->GetWWWLoadPath("ConfXmlGroup.bytes"));
    // The third path starts inside a folder but climbs two levels, so it ends above the root and
    // is refused like the plain ../secret.
    for (const char* bad : {"", "../secret", "config/../../secret", "/etc/passwd"}) {
        log.lines.clear();
        EXPECT_FALSE(paths()->SetFile("f.bytes", bad, Location::Downloaded)) << bad;
        EXPECT_FALSE(paths()->RigisterLoadPath("f.bytes", bad, 1)) << bad;
        EXPECT_EQ(log.Errors("leaves its folder"), 2) << bad;
    }
    // The folder name merely begins with two dots, so the check has to compare whole path parts
    // and not look for the characters.
    EXPECT_TRUE(paths()->SetFile("f.bytes", "config/..data/f.bytes", Location::Downloaded));
}

TEST_F(WWWPathManagerTest, DownloadLoaderReadsABundleByAddress) {
    testing::LoopbackHttpServer server;
    testing::AssetBundleBuilder bundle("remote/icons.bundle");
    bundle.AddText("assets/readme.txt", "hello");
    server.Answer("/icons.bundle", bundle.Bytes());
    server.Fail("/broken.bundle");
    testing::FrameStepper stepper;

    // The last three rows fail for different reasons but must end alike: loader done and failed,
    // resource invalid.
    struct Case {
        const char* name;
        int storage;
        std::string source;
        bool valid;
    } cases[] = {
        {"an address", 3, server.Url("/icons.bundle"), true},
        {"an error status", 2, server.Url("/broken.bundle"), false},
        {"a refused packaged name", 1, "../secret.bundle", false},
        {"no address for this storage", 0, "x.bundle", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BaseResource resource(c.source, 5);
        resource.set_SourcePath(c.source);
        resource.set_Storeage(c.storage);
        // Nothing else drives the resource here, so the test puts it in the loading state before
        // the loader starts.
        resource.set_State(BaseResource::StateLoading);
        WWWLoader loader;
        loader.Init(&resource);
        loader.BeginLoad();
        loader.Update();
        // The download runs on its own thread: frames until it is in, bounded in real time.
        const auto until = std::chrono::steady_clock::now() + testing::LoopbackWait;
        // The sleep gives the download thread time between frames. On a timeout the loop just
        // ends, and the assertion after it reports the unfinished loader.
        while (!loader.IsDone() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            stepper.Step(0.0f);
            loader.Update();
        }
        ASSERT_TRUE(loader.IsDone());
        EXPECT_EQ(resource.IsInvalid(), !c.valid);
        EXPECT_EQ(loader.failed(), !c.valid);
        if (c.valid) {
            EXPECT_EQ(resource.State(), BaseResource::StateArrived);
            // Extraction is a separate step after arrival, so the state is checked before it and
            // the asset after it.
            resource.TryExtract();
            ASSERT_NE(resource.Asset()->MainObject(), nullptr);
            EXPECT_EQ(resource.Asset()->Text(), "hello");
        }
        loader.Dispose();
        // The loader must let go of the resource, which it does not own: it is a local of this
        // iteration.
        EXPECT_EQ(loader.Resource(), nullptr);
    }
}

}  // namespace
}  // namespace zt
