// Scrolling interface content.
// - A drag frame over a 500-row scroll view: the content moved and kept
//   inside the view with the bounds the press measured (target 100 µs).
// - The press itself: the 500 rows measured again.
// - Content bounds of 500 widgets with 50 particle effects of 20 widgets
//   each among them, skipping the effects, against a walk over every widget
//   that also visits the effects, same run (target 150 µs).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/ExNGUIMath.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIParticleAdapterResolution.h"
#include "ui/widgets/UIScrollView.h"
#include "ui/widgets/UIWidget.h"

namespace {

engine::GameObject* Row(engine::Transform* parent, float y) {
    auto* go = engine::GameObject::Create("Row");
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition({0.0f, y, 0.0f});
    go->AddComponent<zt::UIWidget>()->SetDimensions(200, 40);
    return go;
}

struct ListScene {
    explicit ListScene(int rows, int effects = 0, int widgetsPerEffect = 0) {
        engine::StaticState::ResetAll();
        root = engine::GameObject::Create("View");
        panel = root->AddComponent<zt::UIPanel>();
        panel->set_clipping(zt::UIPanel::SoftClip);
        panel->set_baseClipRegion({0, 0, 200, 300});
        view = root->AddComponent<zt::UIScrollView>();
        view->movement = zt::UIScrollView::Vertical;
        engine::Transform* content = engine::GameObject::Create("Content")->transform();
        content->SetParent(root->transform(), false);
        for (int i = 0; i < rows; ++i) Row(content, 130.0f - 40.0f * i);
        for (int e = 0; e < effects; ++e) {
            auto* fx = engine::GameObject::Create("Effect");
            fx->transform()->SetParent(content, false);
            fx->AddComponent<zt::UIParticleAdapterResolution>()->SetDimensions(20, 20);
            for (int w = 0; w < widgetsPerEffect; ++w) Row(fx->transform(), -10.0f * w);
        }
    }
    engine::GameObject* root = nullptr;
    zt::UIPanel* panel = nullptr;
    zt::UIScrollView* view = nullptr;
};

void BM_ScrollViewDragFrame(benchmark::State& state) {
    ListScene scene(500);
    scene.view->InvalidateBounds();
    benchmark::DoNotOptimize(scene.view->bounds());
    float step = 3.0f;
    for (auto _ : state) {
        // Back and forth inside the list, so the restriction checks without moving.
        scene.view->MoveAbsolute({0.0f, step, 0.0f});
        benchmark::DoNotOptimize(scene.view->RestrictWithinBounds(true, false, true));
        step = -step;
    }
}
BENCHMARK(BM_ScrollViewDragFrame)->Unit(benchmark::kMicrosecond);

void BM_ScrollViewPressMeasures(benchmark::State& state) {
    ListScene scene(500);
    for (auto _ : state) {
        scene.view->InvalidateBounds();
        benchmark::DoNotOptimize(scene.view->bounds());
    }
}
BENCHMARK(BM_ScrollViewPressMeasures)->Unit(benchmark::kMicrosecond);

void BM_ContentBoundsSkippingEffects(benchmark::State& state) {
    ListScene scene(500, 50, 20);
    engine::Transform* t = scene.root->transform();
    for (auto _ : state) benchmark::DoNotOptimize(zt::ExNGUIMath::NewCalculateRelativeWidgetBounds(t, t));
}
BENCHMARK(BM_ContentBoundsSkippingEffects)->Unit(benchmark::kMicrosecond);

// Baseline: every enabled widget's corners, effects and all.
void BM_ContentBoundsEveryWidget(benchmark::State& state) {
    ListScene scene(500, 50, 20);
    engine::Transform* t = scene.root->transform();
    for (auto _ : state) {
        const engine::Matrix4x4 toLocal = t->worldToLocalMatrix();
        engine::Bounds b;
        bool any = false;
        for (zt::UIWidget* w : scene.root->GetComponentsInChildren<zt::UIWidget>()) {
            if (!w->enabled()) continue;
            for (const engine::Vector3& corner : w->worldCorners()) {
                const engine::Vector3 p = toLocal.MultiplyPoint3x4(corner);
                if (!any) {
                    b = engine::Bounds(p, engine::Vector3::zero());
                    any = true;
                } else {
                    b.Encapsulate(p);
                }
            }
        }
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_ContentBoundsEveryWidget)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
