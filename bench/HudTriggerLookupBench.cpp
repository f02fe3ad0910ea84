// The HUD triggers an event fires, over 2,000 mixed triggers (task, level,
// dungeon and guide forms): the shared result list refilled per call, with
// the heap allocations per call after warm-up, against checking every row
// on its own with the event resolved again for each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "core/Singleton.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "platform/engine/StaticState.h"
#include "protocol/records/entity.pb.h"
#include "testing/HudBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace {

using zt::ConfHudTriggerDataEx;
using zt::bench::allocations;

// Compares two ways of finding the triggers that match an event, using the same generated rows and
// the same four events in rotation. WriteTriggers writes the configuration and gives the player a
// level. One benchmark calls the lookup and also counts allocations; the other walks the rows
// itself and checks those of the right type one by one.
constexpr int TriggerCount = 2000;

// Types 2 to 5 in turn; one in ten of each type fires for the events below.
void WriteTriggers() {
    zt::testing::HudDataSet data;
    for (int i = 0; i < TriggerCount; ++i) {
        const int type = 2 + i % 4;
        // In each run of 40 rows the first four fire, one of each type, which makes 50 firing rows
        // among the 500 of a type.
        const bool fires = i % 40 < 4;
        std::string value;
        switch (type) {
        case 2: value = fires ? "1001,3" : std::to_string(2000 + i) + ",3"; break;
        // Firing rows hold 20 and the others 65 to 97, on either side of the level 30 that both
        // the player and the event carry.
        case 3: value = std::to_string(fires ? 20 : 60 + i % 40); break;
        case 4: value = std::to_string(fires ? 501 : 600 + i); break;
        default: value = fires ? "7,2" : "7," + std::to_string(3 + i % 9); break;
        }
        data.triggers.push_back({.id = i + 1, .ui = "Button" + std::to_string(i), .type = type, .value = value});
    }
    data.Write();
    zt::pb::PBEntity record;
    record.set_entity_id(1);
    record.mutable_position()->set_x(0);
    // The user entity has to be added first, because the next line dereferences it.
    zt::Singleton<zt::EntityManager>::GetInstance()->AddEntity(0, 0, record);
    zt::Singleton<zt::EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(30);
}

struct Event {
    int type;
    std::vector<std::int32_t> params;
};
const std::vector<Event> events = {{2, {1001, 3}}, {3, {30}}, {4, {501}}, {5, {7, 2}}};

void BM_GetConfHudTriggerInfo(benchmark::State& state) {
    engine::StaticState::ResetAll();
    {
        zt::testing::TempDataRoot root;
        WriteTriggers();
        // Runs all four events, so the list has grown for each type before the allocation count is
        // taken.
        for (const Event& e : events) ConfHudTriggerDataEx::GetConfHudTriggerInfo(e.type, e.params);  // warm-up
        const long long before = allocations.load();
        size_t i = 0, found = 0;
        for (auto _ : state) {
            const Event& e = events[i++ % events.size()];
            found += ConfHudTriggerDataEx::GetConfHudTriggerInfo(e.type, e.params).size();
        }
        benchmark::DoNotOptimize(found);
        // A plain value, not a rate: 400 allocations over 200 calls are reported as 2.
        state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(allocations.load() - before) /
                                                           static_cast<double>(state.iterations()));
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_GetConfHudTriggerInfo)->Unit(benchmark::kMicrosecond);

void BM_CheckEveryTriggerAlone(benchmark::State& state) {
    engine::StaticState::ResetAll();
    {
        zt::testing::TempDataRoot root;
        WriteTriggers();
        std::vector<const zt::ConfHudTriggerInfo*> fired;
        // No event can fire more rows than exist, so push_back does not reallocate inside the
        // timed loop.
        fired.reserve(TriggerCount);
        size_t i = 0, found = 0;
        for (auto _ : state) {
            const Event& e = events[i++ % events.size()];
            fired.clear();
            for (const auto& info : ConfHudTriggerDataEx::GetConfHudTriggerData()->trigger_list())
                if (info.trigger_type() == e.type && ConfHudTriggerDataEx::CheckIsTrgger(info, e.params))
                    fired.push_back(&info);
            found += fired.size();
        }
        benchmark::DoNotOptimize(found);
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_CheckEveryTriggerAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
