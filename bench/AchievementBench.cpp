// The achievement manager with 600 configured achievements over their tasks:
// 300 task-change events (1014) in one frame and then the frame's update,
// against the same events each followed by its own recomputation; and the
// list page's filter and order over 600 records of one category.
// Targets: the frame of 300 changes ≤ 120 µs in all (≥ 50× the per-event
// recomputation); the list ≤ 25 µs.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/ClientEventManager.h"
#include "features/activities/AchievementMgr.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/StaticState.h"
#include "testing/AchievementFixture.h"
#include "testing/ItemFixture.h"
#include "testing/TaskFixture.h"
#include "testing/TempDataRoot.h"

namespace {

constexpr int Achievements = 600, Changes = 300, FirstTask = 500000;

struct AchievementWorld {
    AchievementWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::AchievementConfigSpec config;
        zt::testing::AchievementType2Spec node{.id = 11, .name = "all"};
        zt::testing::ItemFixtureBuilder items;
        for (int i = 0; i < Achievements; ++i) {
            node.achievements.push_back({.taskId = FirstTask + i, .dropPoint = 1 + i % 7, .hide = i % 7 == 0});
            items.SheetRow(FirstTask + i, "ConfTaskInfo", zt::testing::AchievementTaskRowBytes(FirstTask + i, "", {}));
        }
        config.firsts = {{.id = 1, .name = "one", .seconds = {node}}};
        for (int level = 1; level <= 20; ++level)
            config.levels.push_back({.level = level, .minPoint = level * 100, .maxPoint = (level + 1) * 100});
        items.Object(zt::AchievementMgr::ConfigName, "ConfAchievement", zt::testing::AchievementConfigBytes(config));
        items.Install();
        mgr = zt::Singleton<zt::AchievementMgr>::GetInstance();
        google::protobuf::RepeatedPtrField<zt::pb::PBTask> tasks;
        for (int i = 0; i < Achievements; ++i)
            *tasks.Add() = zt::testing::MakeTask(FirstTask + i, i % 3 == 0 ? 3 : i % 5 == 0 ? 4 : 2, {{1, 5}});
        zt::Singleton<zt::TaskManager>::GetInstance()->OnTaskChangeNotify(tasks);
        mgr->OnUpdate(0);
        events = zt::MonoBehaviourSingle<zt::ClientEventManager>::GetInstance();
    }
    ~AchievementWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    void Change(int i) { events->PushEvent(zt::AchievementMgr::TaskChangedEvent, true, 0.0f, FirstTask + (i * 7) % Achievements, 2); }

    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::AchievementMgr* mgr = nullptr;
    zt::ClientEventManager* events = nullptr;
};

void BM_AchievementFrameOf300Changes(benchmark::State& state) {
    AchievementWorld world;
    if (world.mgr->AchivementDict.size() != Achievements) {
        state.SkipWithError("the configuration did not give 600 achievements");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < Changes; ++i) world.Change(i);
        world.mgr->OnUpdate(0);
    }
}
BENCHMARK(BM_AchievementFrameOf300Changes)->Unit(benchmark::kMicrosecond);

void BM_AchievementRecomputedOnEachOf300Changes(benchmark::State& state) {
    AchievementWorld world;
    for (auto _ : state)
        for (int i = 0; i < Changes; ++i) {
            world.Change(i);
            world.mgr->OnUpdate(0);
        }
}
BENCHMARK(BM_AchievementRecomputedOnEachOf300Changes)->Unit(benchmark::kMicrosecond);

void BM_AchievementListOf600(benchmark::State& state) {
    AchievementWorld world;
    const zt::AchievementInfoPtr first = world.mgr->AchivementDict.Values().front();
    world.mgr->CurrentType1 = first->Type1;
    world.mgr->CurrentType2 = first->Type2;
    world.mgr->UpdateFiltedAchiveList();
    if (world.mgr->FiltedAchiveList.empty()) {
        state.SkipWithError("no record in the list");
        return;
    }
    for (auto _ : state) {
        world.mgr->UpdateFiltedAchiveList();
        benchmark::DoNotOptimize(world.mgr->FiltedAchiveList.data());
    }
}
BENCHMARK(BM_AchievementListOf600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
