// Cost of the physics stand-in over a level-sized set of colliders: the
// per-frame trigger pass with a few triggers among many solid boxes, and a
// ground ray cast as the height queries make it among 100 to 10,000 boxes of
// which a tenth moves every frame, with the index's once-a-frame look that
// takes the movers in.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/StaticState.h"
#include "testing/FrameStepper.h"

namespace {

using engine::Vector3;

// Rows of 50 boxes 4 units apart.
std::vector<engine::Transform*> BuildLevel(int boxes, int triggers) {
    engine::StaticState::ResetAll();
    std::vector<engine::Transform*> blocks;
    for (int i = 0; i < boxes; ++i) {
        auto* go = engine::GameObject::Create("block");
        go->transform()->SetPosition(Vector3(static_cast<float>(i % 50) * 4.0f, 0.0f, static_cast<float>(i / 50) * 4.0f));
        go->AddComponent<engine::BoxCollider>()->size = Vector3(3, 1, 3);
        blocks.push_back(go->transform());
    }
    for (int i = 0; i < triggers; ++i) {
        auto* go = engine::GameObject::Create("zone");
        go->transform()->SetPosition(Vector3(static_cast<float>(i) * 8.0f, 0.0f, 8.0f));
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->radius = 3.0f;
        sphere->isTrigger = true;
    }
    return blocks;
}

void TriggerPass(benchmark::State& state) {
    BuildLevel(static_cast<int>(state.range(0)), 10);
    for (auto _ : state) engine::Physics::UpdateTriggers();
    engine::StaticState::ResetAll();
}
BENCHMARK(TriggerPass)->Arg(1000)->Unit(benchmark::kMicrosecond);

constexpr int CastsPerFrame = 200;

// A level whose boxes take turns to move: each frame another tenth steps half
// a unit aside, and back on its next turn.
struct MovingLevel {
    std::vector<engine::Transform*> blocks;
    zt::testing::FrameStepper frames;
    int frame = 0;

    explicit MovingLevel(int boxes) : blocks(BuildLevel(boxes, 0)) { frames.StepFrames(2); }
    ~MovingLevel() { engine::StaticState::ResetAll(); }

    void NextFrame() {
        ++frame;
        const float step = (frame / 10) % 2 == 0 ? 0.5f : -0.5f;
        for (size_t i = static_cast<size_t>(frame % 10); i < blocks.size(); i += 10)
            blocks[i]->SetPosition(blocks[i]->position() + Vector3(step, 0.0f, 0.0f));
        frames.Step();
    }
    // Cast k of a frame over the level, on a box or between boxes: along
    // its middle row, one cast 1.3 units on from the last as a walker's, or
    // scattered over the whole level.
    Vector3 Origin(int k, bool scattered) const {
        const auto n = static_cast<std::uint64_t>(k) + static_cast<std::uint64_t>(frame) * CastsPerFrame;
        const std::uint64_t rows = (blocks.size() + 49) / 50;
        if (!scattered)
            return Vector3(static_cast<float>(n % 150) * 1.3f, 100.0f, static_cast<float>((rows - 1) / 2) * 4.0f + 0.5f);
        const std::uint64_t hash = n * 2654435761u;
        return Vector3(static_cast<float>(hash % 20000) * 0.01f - 2.0f, 100.0f,
                       static_cast<float>(hash / 20000 % (rows * 400)) * 0.01f - 2.0f);
    }
};

// The nearest hit below of every live collider, as the index must answer.
bool BruteForceGround(const Vector3& origin, float& nearest) {
    bool any = false;
    nearest = 200.0f;
    for (engine::Collider* collider : engine::Collider::Instances()) {
        if (!collider->IsLive()) continue;
        float d = 0.0f;
        Vector3 normal;
        if (engine::detail::Intersect(collider->WorldShape(), origin, Vector3::down(), d, normal) && d <= nearest) {
            nearest = d;
            any = true;
        }
    }
    return any;
}

// One cast; the frames between every 200 casts (the movers and the index's
// look at them) are not timed here. Scattered casts meet as few colliders as
// those along a row, but over a large level each finds its cells and boxes
// outside the processor's caches.
void GroundRaycast(benchmark::State& state) {
    MovingLevel level(static_cast<int>(state.range(0)));
    const bool scattered = state.range(1) != 0;
    engine::RaycastHit hit;
    // The index must answer as every collider would, movers included.
    for (int f = 0; f < 12; ++f) {
        level.NextFrame();
        for (int k = 0; k < 50; ++k) {
            const Vector3 origin = level.Origin(k, k % 2 != 0);
            float nearest = 0.0f;
            const bool indexed = engine::Physics::Raycast(origin, Vector3::down(), hit, 200.0f);
            if (indexed != BruteForceGround(origin, nearest) || (indexed && std::fabs(hit.distance - nearest) > 1e-4f)) {
                state.SkipWithError("the index and every collider disagree");
                return;
            }
        }
    }
    int cast = 0, hits = 0;
    for (auto _ : state) {
        if (cast == CastsPerFrame) {
            state.PauseTiming();
            level.NextFrame();
            engine::Physics::SyncTransforms();
            cast = 0;
            state.ResumeTiming();
        }
        hits += engine::Physics::Raycast(level.Origin(cast++, scattered), Vector3::down(), hit, 200.0f);
    }
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(GroundRaycast)
    ->ArgNames({"boxes", "scattered"})
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The index's first look in a frame after a tenth of the boxes moved.
void IndexCheckWithMovers(benchmark::State& state) {
    MovingLevel level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        level.NextFrame();
        state.ResumeTiming();
        engine::Physics::SyncTransforms();
    }
}
BENCHMARK(IndexCheckWithMovers)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
