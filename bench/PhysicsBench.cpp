// Cost of the physics stand-in over a level-sized set of colliders: the
// per-frame trigger pass with a few triggers among many solid boxes, and a
// ground ray cast as the height queries make it.

#include <benchmark/benchmark.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/StaticState.h"

namespace {

void BuildLevel(int boxes, int triggers) {
    engine::StaticState::ResetAll();
    for (int i = 0; i < boxes; ++i) {
        auto* go = engine::GameObject::Create("block");
        go->transform()->SetPosition(engine::Vector3(static_cast<float>(i % 50) * 4.0f, 0.0f,
                                                     static_cast<float>(i / 50) * 4.0f));
        go->AddComponent<engine::BoxCollider>()->size = engine::Vector3(3, 1, 3);
    }
    for (int i = 0; i < triggers; ++i) {
        auto* go = engine::GameObject::Create("zone");
        go->transform()->SetPosition(engine::Vector3(static_cast<float>(i) * 8.0f, 0.0f, 8.0f));
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->radius = 3.0f;
        sphere->isTrigger = true;
    }
}

void TriggerPass(benchmark::State& state) {
    BuildLevel(static_cast<int>(state.range(0)), 10);
    for (auto _ : state) engine::Physics::UpdateTriggers();
    engine::StaticState::ResetAll();
}
BENCHMARK(TriggerPass)->Arg(1000)->Unit(benchmark::kMicrosecond);

void GroundRaycast(benchmark::State& state) {
    BuildLevel(static_cast<int>(state.range(0)), 0);
    engine::RaycastHit hit;
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 190.0f ? 0.0f : x + 1.3f;
        benchmark::DoNotOptimize(
            engine::Physics::Raycast(engine::Vector3(x, 100.0f, 40.0f), engine::Vector3::down(), hit, 200.0f));
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(GroundRaycast)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
