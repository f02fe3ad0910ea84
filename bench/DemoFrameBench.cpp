// One frame of the demo client: the demo data set, the launch scene and the
// game's managers brought up to the login screen, then frames of 1/30 s with
// nothing arriving, so later work sees what the frame loop itself costs.

#include <benchmark/benchmark.h>

#include "app/ztdemo/DemoData.h"
#include "bench/AllocationCounter.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticState.h"
#include "shell/GameScripts.h"
#include "shell/GameStateManager.h"
#include "shell/LaunchScene.h"
#include "shell/ZtGame.h"
#include "testing/FrameStepper.h"
#include "testing/LoginDataSet.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/TempDataRoot.h"

using zt::bench::allocations;

namespace {

void DemoFrameAtLogin(benchmark::State& state) {
    engine::StaticState::ResetAll();
    zt::testing::TempDataRoot dataRoot;
    zt::app::PrepareDemoData(dataRoot.path());
    // The start-up documents beside the packaged files, so no server is needed.
    zt::testing::LoginDataSet(8000, 9000).WriteLocal(engine::Application::streamingAssetsPath());
    zt::testing::ScriptedNativeFacade nativeSide;
    nativeSide.UseDemoPreset();
    zt::InstallGameScripts();
    zt::LaunchScene::Register();
    engine::SceneManager::LoadScene(zt::LaunchScene::Name);
    zt::testing::FrameStepper frames;
    const bool atLogin = frames.StepUntil(
        [] {
            auto* states = zt::SingleBase<zt::GameStateManager>::GetInstance();
            return zt::ZtGame::Instance() && zt::ZtGame::Instance()->inited() && states->GetCurrentStateId() == 2;
        },
        600);
    if (!atLogin) {
        state.SkipWithError("the demo did not reach the login screen");
        return;
    }
    frames.StepFrames(30);  // let the first panels settle
    const long long before = allocations.load();
    for (auto _ : state) frames.Step();
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations.load() - before) /
                                                        static_cast<double>(state.iterations()));
    engine::StaticState::ResetAll();
}
BENCHMARK(DemoFrameAtLogin)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
