/*
 * Drives scene loading frame by frame through first loads, repeats of the current scene, reloads,
 * scene changes, overtaken loads and throwing callbacks. The fixture registers scene builders that
 * count their runs, so a test can tell whether a level was really built and whether the transition
 * scene was visited. Loads advance only while frames are stepped: a test starts one, steps until
 * the manager is idle, then looks at the callbacks, the camera and the caches. Extra scene content
 * comes from buildScene, which has to be set before the load that should use it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "combat/effects/ParticleResMgr.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "resources/runtime/SceneResMgr.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "world/camera/TPCamera.h"
#include "world/environment/SceneNodeRefData.h"

namespace zt {
namespace {

using engine::GameObject;

class SceneResMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterScene(SceneResMgr::TransitionScene, [this] { ++transitions; });
        for (const char* name : {"town", "field"}) {
            const std::string scene = name;
            engine::SceneManager::RegisterScene(scene, [this, scene] {
                ++builds[scene];
                // The loaded scene is expected to bring a root of this name with its reference
                // data, which the tests later fetch from the manager.
                auto* root = GameObject::Create(SceneResMgr::SceneRootName);
                root->AddComponent<SceneNodeRefData>();
                if (buildScene) buildScene(root);
            });
        }
        // Spreading a level load over several frames lets tests read progress and start another
        // load while one is still under way.
        engine::SceneManager::SetLoadFrames(3);
        auto* rig = GameObject::Create("game camera");
        camera = rig->AddComponent<engine::Camera>();
        rig->AddComponent<TPCamera>();
        res = SceneResMgr::GetInstance();
    }

    SceneResMgr::LoadDone Done(const std::string& tag) {
        return [this, tag] { done.push_back(tag); };
    }
    // Steps until no load runs, noting the progress read at every frame.
    void RunLoad(std::vector<float>* seen = nullptr) {
        // The limit of 300 frames turns a load that never ends into a failure. An ASSERT in a
        // helper leaves only the helper, so the calling test still runs on.
        ASSERT_TRUE(frames.StepUntil([&] {
            // Reading is not neutral: each call moves the reported value closer to the real one,
            // so the number of reads affects what is seen.
            if (seen) seen->push_back(res->get_progress());
            return !res->get_isLoading();
        }, 300));
    }

    testing::FrameStepper frames;
    SceneResMgr* res = nullptr;
    engine::Camera* camera = nullptr;
    int transitions = 0;
    std::map<std::string, int> builds;
    std::vector<std::string> done;
    std::function<void(GameObject*)> buildScene;
};

TEST_F(SceneResMgrTest, AFirstLoadSkipsTheTransitionAndReportsARisingProgressThatReachesOne) {
    res->LoadScene("town", Done("town"));
    frames.Step();
    EXPECT_TRUE(res->get_isLoading());
    EXPECT_FALSE(camera->enabled()) << "the game camera is off while loading";
    std::vector<float> seen;
    // Taken one frame after the load began, so the time measured up to the end is slightly shorter
    // than the whole load.
    const float started = engine::Time::time();
    RunLoad(&seen);

    EXPECT_EQ(done, std::vector<std::string>{"town"});
    EXPECT_EQ(transitions, 0) << "nothing to leave on the first load";
    EXPECT_EQ(builds["town"], 1);
    EXPECT_EQ(res->get_currentScene(), "town");
    EXPECT_TRUE(camera->enabled());
    EXPECT_GE(engine::Time::time() - started, 0.6f - 1e-3f) << "the settling time";
    // Neighbouring reads may be equal but must never fall, even when the load passes from one part
    // to the next.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]) << "at read " << i;
    EXPECT_FLOAT_EQ(res->get_progress(), 1.0f);

    SceneNodeRefData* ref = res->get_sceneNodeRef();
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->startCalls(), 1);
    EXPECT_FALSE(ref->dynamicLoad());
    EXPECT_TRUE(ref->withSceneFx());
    EXPECT_EQ(ref->quality(), 0);
}

TEST_F(SceneResMgrTest, ProgressWeighsItsPartsAndApproachesByHalves) {
    res->LoadScene("town", Done("town"));
    frames.Step();
    // Leaving is done on a first load; the bundle task (none before the
    // facade starts) is done at once, so 0.2 + 0.5 is the floor while the level loads.
    ASSERT_TRUE(frames.StepUntil([&] { return res->get_loadlbundle_progress() == 1.0f; }, 20));
    // Both reads happen within one frame, so the real progress stays put between them. If it were
    // 0.7 and the first read gave 0.4, the second would have to give 0.55, leaving 0.15 of the 0.3
    // gap.
    const float first = res->get_progress();
    const float second = res->get_progress();
    EXPECT_GT(second, first);
    // The weights add up to 1: 0.1 for the delay, 0.2 for the level, and 0.5 and 0.2 for the two
    // parts that are already done here.
    const float real = 0.1f * res->get_delay_progress() + 0.2f * res->get_loadlevel_progress() + 0.5f + 0.2f;
    EXPECT_NEAR(real - second, (real - first) / 2, 1e-5f) << "half the remaining gap per read";
}

TEST_F(SceneResMgrTest, TheCurrentSceneAgainCompletesAfterOneFrameWithoutLoading) {
    res->LoadScene("town", Done("first"));
    RunLoad();
    // The counter is taken after the first load, so the checks compare differences and do not
    // depend on earlier clears.
    const int particleClears = ParticleResMgr::GetInstance()->clears();

    res->LoadScene("town", Done("same"));
    EXPECT_EQ(ParticleResMgr::GetInstance()->clears(), particleClears + 1) << "resources are still freed";
    EXPECT_FALSE(camera->enabled()) << "off until the next frame";
    // The callback must not run inside LoadScene itself; it comes with the next frame, together
    // with the camera.
    EXPECT_EQ(done.size(), 1u);
    frames.Step();
    EXPECT_EQ(done, (std::vector<std::string>{"first", "same"}));
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(builds["town"], 1);
    EXPECT_EQ(transitions, 0);

    res->LoadScene("", Done("empty"));
    frames.Step();
    EXPECT_EQ(done.back(), "empty") << "an empty name completes the same way";
}

TEST_F(SceneResMgrTest, AReloadKeepsTheCachesAndAnotherSceneLeavesThroughTheTransitionScene) {
    res->LoadScene("town", Done("first"));
    RunLoad();
    const int particleClears = ParticleResMgr::GetInstance()->clears();
    SceneNodeRefData* oldRef = res->get_sceneNodeRef();
    ASSERT_NE(oldRef, nullptr);
    EXPECT_EQ(oldRef->clears(), 0);

    res->ReloadScene(Done("reload"));
    EXPECT_EQ(oldRef->clears(), 1) << "the old scene's references are given back";
    RunLoad();
    EXPECT_EQ(done, (std::vector<std::string>{"first", "reload"}));
    // The second build shows that a reload really loads the level again, unlike asking for the
    // current scene by name.
    EXPECT_EQ(builds["town"], 2);
    EXPECT_EQ(transitions, 0) << "a reload forgets the current scene first";
    EXPECT_EQ(ParticleResMgr::GetInstance()->clears(), particleClears) << "a reload keeps the caches";
    EXPECT_EQ(res->reloadCount(), 1);

    res->LoadScene("field", Done("field"));
    EXPECT_EQ(ParticleResMgr::GetInstance()->clears(), particleClears + 1);
    RunLoad();
    // town is current by now, so going to field is the first load here that has a scene to leave.
    EXPECT_EQ(transitions, 1);
    EXPECT_EQ(builds["field"], 1);
}

TEST_F(SceneResMgrTest, ALoadOvertakenByAnotherNeverCallsBack) {
    res->LoadScene("town", Done("town"));
    // Two frames into a load whose level alone takes three, so town is still loading when field is
    // requested.
    frames.StepFrames(2);
    res->LoadScene("field", Done("field"));
    RunLoad();
    // Steps on for another second after the load has ended, to give a late callback of the
    // overtaken load the chance to show up.
    frames.Run(1.0f);
    EXPECT_EQ(done, std::vector<std::string>{"field"});
    EXPECT_EQ(res->get_currentScene(), "field");
    EXPECT_TRUE(camera->enabled());
}

TEST_F(SceneResMgrTest, AThrowingCallbackIsLoggedAndTheLoadStillEnds) {
    // One callback throws a standard exception and the other a plain int, so both kinds have to be
    // caught. The text names the case and is also what the logged error must contain.
    const std::vector<std::pair<std::string, SceneResMgr::LoadDone>> cases = {
        {"boom", [] { throw std::runtime_error("boom"); }},
        {"non-standard", [] { throw 7; }},
    };
    for (const auto& [text, callback] : cases) {
        SCOPED_TRACE(text);
        testing::LogRecorder log;
        // Each round ends in field, so town is a real load in the second round too and not the
        // shortcut for the current scene.
        res->LoadScene("town", callback);
        RunLoad();
        EXPECT_EQ(log.Errors(text), 1);
        EXPECT_FALSE(res->get_isLoading());
        res->LoadScene("field", Done("after"));
        RunLoad();
        ASSERT_FALSE(done.empty()) << "the next load runs";
        EXPECT_EQ(done.back(), "after");
    }
}

TEST_F(SceneResMgrTest, StaticBatchingTakesOnlySingleMaterialMeshesOfAtMost1024Vertices) {
    auto material = std::make_shared<engine::Material>(std::shared_ptr<engine::Shader>());
    auto mesh = [](int vertices) {
        auto m = std::make_shared<engine::Mesh>();
        // Only the number of vertices matters, so the positions are left at their defaults.
        m->SetVertices(std::vector<engine::Vector3>(static_cast<size_t>(vertices)));
        return m;
    };
    // The builder refers to locals of this test, so the load that runs it has to finish before the
    // test returns.
    buildScene = [&](GameObject* root) {
        auto add = [&](const char* name, GameObject* parent, int vertices, int materials) {
            auto* go = GameObject::Create(name);
            if (parent) go->transform()->SetParent(parent->transform());
            auto* renderer = go->AddComponent<engine::MeshRenderer>();
            renderer->SetSharedMaterials(std::vector<engine::MaterialPtr>(static_cast<size_t>(materials), material));
            // A negative count stands for an object without a mesh filter, while 0 would still add
            // one with an empty mesh.
            if (vertices >= 0) go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh(vertices));
            return go;
        };
        GameObject* group = add("group", root, 1024, 1);
        add("nested", group, 10, 1);
        add("no filter", root, -1, 1);
        add("1025 vertices", root, 1025, 1);
        add("two materials", root, 10, 2);
        add("no material", root, 10, 0);
        // No parent is set, so this object lies outside the scene root and must be left out
        // although its mesh would qualify.
        add("outside", nullptr, 10, 1);
    };
    res->LoadScene("town", Done("town"));
    RunLoad();
    std::vector<std::string> names;
    for (const auto& go : engine::StaticBatchingUtility::combinedObjects()) names.push_back(go->name());
    // The order in which objects are collected is not part of the check.
    std::sort(names.begin(), names.end());
    // 1024 vertices pass and 1025 do not, nested objects are found below their parent, and an
    // object without a filter is taken because there is no mesh to rule it out.
    EXPECT_EQ(names, (std::vector<std::string>{"group", "nested", "no filter"}));
    ASSERT_EQ(engine::StaticBatchingUtility::combinedRoots().size(), 1u);
    EXPECT_EQ(engine::StaticBatchingUtility::combinedRoots()[0]->name(), SceneResMgr::SceneRootName);
}

TEST_F(SceneResMgrTest, SceneQualityIsStoredAndReachesTheLoadedScene) {
    // Set before any scene is loaded, so the value has to be stored and handed to the scene once
    // it arrives.
    SceneResMgr::SetSceneQuality(2);
    EXPECT_EQ(SceneResMgr::get_sceneQuality(), 2);
    SceneResMgr::set_enableSceneFx(false);
    res->LoadScene("town", Done("town"));
    RunLoad();
    SceneNodeRefData* ref = res->get_sceneNodeRef();
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->quality(), 2);
    EXPECT_FALSE(ref->withSceneFx());
    const int calls = ref->qualityCalls();
    SceneResMgr::SetSceneQuality(2);
    EXPECT_EQ(ref->qualityCalls(), calls) << "the stored level again does nothing";
    // A different level reaches the scene that is already loaded, without another load.
    SceneResMgr::SetSceneQuality(1);
    EXPECT_EQ(ref->quality(), 1);
}

}  // namespace
}  // namespace zt
