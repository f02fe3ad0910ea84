// Effect bookkeeping under load: the per-frame pass over 1,000 running
// attached effects; taking one down by runtime id through the id index
// against the newest-first walk over the running list (the same effect is
// checked to be found before timing); and a particle instance taken and
// given back on a warm cache, with the engine's object count reported.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "combat/effects/AttachedFxManager.h"
#include "combat/effects/ParticleManager.h"
#include "combat/effects/ParticleResMgr.h"
#include "core/ComponentPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/StaticState.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/TempDataRoot.h"

namespace {

constexpr int Running = 1000;

struct Effects {
    Effects() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::CombatConfigBuilder tables;
        tables.Effect({.id = 11, .name = "fx_bench", .repeat = 1});
        tables.Install();
        // A warm template: copies are made at once, no load waits.
        engine::GameObject* templete = engine::GameObject::Create("fx_bench");
        templete->AddComponent<engine::ParticleSystem>();
        zt::ParticleResMgr::GetInstance()->AddTemplete("fx_bench", templete);
        for (int i = 0; i < Running; ++i) ids.push_back(Fx()->AddFxByEffectID4Actor(11, nullptr, 1, 0));
        Fx()->OnUpdate(0);  // every effect live with its particle
    }
    ~Effects() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    static zt::AttachedFxManager* Fx() { return zt::AttachedFxManager::GetInstance(); }

    std::unique_ptr<zt::testing::TempDataRoot> root;
    std::vector<int> ids;
};

// Dropped at the end of main, while the managers the effects call back
// into on their way out still exist (not among the static destructors).
Effects* world = nullptr;

Effects& World() {
    if (!world) world = new Effects();
    Effects& effects = *world;
    static const bool checked = [&effects] {
        if (effects.Fx()->ActiveCount() != Running) {
            std::fprintf(stderr, "AttachedFxBench: %d effects running, not %d\n", effects.Fx()->ActiveCount(), Running);
            std::abort();
        }
        for (int id : effects.ids)
            if (!effects.Fx()->FindActive(id) || effects.Fx()->FindActive(id) != effects.Fx()->FindByWalk(id)) {
                std::fprintf(stderr, "AttachedFxBench: index and walk disagree on %d\n", id);
                std::abort();
            }
        return true;
    }();
    (void)checked;
    return effects;
}

void BM_OnUpdateRunningEffects(benchmark::State& state) {
    Effects& world = World();
    for (auto _ : state) world.Fx()->OnUpdate(0);
    state.counters["effects"] = world.Fx()->ActiveCount();
}
BENCHMARK(BM_OnUpdateRunningEffects)->Unit(benchmark::kMicrosecond);

// Looking up random running ids: the index the manager keeps...
void BM_FindByIndex(benchmark::State& state) {
    Effects& world = World();
    std::mt19937 rng(9);
    for (auto _ : state) benchmark::DoNotOptimize(world.Fx()->FindActive(world.ids[rng() % world.ids.size()]));
}
BENCHMARK(BM_FindByIndex);

// ...against the walk from the newest effect.
void BM_FindByWalk(benchmark::State& state) {
    Effects& world = World();
    std::mt19937 rng(9);
    for (auto _ : state) benchmark::DoNotOptimize(world.Fx()->FindByWalk(world.ids[rng() % world.ids.size()]));
}
BENCHMARK(BM_FindByWalk);

// A whole take-down among 1,000 running effects, made up again at once so
// the count stays (the start is part of the figure).
void BM_DestroyByRuntimeId(benchmark::State& state) {
    Effects& world = World();
    std::mt19937 rng(4);
    for (auto _ : state) {
        int& id = world.ids[rng() % world.ids.size()];
        world.Fx()->DestoryAttachedFx(id);
        id = world.Fx()->AddFxByEffectID4Actor(11, nullptr, 1, 0);
    }
    world.Fx()->OnUpdate(0);
}
BENCHMARK(BM_DestroyByRuntimeId);

void BM_ParticleRoundTripWarm(benchmark::State& state) {
    World();
    zt::ParticleManager* particles = zt::ParticleManager::GetInstance();
    zt::ComponentPool* pool = zt::ComponentPool::GetInstance();
    for (int i = 0; i < 4; ++i) {  // warm-up: the pool and the idle copy exist
        particles->AddCache(particles->GetParticleInstance("fx_bench", 1, 0));
        pool->DoUpdate(0);
    }
    const auto before = static_cast<double>(engine::AllGameObjects().size());
    for (auto _ : state) {
        zt::ParticleInstance* instance = particles->GetParticleInstance("fx_bench", 1, 0);
        particles->AddCache(instance);
        pool->DoUpdate(0);
    }
    state.counters["objectsAdded"] = static_cast<double>(engine::AllGameObjects().size()) - before;
}
BENCHMARK(BM_ParticleRoundTripWarm);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete world;
    return 0;
}
