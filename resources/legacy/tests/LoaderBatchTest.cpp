/*
 * Drives the loader manager and its batches frame by frame with small text bundles built on the
 * spot, and checks the order in which requests are served, the frame in which completions arrive,
 * and the reference counts that decide when a loader may be cleared. Await lets transfers finish
 * without moving the clock, so the delete delay runs only where a test steps time itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "net/tests/LoopbackPump.h"
#include "platform/engine/Application.h"
#include "platform/engine/TextAsset.h"
#include "resources/legacy/LoaderBatch.h"
#include "resources/legacy/LoaderManager.h"
#include "resources/legacy/ResourceLoader.h"
#include "resources/legacy/WWWLoader.h"
#include "resources/loading/SystemSwitchConfig.h"
#include "testing/AssetBundleBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/PackagedContentBuilder.h"
#include "testing/TempDataRoot.h"

namespace zt::legacy {
namespace {

namespace fs = std::filesystem;

// Bundles resolved through the writable bundle folder (path type 5).
constexpr int PathType = 5;

class LoaderBatchTest : public testing::DataRootTest {
protected:
    void SetUp() override { manager = LoaderManager::GetInstance(); }

    // Writes a bundle with one text asset into the writable bundle folder and returns the file
    // name, which is relative so that the path type decides where it is looked up.
    std::string Bundle(const std::string& name) {
        const std::string url = name + ".bundle";
        testing::AssetBundleBuilder(name).AddText("assets/" + name + ".txt", "text of " + name).Write(
            (fs::path(SystemSwitchConfig::persistentBundlePath()) / url).string());
        return url;
    }
    LoaderComplete Record() {
        return LoaderComplete([this](Loader* loader) { completed.push_back(loader->get_url()); });
    }
    bool Await(const std::function<bool()>& condition) {
        return testing::PumpUntil(frames, condition, testing::LoopbackWait, 0.0f);
    }

    testing::FrameStepper frames;
    LoaderManager* manager = nullptr;
    std::vector<std::string> completed;
};

// The second request has a different resource type and path type: the resource type is taken over,
// 3 in place of 1, while the path type stays at 5. An empty URL gives no loader.
TEST_F(LoaderBatchTest, SameUrlSharesOneLoaderAndRenewsItsRequest) {
    const std::string url = Bundle("a");
    auto first = manager->Load(url, nullptr, 1, PathType);
    auto second = manager->Load(url, nullptr, 3, 2);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->get_nPRI(), 1);
    EXPECT_EQ(second->get_resType(), 3);
    EXPECT_EQ(second->get_pathType(), PathType);
    EXPECT_EQ(manager->Load("", nullptr, 1, PathType), nullptr);
}

// The first request starts at once as nothing is loading, so a comes first despite its type 1. Of
// the waiting ones b and d have type 2 and d is newer, then c follows: a, d, b, c.
TEST_F(LoaderBatchTest, OneLoadAtATimeByLargerTypeThenMoreRecent) {
    const std::string a = Bundle("a"), b = Bundle("b"), c = Bundle("c"), d = Bundle("d");
    manager->Load(a, Record(), 1, PathType);
    manager->Load(b, Record(), 2, PathType);
    manager->Load(c, Record(), 1, PathType);
    manager->Load(d, Record(), 2, PathType);
    EXPECT_EQ(manager->get_loading().size(), 1u);
    EXPECT_EQ(manager->get_waiting().size(), 3u);
    ASSERT_TRUE(Await([&] { return completed.size() == 4; }));
    EXPECT_EQ(completed, (std::vector<std::string>{a, d, b, c}));
    auto loader = manager->FindLoader(a, PathType);
    EXPECT_EQ(loader->Load<engine::TextAsset>("a")->text(), "text of a");
}

// The count is 2 while the callback is pending, one reference from the test and one held for the
// callback, and falls back to 1 after the frame.
TEST_F(LoaderBatchTest, DoneLoaderCallsBackOneFrameLaterHoldingAReference) {
    const std::string url = Bundle("a");
    auto loader = manager->Load(url, nullptr, 1, PathType);
    loader->AddReference();  // kept beyond its delete delay
    ASSERT_TRUE(Await([&] { return loader->get_isDone(); }));
    manager->Load(url, Record(), 1, PathType);
    EXPECT_EQ(loader->get_refCount(), 2);
    EXPECT_TRUE(completed.empty());
    frames.Step();
    EXPECT_EQ(completed, std::vector<std::string>{url});
    EXPECT_EQ(loader->get_refCount(), 1);
}

// One bundle exists and one does not, so the batch ends with its error flag set but still
// completes once, with progress 1.
TEST_F(LoaderBatchTest, BatchCompletesOnceAndReleasesItsLoaders) {
    const std::string a = Bundle("a");
    const std::string missing = "missing.bundle";
    int completions = 0;
    std::shared_ptr<LoaderBatch> batch = manager->LoadBatchAsset(
        {a, missing}, BatchComplete([&](LoaderBatch* done) {
            ++completions;
            EXPECT_TRUE(done->get_isDone());
        }),
        1, PathType, {runtime::Box(7), runtime::Box(std::string("x"))});
    ASSERT_EQ(batch->get_assetCount(), 2);
    auto loaderA = batch->GetAsset(0);
    EXPECT_EQ(loaderA->get_refCount(), 1);
    EXPECT_EQ(batch->GetParameter<int>(0), 7);
    // A parameter asked for as another type, or past the end, gives that type's default value
    // instead of failing.
    EXPECT_EQ(batch->GetParameter<std::string>(0), "");
    EXPECT_EQ(batch->GetParameter<std::string>(1), "x");
    EXPECT_EQ(batch->GetParameter<int>(2), 0);
    EXPECT_EQ(batch->GetAsset(-1), nullptr);
    EXPECT_EQ(batch->GetAsset(2), nullptr);

    ASSERT_TRUE(Await([&] { return completions > 0; }));
    // Extra frames would show a second completion.
    frames.StepFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(batch->get_isError());
    EXPECT_EQ(batch->get_progress(), 1.0f);
    // Nobody referenced the batch: its loaders are released at once and
    // cleared when their delete delay has passed.
    EXPECT_EQ(loaderA->get_refCount(), 0);
    EXPECT_EQ(loaderA->get_url(), a);
    frames.Run(WWWLoader::DeleteDelaySeconds + 0.1f);
    EXPECT_EQ(loaderA->get_url(), "");
    EXPECT_EQ(loaderA->get_pathType(), 5);
    EXPECT_TRUE(manager->get_loaded().empty());
    // A cleared loader is not found again: a new request makes a new one.
    EXPECT_NE(manager->FindLoader(a, PathType), loaderA);
}

// The referenced batch keeps its loader alive past the delay. Once the batch is released the
// loader is cleared at once, because its delete delay has already passed.
TEST_F(LoaderBatchTest, ReferencedBatchKeepsItsLoadersUntilReleased) {
    const std::string a = Bundle("a");
    int completions = 0;
    auto batch = LoaderBatch::CreateBatch({a}, BatchComplete([&](LoaderBatch*) { ++completions; }), 1, PathType);
    batch->AddReference();
    ASSERT_TRUE(Await([&] { return completions == 1; }));
    auto loader = batch->GetAsset(0);
    frames.Run(WWWLoader::DeleteDelaySeconds + 0.1f);
    EXPECT_EQ(loader->get_refCount(), 1);
    EXPECT_EQ(loader->get_url(), a);
    batch->RemoveReference();
    EXPECT_EQ(loader->get_url(), "");
}

// Empty URLs give no loaders, so the batch is done from the start with progress 0, yet its
// callback still waits for the next frame.
TEST_F(LoaderBatchTest, EmptyBatchCompletesOnTheNextFrame) {
    int completions = 0;
    auto batch = LoaderBatch::CreateBatch({"", ""}, BatchComplete([&](LoaderBatch*) { ++completions; }), 1, PathType);
    EXPECT_TRUE(batch->get_isDone());
    EXPECT_EQ(batch->get_progress(), 0.0f);
    EXPECT_EQ(completions, 0);
    frames.Step();
    EXPECT_EQ(completions, 1);
    frames.StepFrames(3);
    EXPECT_EQ(completions, 1);
}

// No load is left to trigger the batch, so completion must come from the frame step, not from
// inside CreateBatch, where the caller has no batch pointer yet.
TEST_F(LoaderBatchTest, BatchOfDoneLoadersCompletesOneFrameLaterOnce) {
    const std::string a = Bundle("a"), b = Bundle("b");
    auto keepA = manager->Load(a, nullptr, 1, PathType);
    auto keepB = manager->Load(b, nullptr, 1, PathType);
    keepA->AddReference();
    keepB->AddReference();
    ASSERT_TRUE(Await([&] { return keepA->get_isDone() && keepB->get_isDone(); }));
    int completions = 0;
    auto batch = LoaderBatch::CreateBatch({a, b}, BatchComplete([&](LoaderBatch*) { ++completions; }), 1, PathType);
    EXPECT_EQ(completions, 0);
    frames.Step();
    EXPECT_EQ(completions, 1);
    frames.StepFrames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoaderBatchTest, ResourceLoaderReadsBuiltInResources) {
    testing::WriteBytes(fs::path(engine::Application::dataPath()) / "Resources/texts/hello.txt", "hello");
    struct Case {
        std::string url;
        std::string text;
        bool found;
    };
    for (const Case& c : {Case{"texts/hello", "hello", true}, Case{"texts/none", "", false}}) {
        auto loader = std::make_shared<ResourceLoader>();
        loader->set_url(c.url);
        // Keeps the finished loader from being cleared when BeginLoad ends, so its text and error
        // can still be read.
        loader->AddReference();
        manager->StartCoroutine(loader->BeginLoad());
        ASSERT_TRUE(Await([&] { return loader->get_isDone(); }));
        EXPECT_EQ(loader->get_text(), c.text);
        EXPECT_EQ(loader->get_error().empty(), c.found) << loader->get_error();
        EXPECT_EQ(loader->get_progress(), c.found ? 1.0f : 0.0f);
        // One entry even when nothing was found; it is then null.
        EXPECT_EQ(loader->LoadAll().size(), 1u);
        EXPECT_TRUE(loader->get_allowDelete());
    }
}

}  // namespace
}  // namespace zt::legacy
