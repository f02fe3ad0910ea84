// The particle widget's per-frame update: 1,000 widgets on a 4:3 screen,
// each over one particle system under a soft-clipped panel.
// - Steady: the aspect scale is as last applied and nothing was marked, so
//   the update only checks (target 0.5 µs a widget).
// - Forced dirty, same run: every widget marked changed before its update,
//   so each rescales and restarts its system and pushes the clip again.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Shader.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/UIDrawCall.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIParticleWidget.h"
#include "ui/widgets/UIRoot.h"

namespace {

constexpr int Widgets = 1000;

struct ParticleScene {
    ParticleScene() {
        engine::StaticState::ResetAll();
        engine::Screen::SetResolution(1024, 768);
        zt::UIRoot::pixelFactor = 1.0f;
        engine::ShaderDescription description;
        description.name = zt::UIDrawCall::DefaultShaderName;
        engine::Shader::Register(description);
        auto* panel = engine::GameObject::Create("Panel")->AddComponent<zt::UIPanel>();
        panel->set_clipping(zt::UIPanel::SoftClip);
        for (int i = 0; i < Widgets; ++i) {
            auto* holder = engine::GameObject::Create("Effect");
            holder->transform()->SetParent(panel->transform(), false);
            auto* fx = engine::GameObject::Create("Fx");
            fx->transform()->SetParent(holder->transform(), false);
            fx->AddComponent<engine::ParticleSystem>();
            fx->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(
                std::make_shared<engine::Material>(engine::Shader::Find(description.name)));
            widgets.push_back(holder->AddComponent<zt::UIParticleWidget>());
        }
        // Joined, scaled and clipped once.
        for (int f = 0; f < 3; ++f) {
            engine::FrameDriver::manualClock()->Advance(1.0 / 30);
            engine::FrameDriver::Step();
        }
    }
    std::vector<zt::UIParticleWidget*> widgets;
};

ParticleScene& Scene() {
    static ParticleScene scene;
    return scene;
}

void BM_SteadyParticleWidgetUpdate(benchmark::State& state) {
    ParticleScene& scene = Scene();
    for (auto _ : state)
        for (zt::UIParticleWidget* w : scene.widgets) w->OnUpdate();
    state.SetItemsProcessed(state.iterations() * Widgets);
}
BENCHMARK(BM_SteadyParticleWidgetUpdate)->Unit(benchmark::kMicrosecond);

void BM_ForcedDirtyParticleWidgetUpdate(benchmark::State& state) {
    ParticleScene& scene = Scene();
    for (auto _ : state)
        for (zt::UIParticleWidget* w : scene.widgets) {
            w->MarkAsChanged();
            w->OnUpdate();
        }
    state.SetItemsProcessed(state.iterations() * Widgets);
}
BENCHMARK(BM_ForcedDirtyParticleWidgetUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
