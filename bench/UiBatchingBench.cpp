// The widget kit's batching pass and text layout.
// - A frame of 10 panels × 200 sprites with nothing changed (the whole engine
//   frame, so the widgets' own per-frame calls are in it).
// - One sprite recoloured per frame inside a 1,000-sprite draw call: the
//   single refill against a forced full rebuild of the panel, same run.
// - A widget's 16k vertices written into a draw call's buffers by block copy
//   against one push per element.
// - Laying out 400 characters at width 300 with shrinking, and the worst
//   shrink (size 64 stepping down to 2).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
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
#include "testing/FontBuilder.h"
#include "ui/widgets/UIDrawCall.h"
#include "ui/widgets/UIGeometry.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"

namespace {

// The clock is moved by hand before the step, so a benchmark frame sees 1/30 s of engine time
// however long it really took to run.
void Frame() {
    engine::FrameDriver::manualClock()->Advance(1.0 / 30);
    engine::FrameDriver::Step();
}

// Builds panels of equal sprites that share one atlas, material and texture. Both the constructor
// and the destructor reset the engine's static state, so two scenes must not be alive at once. The
// panel and sprite pointers are plain handles that the scene never deletes.
struct SpriteScene {
    explicit SpriteScene(int panels, int spritesPerPanel) {
        engine::StaticState::ResetAll();
        engine::ShaderDescription description;
        description.name = zt::UIDrawCall::DefaultShaderName;
        // Registration has to come before the Find below, which looks the shader up by this same
        // name.
        engine::Shader::Register(description);
        atlas = std::make_shared<zt::UIAtlas>();
        atlas->texWidth = atlas->texHeight = 256;
        atlas->spriteMaterial = std::make_shared<engine::Material>(engine::Shader::Find(description.name));
        atlas->spriteMaterial->set_mainTexture(std::make_shared<engine::Texture2D>(256, 256));
        zt::UISpriteData data;
        data.name = "cell";
        data.SetRect(0, 0, 16, 16);
        atlas->spriteList.push_back(data);
        for (int p = 0; p < panels; ++p) {
            auto* panel = engine::GameObject::Create("Panel")->AddComponent<zt::UIPanel>();
            // A different depth per panel gives the panels a fixed order.
            panel->set_depth(p);
            this->panels.push_back(panel);
            for (int s = 0; s < spritesPerPanel; ++s) {
                auto* go = engine::GameObject::Create("Cell");
                go->transform()->SetParent(panel->transform(), false);
                // Lays the cells out in rows of 40 at a spacing of 20, in the panel's own space.
                // Sprite 199 lands in column 39, row 4, at (780, 80). Cells are 16 wide and high,
                // so neighbours keep a gap of 4 and do not overlap.
                go->transform()->SetLocalPosition(engine::Vector3(static_cast<float>(s % 40) * 20.0f,
                                                                  static_cast<float>(s / 40) * 20.0f, 0.0f));
                auto* sprite = go->AddComponent<zt::UISprite>();
                sprite->set_atlas(atlas);
                sprite->set_spriteName("cell");
                sprite->mDepth = s;
                sprite->SetDimensions(16, 16);
                sprites.push_back(sprite);
            }
        }
        for (int i = 0; i < 3; ++i) Frame();  // start, join, settle
    }
    // The body runs before the members are destroyed, so the atlas is still held while the engine
    // state is reset.
    ~SpriteScene() { engine::StaticState::ResetAll(); }

