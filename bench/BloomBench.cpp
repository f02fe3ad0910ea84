// The camera's bloom frame at the client's screen size (quarter resolution,
// three blur steps, blending with the previous frame): the image callback
// alone and the whole engine frame around it. After the first frame the
// temporary pool must hand out only textures it already has, and the kept
// previous-frame bloom must not be remade: the counters report both.

#include <benchmark/benchmark.h>

#include "combat/render/BloomOptimized.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderLog.h"
#include "testing/FrameStepper.h"
#include "testing/ProcessReset.h"

namespace {

using engine::RenderTexture;

struct BloomCamera {
    zt::BloomOptimized* bloom = nullptr;
    engine::Camera* camera = nullptr;
    RenderTexture target{1334, 750, 0};
    zt::testing::FrameStepper frames;

    BloomCamera() {
        zt::testing::ResetProcessState();
        auto* object = engine::GameObject::Create("Main Camera");
        camera = object->AddComponent<engine::Camera>();
        camera->SetTargetTexture(&target);
        bloom = object->AddComponent<zt::BloomOptimized>();
        bloom->fastBloomShader = zt::BloomOptimized::BloomShader();
        bloom->blendPreviousFrame = true;
        bloom->SetEnabled(true);
        frames.Step();  // the first frame fills the pool and keeps the previous bloom
    }
    ~BloomCamera() { zt::testing::ResetProcessState(); }
};

void Report(benchmark::State& state, BloomCamera& scene, int created, int kept) {
    state.counters["textures_created_after_first"] = RenderTexture::temporaryCreated() - created;
    state.counters["previous_bloom_remade"] = scene.bloom->previousBloom->GetInstanceID() != kept ? 1 : 0;
    state.counters["temporaries_held"] = RenderTexture::temporaryBalance();
}

void BM_BloomImageCallback(benchmark::State& state) {
    BloomCamera scene;
    const int created = RenderTexture::temporaryCreated();
    const int kept = scene.bloom->previousBloom->GetInstanceID();
    for (auto _ : state) {
        engine::RenderLog::Clear();
        RenderTexture* source = RenderTexture::GetTemporary(1334, 750, 24);
        scene.bloom->OnRenderImage(source, &scene.target);
        RenderTexture::ReleaseTemporary(source);
    }
    Report(state, scene, created, kept);
}
BENCHMARK(BM_BloomImageCallback);

void BM_BloomCameraFrame(benchmark::State& state) {
    BloomCamera scene;
    const int created = RenderTexture::temporaryCreated();
    const int kept = scene.bloom->previousBloom->GetInstanceID();
    for (auto _ : state) scene.frames.Step();
    Report(state, scene, created, kept);
}
BENCHMARK(BM_BloomCameraFrame);

}  // namespace

BENCHMARK_MAIN();
