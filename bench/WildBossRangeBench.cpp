// The wild-boss manager's per-frame range test of the HUD damage entry:
// with no boss tracked (one branch) and with a tracked boss while the player
// stands still in range (the approximate distance and the compare, no event),
// against the same test written with the true distance (std::hypot).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "features/pvp/WildBossManager.h"
#include "platform/engine/StaticState.h"
#include "protocol/records/entity.pb.h"
#include "testing/ChatFixture.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/WildBossFixture.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace {

struct RangeWorld {
    RangeWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::ItemFixtureBuilder items;
        zt::testing::AddObject(items, zt::testing::WildBossConfigObject({.items = {{.bossId = 301}}, .distance = 25}));
        items.Install();
        zt::pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position()->set_x(10);
        record.mutable_position()->set_z(12);
        zt::Singleton<zt::EntityManager>::GetInstance()->AddEntity(1, 0, record);
        bosses = zt::SingleBase<zt::WildBossManager>::GetInstance();
        bosses->Init();
    }
    ~RangeWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    void Track() {
        bosses->bossEntityId = 501;
        bosses->bossPos = engine::Vector3(20, 0, 20);
        bosses->DoUpdate(0.016f);  // the entry shows once; later frames change nothing
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::WildBossManager* bosses = nullptr;
};

void BM_WildBossRangeNoBossTracked(benchmark::State& state) {
    RangeWorld world;
    for (auto _ : state) world.bosses->DoUpdate(0.016f);
}
BENCHMARK(BM_WildBossRangeNoBossTracked)->Unit(benchmark::kNanosecond);

void BM_WildBossRangeTrackedBoss(benchmark::State& state) {
    RangeWorld world;
    world.Track();
    if (!world.bosses->showDamageRank) {
        state.SkipWithError("the tracked boss is not in range");
        return;
    }
    for (auto _ : state) world.bosses->DoUpdate(0.016f);
}
BENCHMARK(BM_WildBossRangeTrackedBoss)->Unit(benchmark::kNanosecond);

// Baseline: the same look-ups with the true distance.
void BM_WildBossRangeTrueDistanceBaseline(benchmark::State& state) {
    RangeWorld world;
    world.Track();
    zt::EntityManager* entities = zt::Singleton<zt::EntityManager>::GetInstance();
    for (auto _ : state) {
        const zt::UserEntity* user = entities->get_userEntity();
        const engine::Vector3& at = user->get_position();
        const engine::Vector3& boss = world.bosses->bossPos;
        const bool inside = std::hypot(boss.x - at.x, boss.z - at.z) < world.bosses->distance();
        benchmark::DoNotOptimize(inside);
    }
}
BENCHMARK(BM_WildBossRangeTrueDistanceBaseline)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
