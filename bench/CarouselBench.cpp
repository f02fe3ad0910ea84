// The carousel's frame: 15 items placed along their curves and their panel
// depths sorted by size, while it slides back and forth (target 20 µs a
// frame); the placement alone, without the depth sort, in the same run.
#include <benchmark/benchmark.h>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/UITexture.h"
#include "ui/widgets/EnhancelScrollView.h"
#include "ui/widgets/UIPanel.h"

namespace {

zt::EnhancelScrollView* MakeCarousel() {
    engine::GameObject* templ = engine::GameObject::Create("Template");
    templ->AddComponent<zt::UIPanel>()->set_depth(10);
    templ->AddComponent<zt::UITexture>();
    engine::GameObject* go = engine::GameObject::Create("Carousel");
    go->SetActive(false);
    auto* carousel = go->AddComponent<zt::EnhancelScrollView>();
    carousel->itemTemplate = templ;
    carousel->itemParent = engine::GameObject::Create("Items")->transform();
    carousel->itemSpacing = 0.06f;
    carousel->positionCurve = engine::AnimationCurve::Linear(0.0f, -1.0f, 1.0f, 1.0f);
    carousel->scaleCurve = engine::AnimationCurve(
        {engine::Keyframe(0.0f, 0.5f, 0.0f, 1.0f), engine::Keyframe(0.5f, 1.0f, 1.0f, -1.0f),
         engine::Keyframe(1.0f, 0.5f, -1.0f, 0.0f)});
    carousel->targetValue = carousel->originValue = 0.5f;
    go->SetActive(true);
    carousel->Init<zt::EnhanceItem>(15);
    return carousel;
}

void BM_CarouselUpdate(benchmark::State& state) {
    engine::StaticState::ResetAll();
    {
        zt::EnhancelScrollView* carousel = MakeCarousel();
        int frame = 0;
        for (auto _ : state) {
            // A new slide every 8 frames, so most frames move and reorder the items.
            if (frame++ % 8 == 0) {
                carousel->canChangeItem = true;
                carousel->OnBtnRightClick();
            }
            carousel->slideElapsed += 0.025f;
            carousel->Update();
        }
        benchmark::DoNotOptimize(carousel->currentValue);
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_CarouselUpdate);

void BM_CarouselPlacementOnly(benchmark::State& state) {
    engine::StaticState::ResetAll();
    {
        zt::EnhancelScrollView* carousel = MakeCarousel();
        float value = 0.5f;
        for (auto _ : state) {
            value = value > 0.9f ? 0.1f : value + 0.01f;
            carousel->UpdateEnhanceScrollView(value);
        }
        benchmark::DoNotOptimize(value);
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_CarouselPlacementOnly);

}  // namespace

BENCHMARK_MAIN();
