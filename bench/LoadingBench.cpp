// The loading facade under load: 10,000 requests over 2,000 bundles with four
// dependencies each (50,000 records waiting), run frame by frame until all
// are done; the per-frame cost of the task and loader updates is the figure.
// The pending list's sort is measured with std::sort against std::stable_sort
// in the same run. Showing a cached 300-object panel through the UI manager
// (instantiate, attach, depth, activate, three hooks) is the second figure.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

#include "core/SingleManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "resources/loading/LoadingTaskManager.h"
#include "resources/loading/ResourceExplorer.h"
#include "resources/loading/SimpleLoaderManager.h"
#include "resources/runtime/UIResourceManager.h"
#include "shell/GameScripts.h"
#include "testing/BundleSetBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/PrefabBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/ZtUIManager.h"
#include "world/SceneConfData.h"

namespace {

// Each iteration asks for every bundle five times (10,000 / 2,000). The main bundles draw on 500
// shared ones, so a shared bundle serves sixteen of them on average (2,000 * 4 / 500).
constexpr int kBundles = 2000;
constexpr int kShared = 500;
constexpr int kRequests = 10000;

// Empties the directory before creating it, so bundles written by an earlier run cannot mix with
// this run's set.
std::filesystem::path MakeRoot(const char* name) {
    auto root = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    return root;
}

std::string MainPath(int i) { return "main/b" + std::to_string(i) + ".bundle"; }
std::string SharedPath(int i) { return "shared/s" + std::to_string(i) + ".bundle"; }

void WriteSet() {
    zt::testing::BundleSetBuilder set;
    for (int i = 0; i < kShared; ++i) set.Bundle(SharedPath(i)).AddText("assets/s.txt", "s");
    for (int i = 0; i < kBundles; ++i) {
        std::vector<std::string> dependencies;
        // The four picks are distinct, because 0, 131, 262 and 393 stay apart modulo 500: bundle 0
        // takes exactly those, bundle 1 takes 7, 138, 269 and 400.
        for (int d = 0; d < 4; ++d) dependencies.push_back(SharedPath((i * 7 + d * 131) % kShared));
        set.Bundle(MainPath(i), dependencies).AddText("assets/m.txt", "m");
    }
    set.Write();
}

void BM_LoadingFrames(benchmark::State& state) {
    engine::StaticState::ResetAll();
    engine::Application::SetDataRoot(MakeRoot("zt-loading-bench"));
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterWorldScripts);
    WriteSet();
    zt::testing::FrameStepper stepper;
    auto* explorer = zt::ResourceExplorer::GetInstance();
    int started = 0;
    explorer->Init([&started] { ++started; });
    // The requests wait until Init has called back, so start-up is not part of the figures.
    stepper.StepUntil([&] { return started > 0; }, 100);
    auto* tasks = zt::LoadingTaskManager::GetInstance();
    auto* loaders = zt::SimpleLoaderManager::GetInstance();
    double worst = 0.0, total = 0.0;
    long frames = 0;
    int maxPending = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<zt::LoadingTaskPtr> held;
        held.reserve(kRequests);
        // The callbacks hold this counter by reference, so they must all have run before the
        // iteration's scope ends. The loop below sees to that: it leaves only when the count
        // reaches kRequests.
        int done = 0;
        // 13 shares no factor with 2,000, so 2,000 requests in a row name 2,000 different bundles:
        // 0, 13, 26 and so on. The last argument runs from 0 to 18, the range the sort benchmark
        // draws its priorities from.
        for (int r = 0; r < kRequests; ++r)
            held.push_back(explorer->ApplyResource(MainPath((r * 13) % kBundles), "b", zt::ResourceLoadedNotify(
                [&done](zt::BaseResource*) { ++done; }), r % 19));
        state.ResumeTiming();
        while (done < kRequests) {
            // The engine's frame polls the bundle requests; the two updates are what is timed.
            state.PauseTiming();
            stepper.Step();
            state.ResumeTiming();
            // The library reports only the sum over an iteration. A separate clock around the two
            // updates gives a value for each frame, which the worst case needs.
            const auto start = std::chrono::steady_clock::now();
            tasks->Update();
            loaders->Update();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
            // Read after the frame's time is taken, so the count does not add to the millisecond
            // figures.
            maxPending = std::max(maxPending, loaders->notLoadedCount());
        }
        state.PauseTiming();
        // The tasks are disposed and one more frame is run while the timer is paused, which keeps
        // the clean-up out of the result.
        for (auto& task : held) task->Dispose(true, true);
        held.clear();
        stepper.Step();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["ms_per_frame_mean"] = frames ? total / static_cast<double>(frames) : 0.0;
    state.counters["ms_per_frame_worst"] = worst;
    state.counters["pending_records_max"] = maxPending;
}
// One iteration is already the whole load from first request to last, so the count is fixed
// instead of letting the library choose one.
BENCHMARK(BM_LoadingFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

template <bool Stable>
void BM_SortPending(benchmark::State& state) {
    // The fixed seed gives both instantiations the same 50,000 priorities in the same order, so
    // the two sorts are compared on equal input.
    std::mt19937 random(7);
    std::vector<std::unique_ptr<zt::ResourceLoadingInfo>> source;
    for (int i = 0; i < 5 * kRequests; ++i) {
        auto info = std::make_unique<zt::ResourceLoadingInfo>();
        // Only 19 values over 50,000 records means about 2,600 records tie on each priority. Ties
        // are where the two sorts differ: the stable one keeps their order.
        info->priority = static_cast<int>(random() % 19);
        source.push_back(std::move(info));
    }
    std::vector<zt::ResourceLoadingInfo*> list;
    for (auto _ : state) {
        state.PauseTiming();
        // The list is refilled in source order each time, since a second pass would otherwise sort
        // an already sorted list. Clearing keeps the capacity, so later refills do not allocate.
        list.clear();
        for (auto& info : source) list.push_back(info.get());
        state.ResumeTiming();
        auto byPriority = [](const zt::ResourceLoadingInfo* a, const zt::ResourceLoadingInfo* b) {
            return a->priority < b->priority;
        };
        if constexpr (Stable)
            std::stable_sort(list.begin(), list.end(), byPriority);
        else
            std::sort(list.begin(), list.end(), byPriority);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_SortPending<false>)->Name("BM_SortPending/std_sort")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortPending<true>)->Name("BM_SortPending/std_stable_sort")->Unit(benchmark::kMicrosecond);

// The hooks only count, so the time measured is that of the engine and the framework, not of work
// done by the panel.
class UIBenchPanel : public zt::UIPanelBase {
public:
    void OnStart() override { ++hooks; }
    void OnRegisterEvent() override { ++hooks; }
    void OnShow() override { ++hooks; }
    int hooks = 0;
};
ZT_SCRIPT(UIBenchPanel, zt::UIPanelBase) {}
void RegisterBenchPanel(engine::ScriptRegistration& r) { ZT_USE_SCRIPT(r, UIBenchPanel); }

void BM_ShowCachedPanel(benchmark::State& state) {
    engine::StaticState::ResetAll();
    engine::Application::SetDataRoot(MakeRoot("zt-showpanel-bench"));
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterGameUiScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterWorldScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterBenchPanel);
    zt::testing::PrefabBuilder panel("BenchPanel");
    // Thirty rows of one object plus nine cells make 300 objects under the root. The row must be
    // held by reference so that the cells join the builder's own node.
    for (int r = 0; r < 30; ++r) {
        auto& row = panel.root().Child("Row" + std::to_string(r));
        for (int c = 0; c < 9; ++c) row.Child("Cell" + std::to_string(c));
    }
    zt::testing::BundleSetBuilder set;
    set.Bundle(1, "BenchPanel").AddPrefab("assets/ui/benchpanel.prefab", panel);
    set.Write();
    zt::testing::FrameStepper stepper;
    int started = 0;
    zt::ResourceExplorer::GetInstance()->Init([&started] { ++started; });
    stepper.StepUntil([&] { return started > 0; }, 100);
    zt::testing::UiPanelFixture panels;
    panels.Panel("BenchPanel", 2);
    panels.InitManager();
    auto* ui = zt::SingleBase<zt::ZtUIManager>::GetInstance();
    auto* resources = zt::UIResourceManager::GetInstance();
    // The prefab's bundle is loaded once and kept: every show below is of the cached prefab.
    resources->LoadPanel("BenchPanel", [](const std::string&, engine::GameObject* object) {
        if (object) engine::Object::DestroyImmediate(object);
    }, true);
    // The bundle load has to end before timing starts, or the first shows would include it.
    stepper.StepUntil([&] { return !resources->IsLoading("BenchPanel"); }, 50);
    for (auto _ : state) {
        // Show: a fresh instance of the cached prefab, the class attached, its depth set, activated.
        resources->LoadPanel("BenchPanel", [ui](const std::string& name, engine::GameObject* object) {
            auto* script = object->AddComponent<UIBenchPanel>();
            script->SetDepth(20);
            object->transform()->SetParent(zt::ZtUIManager::mainParent(), false);
            object->SetActive(true);
            (void)ui;
            (void)name;
        }, false);
        // The hooks run at the engine's Start, within the frame.
        stepper.Step();
        state.PauseTiming();
        // The children are held in a vector of their own, because destroying one changes the
        // parent's list during the walk. Without this clean-up each iteration would leave another
        // 300 objects for the next frame to carry.
        const std::vector<engine::Transform*> shown = zt::ZtUIManager::mainParent()->children();
        for (engine::Transform* object : shown) engine::Object::DestroyImmediate(object->gameObject());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowCachedPanel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
