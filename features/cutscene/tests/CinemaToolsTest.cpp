/*
 * Checks that a bare CinemaTools component is enough to get the cinema manager initialised and a
 * configured cutscene playing, with frames stepped until the component says it is ready.
 */
#include <gtest/gtest.h>

#include "features/cutscene/CinemaManager.h"
#include "features/cutscene/CinemaTools.h"
#include "features/cutscene/tests/CutsceneTestSupport.h"
#include "platform/engine/GameObject.h"
#include "testing/BundleSetBuilder.h"

namespace zt {
namespace {

using namespace cutscenetest;

// Only the configuration files and the bundle set's fixed bundles: no game start-up.
TEST(CinemaToolsTest, AToolsSceneCanPlayACutsceneOnceTheResourceExplorerHasStarted) {
    testing::TempDataRoot root;
    testing::FrameStepper frames;
    testing::CutsceneConfigBuilder cinema;
    cinema.Cutscene({.id = 90, .actions = {{.type = 4, .titleId = "t"}}});
    Install(cinema);
    // The bundles have to be on disk before the component is created, and readiness takes several
    // frames, so the wait is capped at 200.
    testing::BundleSetBuilder().Write();
    auto* tools = engine::GameObject::Create("Tools")->AddComponent<CinemaTools>();
    ASSERT_TRUE(frames.StepUntil([&] { return tools->ready(); }, 200));
    CinemaManager* cinemaManager = SingleBase<CinemaManager>::GetInstance();
    cinemaManager->PlayCutscene(90);
    EXPECT_EQ(cinemaManager->state, CinemaManager::StatePlaying);
    EXPECT_TRUE(cinemaManager->inited());
}

}  // namespace
}  // namespace zt
