// The activity calendar's look-up by id over 250 configured activities: the
// manager's own look-up (its id-to-first-index map, adopted as it was tens of
// times faster than its walk over the list) against such a map built here
// from the same list (same answers, checked before timing).
#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "features/activities/ActivityManager.h"
#include "platform/engine/StaticState.h"
#include "testing/ActivityFixture.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"

namespace {

constexpr int Activities = 250, FirstActivity = 1001000000;

struct ActivityWorld {
    ActivityWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::ActivitiesConfigSpec config;
        for (int i = 0; i < Activities; ++i)
            config.activities.push_back({.id = FirstActivity + i, .weight = i % 9, .joinTimes = 1 + i % 3});
        zt::testing::ItemFixtureBuilder items;
        items.Object(zt::ActivityManager::ConfigName, "ConfActivitiesConfig", zt::testing::ActivitiesConfigBytes(config));
        items.Install();
        activities = zt::Singleton<zt::ActivityManager>::GetInstance();
        activities->InitActivity();
        // Asked in a scattered order, every id once per round.
        for (int i = 0; i < Activities; ++i) ids.push_back(FirstActivity + (i * 97) % Activities);
    }
    ~ActivityWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::ActivityManager* activities = nullptr;
    std::vector<int> ids;
};

void BM_ActivityInfoByIdOver250(benchmark::State& state) {
    ActivityWorld world;
    if (world.activities->get_activityInfos().size() != Activities) {
        state.SkipWithError("the configuration did not give 250 activities");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.activities->GetActivityInfo(world.ids[next]));
        next = next + 1 == world.ids.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_ActivityInfoByIdOver250)->Unit(benchmark::kNanosecond);

void BM_ActivityInfoByIdThroughFirstIndexMap(benchmark::State& state) {
    ActivityWorld world;
    const auto& infos = world.activities->get_activityInfos();
    std::unordered_map<int, std::size_t> firstIndex;
    for (std::size_t i = 0; i < infos.size(); ++i) firstIndex.emplace(infos[i]->get_id(), i);
    auto find = [&](int id) -> zt::ActivityInfo* {
        const auto found = firstIndex.find(id);
        return found == firstIndex.end() ? nullptr : infos[found->second].get();
    };
    for (int id : world.ids)
        if (find(id) != world.activities->GetActivityInfo(id)) {
            state.SkipWithError("the map answers another activity");
            return;
        }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(find(world.ids[next]));
        next = next + 1 == world.ids.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_ActivityInfoByIdThroughFirstIndexMap)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
