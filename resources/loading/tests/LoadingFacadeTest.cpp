/*
 * Runs the resource loading facade end to end on bundles written to a temporary data root. Each
 * test describes its bundles in the set, writes them, starts the explorer and then steps frames by
 * hand, because requests are answered from the frame loop. Callbacks append to a shared list,
 * whose length and order the tests read as proof of what completed and when. Stalled and slowed
 * bundle reads make time-outs, overlaps and start order visible. Bundles must be described before
 * the set is written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "resources/loading/LoadPriority.h"
#include "resources/loading/ResourceConst.h"
#include "resources/loading/ResourcePath.h"
#include "resources/loading/ResourceExplorer.h"
#include "resources/loading/SimpleLoaderManager.h"
#include "testing/BundleSetBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/PrefabBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/SceneConfData.h"

namespace zt {
namespace {

// The arrival list holds one entry per callback, so a resource requested twice appears twice. Its
// pointers are borrowed; the fixture does not delete them.
class LoadingFacadeTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterWorldScripts);
        explorer = ResourceExplorer::GetInstance();
    }
    // A text bundle at `path`, with its dependencies.
    void TextBundle(const std::string& path, std::vector<std::string> dependencies = {}) {
        // The text carries the bundle's own path, so a test can tell that it was handed the right
        // content.
        set.Bundle(path, std::move(dependencies)).AddText("assets/" + path + ".txt", "text of " + path);
    }
    // Init on the written set and frames until the start-up action ran.
    void Start() {
        set.Write();
        explorer->Init([this] { ++started; });
        // A failed ASSERT leaves only this helper; the calling test carries on with its next
        // statement.
        ASSERT_TRUE(stepper.StepUntil([this] { return started > 0; }, 100));
    }
    LoadingTaskPtr Apply(const std::string& path, int type = LoadPriority::UIPanel) {
        return explorer->ApplyResource(path, path, ResourceLoadedNotify([this](BaseResource* resource) {
            arrived.push_back(resource);
        }), type);
    }
    static std::vector<std::string> Keys(const LoadingTask& task) {
        std::vector<std::string> keys;
        for (const BaseResource* resource : task.Resources()) keys.push_back(resource->ResourceKey());
        return keys;
    }

    testing::BundleSetBuilder set;
    testing::FrameStepper stepper;
    ResourceExplorer* explorer = nullptr;
    int started = 0;
    std::vector<BaseResource*> arrived;
};

TEST_F(LoadingFacadeTest, StartUpReadsTheManifestThenPreloadsShadersAndSceneConfigurations) {
    set.Shaders({"Zt/A", "Zt/B", "Zt/C", "Zt/D"}).SceneConf("Town", {"model/tree.bundle"});
    TextBundle("scene/town.bundle", {"model/tree.bundle", "material/bark.bundle"});
    TextBundle("model/tree.bundle");
    TextBundle("material/bark.bundle");
    set.Write();
    // Without a manifest the name comes back unchanged; once start-up is over the same call gives
    // "ui/loginpanel.bundle".
    EXPECT_EQ(explorer->GetPath("LoginPanel", 1), "LoginPanel");  // before Init
    EXPECT_FLOAT_EQ(explorer->shader_progress(), 0.0f);

    explorer->Init([this] { ++started; });
    std::vector<float> progress;
    // Progress is sampled after each frame, so the last sample belongs to the frame in which the
    // start-up action ran.
    for (int frame = 0; frame < 30 && started == 0; ++frame) {
        stepper.Step();
        progress.push_back(explorer->shader_progress());
    }
    ASSERT_EQ(started, 1);
    // One shader per frame: the bar moves through several values before it is full.
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // Four shaders loaded one at a time leave room for three steps short of full, so at least
    // three samples must lie strictly between 0 and 1.
    EXPECT_GE(std::count_if(progress.begin(), progress.end(), [](float p) { return p > 0.0f && p < 1.0f; }), 3);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The extra frames would expose a start-up action that runs a second time.
    stepper.StepFrames(5);
    EXPECT_EQ(started, 1);

    // Started again before the first start-up ended: both end, each once.
    int again = 0;
    explorer->Init([&again] { ++again; });
    // The two actions add different amounts so that the sum tells them apart: 11 means each ran
    // once, while 12 or 21 would mean that one of them ran twice.
    explorer->Init([&again] { again += 10; });
    ASSERT_TRUE(stepper.StepUntil([&] { return again >= 11; }, 60));
    stepper.StepFrames(5);
    EXPECT_EQ(again, 11);

    EXPECT_EQ(explorer->GetPath("LoginPanel", 1), "ui/loginpanel.bundle");
    ASSERT_EQ(explorer->dependencies()->sceneConfs.count("Town"), 1u);
    // The tree is named in the scene's configuration and is left out here, while the full
    // dependency list below still contains it.
    EXPECT_EQ(*explorer->GetSceneDependencies("Town", true),
              (std::vector<std::string>{"scene/town.bundle", "material/bark.bundle"}));
    EXPECT_EQ(*explorer->GetAllDependencies("scene/town.bundle"),
              (std::vector<std::string>{"model/tree.bundle", "material/bark.bundle"}));
}

// The flags say which parts of the bundle set exist and whether the scene configuration read is
// held back. The error count covers only log lines that mention the manifest.
struct StartUpCase {
    const char* name;
    bool manifest, shaders, sceneConf, stallSceneConf;
    int errors;
};

class StartUpTest : public LoadingFacadeTest, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUpTest, EndsOnceWhateverArrivesFirstOrIsMissing) {
    const StartUpCase& c = GetParam();
    // Everything is described first and the case then takes parts away, so the cases differ only
    // in what is missing.
    set.Shaders({"Zt/A", "Zt/B"}).SceneConf("Town", {});
    if (!c.manifest) set.WithoutManifest();
    if (!c.shaders) set.WithoutShaders();
    if (!c.sceneConf) set.WithoutSceneConf();
    set.Write();
    testing::LogRecorder log;
    const std::string confFile = ResourcePath::GetBundlePath(ResourceConst::get_bundleSceneConf());
    // The stall has to be in place before Init, or the configuration could be read before it takes
    // effect.
    if (c.stallSceneConf) engine::AssetBundle::StallRequests(confFile, true);
    explorer->Init([this] { ++started; });
    BundleDependcies* dependencies = explorer->dependencies();
    if (c.stallSceneConf) {
        // Shader loading must begin while the configuration is held, and ten more frames must not
        // end the start-up. This shows that it waits for both parts, in whichever order they
        // arrive.
        ASSERT_TRUE(stepper.StepUntil([&] { return dependencies->shaderStarted; }, 50));
        stepper.StepFrames(10);
        EXPECT_EQ(started, 0);
        EXPECT_FALSE(dependencies->sceneConfDone);
        engine::AssetBundle::StallRequests(confFile, false);
    }
    ASSERT_TRUE(stepper.StepUntil([&] { return started > 0; }, 60));
    stepper.StepFrames(5);
    EXPECT_EQ(started, 1);
    // A missing shader bundle or scene configuration adds no manifest error; the count is 1 only
    // in the two cases without a manifest.
    EXPECT_EQ(log.Errors("manifest"), c.errors);
    EXPECT_EQ(dependencies->sceneConfs.size(), c.sceneConf ? 1u : 0u);
    EXPECT_EQ(dependencies->manifest() != nullptr, c.manifest);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartUpTest,
                         ::testing::Values(StartUpCase{"everything", true, true, true, false, 0},
                                           StartUpCase{"shadersFirst", true, true, true, true, 0},
                                           StartUpCase{"noManifest", false, true, true, false, 1},
                                           StartUpCase{"noShaderBundle", true, false, true, false, 0},
                                           StartUpCase{"noSceneConfiguration", true, true, false, false, 0},
                                           StartUpCase{"nothingAtAll", false, false, false, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingFacadeTest, DependenciesComeInManifestOrderAndTheCallbackOnALaterFrame) {
    TextBundle("ui/loginpanel.bundle", {"ui/atlas.bundle", "ui/font.bundle"});
    TextBundle("ui/atlas.bundle", {"ui/common.bundle"});
    TextBundle("ui/font.bundle");
    TextBundle("ui/common.bundle");
    Start();

    LoadingTaskPtr task = Apply("ui/loginpanel.bundle");
    ASSERT_NE(task, nullptr);
    // The common bundle is a dependency of the atlas and not of the panel, so its presence shows
    // that indirect dependencies are followed. The requested bundle comes last.
    EXPECT_EQ(Keys(*task), (std::vector<std::string>{"ui/atlas.bundle", "ui/common.bundle", "ui/font.bundle",
                                                     "ui/loginpanel.bundle"}));
    // The task holds one reference to each resource, dependencies included.
    for (const BaseResource* resource : task->Resources()) EXPECT_EQ(resource->refCount, 1);
    EXPECT_EQ(task->GetMainResource()->ResourceKey(), "ui/loginpanel.bundle");
    EXPECT_TRUE(arrived.empty());  // never inside the request

    ASSERT_TRUE(stepper.StepUntil([this] { return !arrived.empty(); }, 20));
    EXPECT_TRUE(task->IsDone());
    EXPECT_FLOAT_EQ(task->progress(), 1.0f);
    ASSERT_EQ(arrived.size(), 1u);
    BaseResource* main = arrived[0];
    EXPECT_EQ(main, task->GetMainResource());
    EXPECT_TRUE(main->IsLoaded());
    EXPECT_FALSE(main->IsInvalid());
    for (const BaseResource* resource : task->Resources()) EXPECT_EQ(resource->State(), BaseResource::StateLoaded);
    ASSERT_NE(main->LoadAllAssets(), nullptr);
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(main->LoadAllAssets()->front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "text of ui/loginpanel.bundle");

    // A loaded resource needs no dependencies; its task still answers on a later frame.
    LoadingTaskPtr again = Apply("ui/loginpanel.bundle");
    EXPECT_EQ(Keys(*again), (std::vector<std::string>{"ui/loginpanel.bundle"}));
    // The count is still 1 right after the request, although the resource is already loaded; one
    // frame later it is 2.
    EXPECT_EQ(arrived.size(), 1u);
    stepper.Step();
    EXPECT_EQ(arrived.size(), 2u);
    // The first task was never disposed, so its reference and the new one add up.
    EXPECT_EQ(main->refCount, 2);
}

TEST_F(LoadingFacadeTest, DisposalUnloadsAndFailuresStillCompleteAsInvalid) {
    auto prefab = testing::PrefabBuilder("Panel");
    prefab.root().Child("Body");
    set.Bundle("ui/panel.bundle").AddPrefab("assets/panel.prefab", prefab);
    TextBundle("ui/corrupt.bundle");
    // The bundle is described as a normal one first and then marked as corrupt, so its file exists
    // but cannot be loaded.
    set.CorruptBundle("ui/corrupt.bundle");
    Start();

    // Two requests in one frame share one resource and one read.
    LoadingTaskPtr first = Apply("ui/panel.bundle");
    LoadingTaskPtr second = Apply("ui/panel.bundle");
    BaseResource* panel = first->GetMainResource();
    EXPECT_EQ(panel, second->GetMainResource());
    // Sharing the resource does not merge the tasks: each holds its own reference and each gets
    // its own callback.
    EXPECT_EQ(panel->refCount, 2);
    ASSERT_TRUE(stepper.StepUntil([this] { return arrived.size() == 2; }, 20));
    EXPECT_EQ(arrived[0], arrived[1]);
    engine::GameObject* a = panel->Instantiate<engine::GameObject>();
    engine::GameObject* b = panel->Instantiate<engine::GameObject>();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);  // every caller gets its own copy
    EXPECT_EQ(a->transform()->childCount(), 1);

    first->Dispose(true, true);
    EXPECT_EQ(panel->refCount, 1);
    EXPECT_TRUE(panel->IsLoaded());  // still held by the second task
    second->Dispose(true, true);
    // A task gives back its references once. Without that rule the repeated call would push the
    // count below zero or take a reference held by another task.
    second->Dispose(true, true);  // releases nothing more
    EXPECT_EQ(panel->refCount, 0);
    // Releasing the last reference puts the resource back into the waiting state instead of
    // destroying it, so the same pointer can be checked again after the third request.
    EXPECT_EQ(panel->State(), BaseResource::StateWaiting);
    EXPECT_EQ(panel->Instantiate<engine::GameObject>(), nullptr);
    LoadingTaskPtr third = Apply("ui/panel.bundle");
    ASSERT_TRUE(stepper.StepUntil([this] { return arrived.size() == 3; }, 20));
    EXPECT_TRUE(panel->IsLoaded());
    EXPECT_NE(panel->Instantiate<engine::GameObject>(), nullptr);

    // Missing, corrupt, refused and timed-out reads complete as invalid, callbacks and all.
    engine::AssetBundle::StallRequests(ResourcePath::GetBundlePath("ui/panel.bundle"), true);
    // Dropping the last reference unloads the panel, so the request below has to read the file
    // again and runs into the stall set just before.
    third->Dispose(true, true);
    testing::LogRecorder log;
    for (const char* path : {"ui/missing.bundle", "ui/corrupt.bundle", "../outside.bundle", "ui/panel.bundle"})
        Apply(path);
    // Three loads succeeded earlier and three of the four new requests fail without waiting for a
    // time-out, which makes six. The stalled panel is the one still outstanding.
    ASSERT_TRUE(stepper.StepUntil([this] { return arrived.size() == 6; }, 40));
    stepper.Run(14.0f);
    EXPECT_EQ(arrived.size(), 6u);  // the stalled read is still given time
    // Together with the 14 seconds before, this makes at least 15.5 seconds, enough for the read
    // to be given up.
    stepper.Run(1.5f);
    ASSERT_EQ(arrived.size(), 7u);
    // Entries 0 to 2 are the earlier successful loads; 3 to 6 are the four failures.
    for (size_t i = 3; i < 7; ++i) {
        // Loaded means that the attempt is over, not that there is content, so callers must also
        // ask IsInvalid.
        EXPECT_TRUE(arrived[i]->IsLoaded()) << arrived[i]->ResourceKey();
        EXPECT_TRUE(arrived[i]->IsInvalid()) << arrived[i]->ResourceKey();
        EXPECT_EQ(arrived[i]->LoadAllAssets(), nullptr);
    }
    EXPECT_EQ(arrived.back()->ResourceKey(), "ui/panel.bundle");
    EXPECT_GE(log.Errors("outside"), 1);
    // An empty path yields no task at all, unlike a missing file, which yields a task that
    // completes as invalid.
    EXPECT_EQ(explorer->ApplyResource("", "", {}, 5), nullptr);
}

// A read given up after its time-out still finishes inside the engine and
// registers its bundle there. The next request for that file must get a
// working bundle, whether the late read ends before that request or after.
TEST_F(LoadingFacadeTest, ABundleReadThatTimedOutLeavesTheNextRequestAWorkingBundle) {
    auto prefab = testing::PrefabBuilder("Panel");
    set.Bundle("ui/panel.bundle").AddPrefab("assets/panel.prefab", prefab);
    Start();
    const std::string file = ResourcePath::GetBundlePath("ui/panel.bundle");
    // The engine's own list is the only place where an abandoned read shows up, since no task is
    // waiting for it any more.
    auto loadedBundles = [] { return engine::AssetBundle::GetAllLoadedAssetBundles().size(); };
    for (const bool lateReadEndsFirst : {true, false}) {
        SCOPED_TRACE(lateReadEndsFirst ? "the late read ends before the next request" : "the next request comes first");
        // The arrival counts below start from zero in each pass, while the baseline of loaded
        // bundles is taken afresh.
        arrived.clear();
        const size_t before = loadedBundles();
        engine::AssetBundle::StallRequests(file, true);
        LoadingTaskPtr first = Apply("ui/panel.bundle");
        stepper.Run(15.5f);
        ASSERT_EQ(arrived.size(), 1u);
        ASSERT_TRUE(arrived[0]->IsInvalid()) << "timed out";
        // The invalid resource must be released, so that the next request starts a new read
        // instead of being answered with the failed result.
        first->Dispose(true, true);

        testing::LogRecorder log;
        if (lateReadEndsFirst) {
            engine::AssetBundle::StallRequests(file, false);
            // One bundle more than the baseline shows that the late read has finished and
            // registered its result before the new request is made.
            ASSERT_TRUE(stepper.StepUntil([&] { return loadedBundles() == before + 1; }, 20));
        }
        LoadingTaskPtr next = Apply("ui/panel.bundle");
        if (!lateReadEndsFirst) {
            // Three frames under the stall let the new request get under way while the old read is
            // still unfinished; lifting the stall then lets both go on.
            stepper.StepFrames(3);
            engine::AssetBundle::StallRequests(file, false);
        }
        ASSERT_TRUE(stepper.StepUntil([this] { return arrived.size() == 2; }, 40));
        EXPECT_FALSE(arrived[1]->IsInvalid());
        EXPECT_NE(arrived[1]->Instantiate<engine::GameObject>(), nullptr);
        // The engine refuses to load a bundle file that it already holds, so this error would mean
        // that the late bundle got in the way of the new read.
        EXPECT_EQ(log.Errors("already loaded"), 0);
        next->Dispose(true, true);
        EXPECT_EQ(loadedBundles(), before) << "given back, the bundle leaves the engine";
    }
}

TEST_F(LoadingFacadeTest, SchedulingLimitsPrioritiesAndTheAllowLimit) {
    for (const char* path : {"a.bundle", "b.bundle", "c.bundle", "d.bundle", "e.bundle"}) TextBundle(path);
    Start();
    auto* loaders = SimpleLoaderManager::GetInstance();
    // Reads that last several frames stay visible to the sampling below, which looks at the states
    // once per frame.
    engine::AssetBundle::SetRequestFrames(4);

    struct Case {
        // A smaller type number starts earlier, so with one loader the types 12, 9 and 2 start as
        // c, b, a. Equal types keep the order of their requests.
        const char* name;
        int maxLoaders;
        std::vector<std::pair<std::string, int>> requests;  // path and type, applied in one frame
        int allowOnly;                                      // -1: no limit
        std::vector<std::string> startOrder;                // by the frame they leave the waiting state
        int maxAtOnce;
    } cases[] = {
        {"two loaders at a time", 2, {{"a.bundle", 9}, {"b.bundle", 9}, {"c.bundle", 9}, {"d.bundle", 9}, {"e.bundle", 9}},
         -1, {"a.bundle", "b.bundle", "c.bundle", "d.bundle", "e.bundle"}, 2},
        {"smaller types first", 1, {{"a.bundle", 12}, {"b.bundle", 9}, {"c.bundle", 2}}, -1,
         {"c.bundle", "b.bundle", "a.bundle"}, 1},
        {"a second record for a waiting resource starts nothing", 1, {{"a.bundle", 9}, {"a.bundle", 9}, {"b.bundle", 9}},
         -1, {"a.bundle", "b.bundle"}, 1},
        {"only allowed types start under the limit", 5, {{"a.bundle", 9}, {"b.bundle", 5}}, 5, {"b.bundle"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loaders->set_MaxLoadingCount(c.maxLoaders);
        if (c.allowOnly >= 0) explorer->EnableLimitAndRegisterAllow(c.allowOnly);
        std::vector<LoadingTaskPtr> tasks;
        std::vector<BaseResource*> watched;
        for (const auto& [path, type] : c.requests) {
            tasks.push_back(Apply(path, type));
            // Two requests for one path return the same resource. Watching it twice would count a
            // single read as two and break the limit check.
            if (std::find(watched.begin(), watched.end(), tasks.back()->GetMainResource()) == watched.end())
                watched.push_back(tasks.back()->GetMainResource());
        }
        std::vector<std::string> order;
        int most = 0;
        // All frames are run even when the expected starts are over, so that a start which should
        // have been held back is noticed.
        for (int frame = 0; frame < 60; ++frame) {
            stepper.Step();
            int reading = 0;
            for (BaseResource* resource : watched) {
                if (resource->State() == BaseResource::StateLoading) ++reading;
                // Resources that start in the same frame are noted in the order of their requests,
                // because the loop walks the watched list in that order.
                if (resource->State() != BaseResource::StateWaiting &&
                    std::find(order.begin(), order.end(), resource->ResourceKey()) == order.end())
                    order.push_back(resource->ResourceKey());
            }
            // Keeps the highest number of reads seen in one frame, to be compared with the loader
            // limit or with the number of resources allowed to start.
            most = std::max(most, reading);
        }
        EXPECT_EQ(order, c.startOrder);
        EXPECT_EQ(most, c.maxAtOnce);
        if (c.allowOnly >= 0) {
            EXPECT_EQ(loaders->notLoadedCount(), 1);  // the sound waits for the limit to go
            explorer->DisableLimitAndRegisterAllow();
            stepper.StepFrames(10);
            EXPECT_EQ(loaders->notLoadedCount(), 0);
        }
        // Releasing the tasks returns the shared paths to the waiting state, so the next case has
        // to load them again.
        for (auto& task : tasks) task->Dispose(true, true);
    }

    // The request for 50 is cut to the 20 loader slots; the two calls after it switch to the scene
    // count of 10 and back to the normal count of 2.
    loaders->set_MaxLoadingCount(50);
    EXPECT_EQ(loaders->MaxLoadingCount(), 20);
    explorer->SetMaxLoaderCount();
    EXPECT_EQ(loaders->MaxLoadingCount(), 10);
    explorer->RecoverNormalLoaderCount();
    EXPECT_EQ(loaders->MaxLoadingCount(), 2);
}

TEST_F(LoadingFacadeTest, TaskParametersAndAFailingCallback) {
    TextBundle("a.bundle");
    TextBundle("b.bundle");
    Start();
    // The receiver throws on purpose, to show that one broken callback does not stop the
    // completion of other tasks.
    LoadingTaskPtr task = explorer->ApplyResource("a.bundle", "a", ResourceLoadedNotify([](BaseResource*) {
        throw std::runtime_error("receiver broke");
    }), 5, 0, false, runtime::MakeBoxArray(7, std::string("seven")));
    EXPECT_EQ(task->GetParameter<int>(0), 7);
    EXPECT_EQ(task->GetParameter<std::string>(1), "seven");
    // Parameter 0 holds a number, so asking for text gives an empty string. An index past the end
    // or below zero gives the default value in the same way.
    EXPECT_EQ(task->GetParameter<std::string>(0), "");
    EXPECT_EQ(task->GetParameter<int>(5), 0);
    EXPECT_EQ(task->GetParameter<int>(-1), 0);
    LoadingTaskPtr other = Apply("b.bundle");
    testing::LogRecorder log;
    // Only the request for b.bundle writes to the list, so an arrival shows that the loop went on
    // after the exception.
    ASSERT_TRUE(stepper.StepUntil([this] { return !arrived.empty(); }, 20));
    EXPECT_EQ(log.Errors("receiver broke"), 1);
    EXPECT_TRUE(task->IsDone());
    stepper.StepFrames(3);
    EXPECT_EQ(log.Errors("receiver broke"), 1);  // the task was still removed

    // Disposed before it completes: dropped without a callback, the read goes on.
    explorer->set_pause(true);
    LoadingTaskPtr dropped = Apply("c.bundle");
    dropped->Dispose(true, true);
    explorer->set_pause(false);
    stepper.StepFrames(5);
    // The one entry is the earlier arrival of b.bundle; the dropped task must not have added
    // another.
    EXPECT_EQ(arrived.size(), 1u);
}

}  // namespace
}  // namespace zt
