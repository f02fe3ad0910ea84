// Cost of the day-night cycle in a lightmapped scene: preparing the scene
// once (a material copy per shared material and lightmap) over 5,000
// renderers sharing 50 materials on 4 lightmaps (target 5 ms), and one
// frame of a running transition with 500 and with 5,000 renderers in the
// scene (target 2 µs, the same for both: it touches globals, not renderers).

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Texture.h"
#include "testing/FrameStepper.h"
#include "world/environment/TimeOfDaySystem.h"

namespace {

constexpr int Materials = 50;
constexpr int Lightmaps = 4;

struct Scene {
    engine::GameObject* root = nullptr;
    std::vector<engine::Renderer*> renderers;
    std::vector<engine::MaterialPtr> materials;
};

Scene BuildScene(int renderers) {
    engine::StaticState::ResetAll();
    Scene scene;
    scene.root = engine::GameObject::Create("SceneRoot");
    for (int m = 0; m < Materials; ++m) {
        scene.materials.push_back(std::make_shared<engine::Material>(nullptr));
        scene.materials.back()->SetName("mat" + std::to_string(m));
    }
    for (int i = 0; i < renderers; ++i) {
        auto* go = engine::GameObject::Create("r");
        go->transform()->SetParent(scene.root->transform());
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(scene.materials[i % Materials]);
        renderer->lightmapIndex = (i / Materials) % Lightmaps;
        scene.renderers.push_back(renderer);
    }
    engine::LightmapSettings::lightmaps.assign(Lightmaps, engine::LightmapData{});
    return scene;
}

// An inactive holder with the cycle's inspector values, not yet prepared.
zt::TimeOfDaySystem* NewSystem(engine::GameObject* root) {
    auto* holder = engine::GameObject::Create("TimeOfDay");
    holder->SetActive(false);
    auto* system = holder->AddComponent<zt::TimeOfDaySystem>();
    system->_staticLMSceneRoot = root->transform();
    for (int i = 0; i < Lightmaps; ++i) {
        system->_dayLightmaps.push_back(std::make_shared<engine::Texture2D>(4, 4));
        system->_nightLightmaps.push_back(std::make_shared<engine::Texture2D>(4, 4));
    }
    return system;
}

void Preparation(benchmark::State& state) {
    Scene scene = BuildScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < scene.renderers.size(); ++i)
            scene.renderers[i]->SetSharedMaterial(scene.materials[i % Materials]);
        zt::TimeOfDaySystem* system = NewSystem(scene.root);
        state.ResumeTiming();
        system->lightScene(scene.root->transform());
        state.PauseTiming();
        engine::Object::DestroyImmediate(system->gameObject());
        state.ResumeTiming();
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(Preparation)->Arg(5000)->Unit(benchmark::kMillisecond);

void TransitionFrame(benchmark::State& state) {
    Scene scene = BuildScene(static_cast<int>(state.range(0)));
    zt::TimeOfDaySystem* system = NewSystem(scene.root);
    system->_dayTime = system->_nightTime = 1000.0f;
    system->_changeTime = 999.0f;
    system->_realTimeLight = system->_realTimeAmbinet = system->_changeFog = true;
    system->_lightSun1 = engine::GameObject::Create("Sun1")->AddComponent<engine::Light>();
    system->_lightSun2 = engine::GameObject::Create("Sun2")->AddComponent<engine::Light>();
    system->_daySkyboxMat = std::make_shared<engine::Material>(nullptr);
    system->_nightSkyboxMat = std::make_shared<engine::Material>(nullptr);
    system->gameObject()->SetActive(true);
    zt::testing::FrameStepper frames;
    frames.Step(1.5f);  // into the transition window
    // Tiny frames keep every measured update inside the window.
    frames.Step(1e-6f);
    for (auto _ : state) system->Update();
    state.counters["changing"] = system->get_changing() ? 1 : 0;
    engine::StaticState::ResetAll();
}
BENCHMARK(TransitionFrame)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