    std::shared_ptr<zt::UIAtlas> atlas;
    std::vector<zt::UIPanel*> panels;
    std::vector<zt::UISprite*> sprites;
};

void BM_SteadyFrameTenPanels(benchmark::State& state) {
    SpriteScene scene(10, 200);
    // The scene is built before this loop, so its cost stays out of the measured time.
    for (auto _ : state) Frame();
    int drawCalls = 0;
    // Summed once after timing. A change that splits the batches shows up in this count even when
    // the time hardly moves.
    for (auto* p : scene.panels) drawCalls += p->drawCallList.size;
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(BM_SteadyFrameTenPanels)->Unit(benchmark::kMicrosecond);

// Shared body of the two recolour benchmarks. They differ in the forced rebuild alone, so the gap
// between their times is the cost of rebuilding over refilling.
void Recolour(benchmark::State& state, bool forceRebuild) {
    SpriteScene scene(1, 1000);
    zt::UIPanel* panel = scene.panels[0];
    int frame = 0;
    for (auto _ : state) {
        // The 1000 must match the sprite count given to the scene, or the index leaves the vector
        // or misses sprites. Frames 0 to 999 tint sprites 0 to 999, and frame 1000 returns to
        // sprite 0 with white.
        zt::UISprite* sprite = scene.sprites[static_cast<size_t>(frame % 1000)];
        // Each round over the sprites flips their colour, so every frame changes one.
        sprite->set_color((frame / 1000) % 2 == 0 ? engine::Color(1.0f, 0.5f, 0.5f, 1.0f) : engine::Color::white());
        // Asked for before the frame and inside the timed loop, so the rebuild is counted
        // whichever of the two calls does the work.
        if (forceRebuild) panel->RebuildAllDrawCalls();
        Frame();
        ++frame;
    }
    // kAvgIterations divides the value by the iteration count, which turns it into a figure per
    // frame.
    state.counters["refills"] = benchmark::Counter(panel->work.refills, benchmark::Counter::kAvgIterations);
    state.counters["rebuilds"] = benchmark::Counter(panel->work.rebuilds, benchmark::Counter::kAvgIterations);
}
void BM_RecolourOneSpriteRefill(benchmark::State& state) { Recolour(state, false); }
void BM_RecolourOneSpriteFullRebuild(benchmark::State& state) { Recolour(state, true); }
BENCHMARK(BM_RecolourOneSpriteRefill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecolourOneSpriteFullRebuild)->Unit(benchmark::kMicrosecond);

constexpr int Vertices16k = 16384;

// Fills three parallel lists, where index i in each describes the same vertex.
zt::UIGeometry BigGeometry() {
    zt::UIGeometry g;
    for (int i = 0; i < Vertices16k; ++i) {
        g.positions.Add(engine::Vector3(static_cast<float>(i), 1.0f, 0.0f));
        g.texCoords.Add(engine::Vector2(0.5f, 0.5f));
        g.vertexColors.Add(engine::Color32(255, 255, 255, 255));
    }
    // The per-element variant reads panelPositions, which the loop above does not fill, so the
    // transform has to be applied before the geometry is used. The identity matrix keeps the
    // coordinates as they are.
    g.ApplyTransform(engine::Matrix4x4::identity(), false);
    return g;
}

// A draw call's three buffers, emptied before each write.
template <class Write>
void WriteInto(benchmark::State& state, Write write) {
    // Built once outside the loop, so both variants are timed on writing alone.
    zt::UIGeometry g = BigGeometry();
    zt::BetterList<engine::Vector3> verts;
    zt::BetterList<engine::Vector2> uvs;
    zt::BetterList<engine::Color32> cols;
    for (auto _ : state) {
        // Without the three clears the lists would grow by 16,384 elements per iteration, and
        // later iterations would measure something else.
        verts.Clear();
        uvs.Clear();
        cols.Clear();
        write(g, verts, uvs, cols);
        benchmark::DoNotOptimize(verts.buffer.data());
    }
}

void BM_WriteToBuffers16k(benchmark::State& state) {
    WriteInto(state, [](zt::UIGeometry& g, auto& verts, auto& uvs, auto& cols) {
        g.WriteToBuffers(verts, uvs, cols, nullptr, nullptr, false);
    });
}
BENCHMARK(BM_WriteToBuffers16k)->Unit(benchmark::kMicrosecond);

void BM_PerElementPush16k(benchmark::State& state) {
    WriteInto(state, [](zt::UIGeometry& g, auto& verts, auto& uvs, auto& cols) {
        // One index runs over three lists, so texCoords and vertexColors must be at least as long
        // as panelPositions.
        for (int i = 0; i < g.panelPositions.size; ++i) {
            verts.Add(g.panelPositions[i]);
            uvs.Add(g.texCoords[i]);
            cols.Add(g.vertexColors[i]);
        }
    });
}
BENCHMARK(BM_PerElementPush16k)->Unit(benchmark::kMicrosecond);

// Appends a 27-character phrase until the length is reached, then cuts the surplus. For 400
// characters, 15 copies make 405 and the last 5 are dropped. Zero gives an empty string.
std::string Words(int characters) {
    std::string text;
    while (static_cast<int>(text.size()) < characters) text += "lorem ipsum dolor sit amet ";
    text.resize(static_cast<size_t>(characters));
    return text;
}

// Sets the label up once, then times ProcessText on the same unchanged label. The font is built at
// the same size the label asks for.
void Layout(benchmark::State& state, int fontSize, int width, int height, int characters) {
    engine::StaticState::ResetAll();
    auto* label = engine::GameObject::Create("Label")->AddComponent<zt::UILabel>();
    label->set_trueTypeFont(zt::testing::FontBuilder::Dynamic(fontSize));
    label->set_fontSize(fontSize);
    label->SetDimensions(width, height);
    label->set_text(Words(characters));
    for (auto _ : state) {
        label->ProcessText();
        benchmark::DoNotOptimize(label->finalFontSize());
    }
    // Read before the reset below, while the label's engine state is still in place. It shows how
    // far the text was shrunk.
    state.counters["final_size"] = label->finalFontSize();
    engine::StaticState::ResetAll();
}
void BM_ProcessText400AtWidth300(benchmark::State& state) { Layout(state, 24, 300, 200, 400); }
// Nothing fits until the smallest size: every step down is tried.
void BM_ProcessTextWorstShrink(benchmark::State& state) { Layout(state, 64, 300, 4, 400); }
BENCHMARK(BM_ProcessText400AtWidth300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProcessTextWorstShrink)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
