// Polygon-clipped sprites (the hexagonal skill icons) in one panel.
// - The headline: every one of 1,000 six-sided sprites marked changed and the
//   panel's pass refilling them (target 300 µs), against the same refill of
//   1,000 plain quad sprites in the same run.
// - The fills alone: each widget's OnFill into a reused list, polygon against quad.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/UIDrawCall.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UISpritePolygonClip.h"

namespace {

// Advances the manual clock by a thirtieth of a second before stepping, so that the step runs at
// the new time. With no real clock involved, each frame covers the same span however long the work
// takes.
void Frame() {
    engine::FrameDriver::manualClock()->Advance(1.0 / 30);
    engine::FrameDriver::Step();
}

// One panel full of icons, templated on the sprite class so that both kinds get the same atlas,
// layout, size and depths and differ only in their fill. Static engine state is reset on entry and
// exit, so only one scene may exist at a time: a second would wipe the objects behind the first
// one's raw pointers.
template <class Sprite>
struct IconScene {
    explicit IconScene(int count) {
        engine::StaticState::ResetAll();
        engine::ShaderDescription description;
        description.name = zt::UIDrawCall::DefaultShaderName;
        // Must come before the Find below, which looks the shader up by this same name for the
        // atlas material.
        engine::Shader::Register(description);
        atlas = std::make_shared<zt::UIAtlas>();
        atlas->texWidth = atlas->texHeight = 256;
        atlas->spriteMaterial = std::make_shared<engine::Material>(engine::Shader::Find(description.name));
        atlas->spriteMaterial->set_mainTexture(std::make_shared<engine::Texture2D>(256, 256));
        zt::UISpriteData data;
        data.name = "skill";
        data.SetRect(0, 0, 64, 64);
        atlas->spriteList.push_back(data);
        panel = engine::GameObject::Create("Panel")->AddComponent<zt::UIPanel>();
        for (int i = 0; i < count; ++i) {
            auto* go = engine::GameObject::Create("Icon");
            go->transform()->SetParent(panel->transform(), false);
            // Forty icons to a row, 70 units apart, so the 64-unit icons never overlap: icon 41
            // sits at x = 70, y = 70.
            go->transform()->SetLocalPosition(
                engine::Vector3(static_cast<float>(i % 40) * 70.0f, static_cast<float>(i / 40) * 70.0f, 0.0f));
            auto* icon = go->AddComponent<Sprite>();
            icon->set_atlas(atlas);
            icon->set_spriteName("skill");
            icon->mDepth = i;
            icon->SetDimensions(64, 64);
            icons.push_back(icon);
        }
        for (int i = 0; i < 3; ++i) Frame();  // start, join, settle
    }
    // The body runs before the members are destroyed, so the atlas is still held while the reset
    // takes place.
    ~IconScene() { engine::StaticState::ResetAll(); }

    std::shared_ptr<zt::UIAtlas> atlas;
    zt::UIPanel* panel = nullptr;
    std::vector<Sprite*> icons;
};

// Times the marking loop together with the whole frame step, not the panel's pass alone. Without
// the marks, later iterations would have no changed icons to refill.
template <class Sprite>
void Refill(benchmark::State& state) {
    IconScene<Sprite> scene(1000);
    for (auto _ : state) {
        for (Sprite* icon : scene.icons) icon->MarkAsChanged();
        Frame();
    }
    // Counts the first draw call only, and reports 0 when the panel has none.
    state.counters["vertices"] = scene.panel->drawCallList.size ? scene.panel->drawCallList[0]->verts.size : 0;
    // Rate and invert together turn widgets per second into seconds per widget: a pass of 300 µs
    // over 1,000 icons shows as 300 ns.
    state.counters["per_widget"] =
        benchmark::Counter(1000.0 * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RefillHexagonSprites(benchmark::State& state) { Refill<zt::UISpritePolygonClip>(state); }
BENCHMARK(BM_RefillHexagonSprites)->Unit(benchmark::kMicrosecond);

void BM_RefillQuadSprites(benchmark::State& state) { Refill<zt::UISprite>(state); }
BENCHMARK(BM_RefillQuadSprites)->Unit(benchmark::kMicrosecond);

// Calls OnFill directly, with no frame step in the timed loop. The lists live outside the loop and
// are cleared before each icon, so they never hold more than one icon's vertices and the last
// icon's remain at the end of a pass.
template <class Sprite>
void FillsOnly(benchmark::State& state) {
    IconScene<Sprite> scene(1000);
    zt::BetterList<engine::Vector3> verts;
    zt::BetterList<engine::Vector2> uvs;
    zt::BetterList<engine::Color32> cols;
    for (auto _ : state) {
        for (Sprite* icon : scene.icons) {
            verts.Clear();
            uvs.Clear();
            cols.Clear();
            icon->OnFill(verts, uvs, cols);
        }
        benchmark::DoNotOptimize(verts.buffer.data());
    }
}

void BM_FillHexagonSprites(benchmark::State& state) { FillsOnly<zt::UISpritePolygonClip>(state); }
BENCHMARK(BM_FillHexagonSprites)->Unit(benchmark::kMicrosecond);

void BM_FillQuadSprites(benchmark::State& state) { FillsOnly<zt::UISprite>(state); }
BENCHMARK(BM_FillQuadSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
