// The game camera following the player through a level of 2,000 static boxes
// with its culling rays on: the camera's frame, its two rays through the
// physics index, and the same two rays tested against every box as ray casts
// were answered before the index (the baseline). The whole engine frame and
// the physics index's per-frame check are measured beside them.

#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "testing/CameraRig.h"
#include "testing/FrameStepper.h"
#include "testing/ProcessReset.h"
#include "world/camera/TPCamera.h"

namespace {

using engine::Vector3;

struct Level {
    zt::TPCamera* camera = nullptr;
    engine::Transform* target = nullptr;
    zt::testing::FrameStepper frames;
    float x = 0.0f;

    explicit Level(int boxes) {
        zt::testing::ResetProcessState();
        // Rows of 50 boxes 4 units apart, as tall as the camera's look point.
        for (int i = 0; i < boxes; ++i) {
            auto* go = engine::GameObject::Create("block");
            go->transform()->SetPosition(Vector3(static_cast<float>(i % 50) * 4.0f, 1.5f,
                                                 static_cast<float>(i / 50) * 4.0f));
            go->AddComponent<engine::BoxCollider>()->size = Vector3(2, 3, 2);
        }
        camera = zt::testing::MakeCameraRig();
        camera->useCullingRay = true;
        auto* player = engine::GameObject::Create("player");
        target = player->transform();
        Walk();
        camera->target = target;
        camera->SetCameraInfo();
        frames.StepFrames(2);  // the boxes are in the index from their second frame
        const Vector3 look = target->position() + Vector3(0, camera->targetHeight, 0);
        view = (camera->transform()->position() - look).normalized();
    }
    ~Level() { zt::testing::ResetProcessState(); }

    // The player walks along a lane between two rows of boxes and back.
    void Walk() {
        x = x > 190.0f ? 0.0f : x + 0.3f;
        target->SetPosition(Vector3(x, 0.0f, 82.0f));
    }
    // The two rays of the camera's movement step: from its look point back along the view.
    void Rays(Vector3& look, Vector3& direction, float& distance) const {
        look = target->position() + Vector3(0, camera->targetHeight, 0);
        direction = view;
        distance = camera->distance;
    }
    Vector3 view;
};

// The nearest hit within `within` of every live collider of the mask.
bool BruteForceRay(const Vector3& origin, const Vector3& direction, float within, int mask, float& nearest) {
    bool any = false;
    nearest = within;
    for (engine::Collider* collider : engine::Collider::Instances()) {
        if (!collider->IsLive() || (mask & (1 << collider->gameObject()->layer())) == 0) continue;
        float d = 0.0f;
        Vector3 normal;
        if (engine::detail::Intersect(collider->WorldShape(), origin, direction, d, normal) && d <= nearest) {
            nearest = d;
            any = true;
        }
    }
    return any;
}

// A full engine frame: the physics index's check, the trigger pass, the camera.
void CameraFrame(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        level.Walk();
        level.frames.Step();
    }
    benchmark::DoNotOptimize(level.camera->cullingDistance);
}
BENCHMARK(CameraFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The camera's own frame step (follow, two culling rays, orbit) within one frame.
void CameraLateUpdate(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        level.Walk();
        level.camera->LateUpdate();
    }
    benchmark::DoNotOptimize(level.camera->cullingDistance);
}
BENCHMARK(CameraLateUpdate)->Arg(2000)->Unit(benchmark::kMicrosecond);

void CullingRaysIndexed(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    Vector3 look, direction;
    float distance = 0.0f;
    // Both ways must agree along the whole walk before the index is timed.
    int agreed = 0, walked = 0;
    for (; walked < 700; ++walked) {
        level.Walk();
        level.Rays(look, direction, distance);
        engine::RaycastHit hit;
        float nearest = 0.0f;
        const bool indexed = engine::Physics::Raycast(look, direction, hit, distance, level.camera->cullingLayer);
        const bool brute = BruteForceRay(look, direction, distance, level.camera->cullingLayer, nearest);
        agreed += indexed == brute && (!indexed || std::fabs(hit.distance - nearest) < 1e-4f);
    }
    if (agreed != walked) state.SkipWithError("the index and the baseline disagree");
    int hits = 0;
    for (auto _ : state) {
        level.Walk();
        level.Rays(look, direction, distance);
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(look, direction, hit, distance, level.camera->cullingLayer);
        hits += engine::Physics::Raycast(look, direction, hit, distance + 0.2f, level.camera->cullingLayer);
    }
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(CullingRaysIndexed)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The baseline: both rays against every live collider's shape.
void CullingRaysBruteForce(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    Vector3 look, direction;
    float distance = 0.0f;
    int hits = 0;
    float nearest = 0.0f;
    for (auto _ : state) {
        level.Walk();
        level.Rays(look, direction, distance);
        hits += BruteForceRay(look, direction, distance, level.camera->cullingLayer, nearest);
        hits += BruteForceRay(look, direction, distance + 0.2f, level.camera->cullingLayer, nearest);
    }
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(CullingRaysBruteForce)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The index's once-a-frame look at every collider, nothing having moved.
void IndexCheckPerFrame(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    for (auto _ : state) engine::Physics::SyncTransforms();
}
BENCHMARK(IndexCheckPerFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
