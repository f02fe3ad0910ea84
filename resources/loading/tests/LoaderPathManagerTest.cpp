/*
 * Checks the table that maps resource types to their paths, then the small keyed store and the
 * path helpers used around packaging. The first test reads the built-in records before it tries a
 * duplicate registration, so the counts describe the table as Init leaves it. The second test
 * works on its own store and needs no such set-up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "resources/loading/LoaderPathManager.h"
#include "testing/LogRecorder.h"

namespace zt {
namespace {

TEST(LoaderPathManagerTest, RecordsByTypeAndTheirPaths) {
    LoaderPathManager::Init();
    struct Case {
        int type;
        std::string loaderPath;  // of the name "x"; "-" for none
        std::string wwwPath;
    } cases[] = {
        {0, "x", "x"},
        {4, "ui/x", "x.bundle"},
        {15, "cutscene/x", "x.bundle"},
        {22, "model/x", "x.bundle"},
        {17, "shared/x", "x.bundle"},
        {99, "-", "-"},
    };
    // An absent path is turned into "-", so the unregistered type 99 can share the table with
    // types that have one.
    for (const auto& c : cases) {
        EXPECT_EQ(LoaderPathManager::GetLoaderPath(c.type, "x").value_or("-"), c.loaderPath) << c.type;
        EXPECT_EQ(LoaderPathManager::GetResourceLoaderPath(c.type, "x").value_or("-"), c.loaderPath) << c.type;
        EXPECT_EQ(LoaderPathManager::GetWwwLoaderPath(c.type, "x").value_or("-"), c.wwwPath) << c.type;
    }
    EXPECT_EQ(LoaderPathManager::GetAllPathRecords().size(), 15u);
    EXPECT_EQ(LoaderPathManager::GetExtension(4).value_or("-"), ".prefab");
    EXPECT_FALSE(LoaderPathManager::GetLoaderBasePath(99));

    testing::LogRecorder log;
    // Type 4 is already taken, so the call must return false, log one error and leave the first
    // record with its "ui/" folder.
    EXPECT_FALSE(LoaderPathManager::Register(4, "other/", "", "", "", ""));
    EXPECT_EQ(log.Errors("registered twice: 4"), 1);
    EXPECT_EQ(LoaderPathManager::getPathRecord(4)->resourcesPath, "ui/");

    log.lines.clear();
    const auto folders = LoaderPathManager::GetResourcesFolders(true);
    // Each returned folder is missing here, so the number of errors must equal the number of
    // folders.
    EXPECT_EQ(folders.size(), 13u);
    EXPECT_EQ(log.Errors("missing resources folder"), 13);
}

TEST(LoaderPathManagerTest, KeyedStoreAndPackagingPaths) {
    ResourceData data;
    // Of the three additions only the first is kept: a null record must not replace "first", and
    // an empty key stores nothing.
    data.AddData("a", std::make_shared<ResourceInfo>(ResourceInfo{"first"}));
    data.AddData("a", nullptr);  // keeps the record
    data.AddData("", std::make_shared<ResourceInfo>());
    ASSERT_NE(data.GetData("a"), nullptr);
    EXPECT_EQ(data.GetData("a")->value, "first");
    EXPECT_EQ(data.GetData(""), nullptr);
    data.Clear();
    EXPECT_EQ(data.GetData("a"), nullptr);

    EXPECT_EQ(PackConst::GetRelativePath("/elsewhere/a.txt"), "/elsewhere/a.txt");
    EXPECT_EQ(PackConst::GetRelativePath(PackConst::DevelopPath() + "/a.txt"), "/a.txt");
    EXPECT_FALSE(PackConst::GetRelativePath(std::nullopt));
    EXPECT_EQ(StreamingLoader::GetBasePath(1), engine::Application::dataPath() + "/Raw");
    EXPECT_EQ(StreamingLoader::GetResPath("a.txt"), "a.txt");
}

}  // namespace
}  // namespace zt
