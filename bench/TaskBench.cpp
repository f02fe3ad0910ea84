// The task manager's hot paths: the initial task list of 300 records over a
// 300-row task sheet (each record looks its task up in the list before it
// is added); the HUD track list over 80 tasks, which sorts the whole list on
// every call and is asked on every task event, against the same walk over a
// copy sorted once, both giving the same tasks.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "features/tasks/TaskManager.h"
#include "platform/engine/StaticState.h"
#include "testing/ItemFixture.h"
#include "testing/TaskFixture.h"
#include "testing/TempDataRoot.h"

namespace {

constexpr int FirstTask = 10000;
// The kinds the HUD lists.
constexpr int Kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// `rows` task rows of every listed kind and mixed levels, and the server's
// records of them in mixed statuses; a fresh process state.
struct TaskWorld {
    explicit TaskWorld(int rows) {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::ItemFixtureBuilder items;
        std::vector<zt::testing::TaskRowSpec> specs;
        for (int i = 0; i < rows; ++i)
            specs.push_back({.id = FirstTask + i,
                             .type = Kinds[i % std::size(Kinds)],
                             .name = "task " + std::to_string(i),
                             .level = (i * 7) % 60,
                             .acceptNpc = 3000 + i % 20,
                             .commitNpc = 3020 + i % 20,
                             .target = "defeat {0}",
                             .tracks = {{2, 0}},
                             .trackArgs = {"1:78"}});
        zt::testing::AddTaskRows(items, specs);
        items.Install();
        for (int i = 0; i < rows; ++i) *records.Add() = zt::testing::MakeTask(FirstTask + i, 1 + i % 3, {{i % 4, 3}});
        tasks = zt::Singleton<zt::TaskManager>::GetInstance();
    }
    ~TaskWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    google::protobuf::RepeatedPtrField<zt::pb::PBTask> records;
    zt::TaskManager* tasks = nullptr;
};

void BM_TaskInitialListOf300(benchmark::State& state) {
    TaskWorld world(300);
    for (auto _ : state) {
        state.PauseTiming();
        world.tasks->ClearTask();
        state.ResumeTiming();
        world.tasks->TaskDataChange(world.records, true);
        benchmark::DoNotOptimize(world.tasks->AllTaskList.data());
    }
    state.SetItemsProcessed(state.iterations() * world.records.size());
}
BENCHMARK(BM_TaskInitialListOf300)->Unit(benchmark::kMicrosecond);

// 80 current tasks, every tenth flagged for tracking.
TaskWorld& TrackWorld(TaskWorld& world) {
    world.tasks->TaskDataChange(world.records, true);
    for (std::size_t i = 0; i < world.tasks->AllTaskList.size(); i += 10) world.tasks->AllTaskList[i]->isTrackTask = true;
    return world;
}

void BM_TrackTasksOf80(benchmark::State& state) {
    TaskWorld world(80);
    TrackWorld(world);
    for (auto _ : state) benchmark::DoNotOptimize(world.tasks->GetTrackTasks().data());
}
BENCHMARK(BM_TrackTasksOf80)->Unit(benchmark::kMicrosecond);

void BM_TrackTasksWalkOverSortedCopy(benchmark::State& state) {
    TaskWorld world(80);
    TrackWorld(world);
    zt::TaskList sorted = world.tasks->AllTaskList;
    zt::TaskManager::SortTasks(sorted);
    zt::TaskList out;
    zt::TaskManager::PickTrackTasks(sorted, out);
    if (out != world.tasks->GetTrackTasks()) {
        state.SkipWithError("the walk over the sorted copy gives other tasks");
        return;
    }
    for (auto _ : state) {
        zt::TaskManager::PickTrackTasks(sorted, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_TrackTasksWalkOverSortedCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
