// Instantiating a 300-object panel prefab through the script registry,
// against building the same tree directly with GameObject::Create and
// AddComponent in the same run.

#include <benchmark/benchmark.h>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "testing/PrefabBuilder.h"

namespace bench {

// The component both benchmarks put on every row and cell. The prefab reaches its fields through
// the names bound below, the direct build through the members themselves, so a renamed field must
// also change in the binding and in MakePanel's Set calls.
class Widget : public engine::MonoBehaviour {
public:
    std::string spriteName;
    int depth = 0;
    engine::Color color;
};
ZT_SCRIPT(Widget, engine::MonoBehaviour) {
    t.Field("spriteName", &Widget::spriteName);
    t.Field("depth", &Widget::depth);
    t.Field("color", &Widget::color);
}
void Register(engine::ScriptRegistration& r) { ZT_USE_SCRIPT(r, Widget); }

constexpr int kRows = 30;
constexpr int kCells = 9;  // 30 rows of a row object and 9 cells: 300 objects under the root

// Describes the tree that BuildPanelDirectly makes by hand. Names, positions and field values must
// stay the same in both, or the two timings no longer compare equal work. Rows set no colour in
// either.
std::shared_ptr<engine::Prefab> MakePanel() {
    zt::testing::PrefabBuilder panel("UIBench");
    for (int r = 0; r < kRows; ++r) {
        auto& row = panel.root().Child("Row" + std::to_string(r));
        row.Add("Widget").Set("spriteName", "row").Set("depth", r);
        for (int c = 0; c < kCells; ++c)
            row.Child("Cell" + std::to_string(c))
                .Position({c * 10.0f, 0, 0})
                .Add("Widget")
                .Set("spriteName", "cell")
                .Set("depth", c)
                .Set("color", engine::Color(1, 1, 1, 1));
    }
    return panel.Make();
}

// Destroying the tree and the frame that compacts the world are not measured.
void Teardown(benchmark::State& state, engine::GameObject* root) {
    // Timing stops before the destroy and resumes only after the frame step. Called at the end of
    // every iteration, this keeps trees from piling up, so each iteration starts with the previous
    // one gone.
    state.PauseTiming();
    engine::Object::DestroyImmediate(root);
    engine::FrameDriver::manualClock()->Advance(1.0 / 30);
    engine::FrameDriver::Step();
    state.ResumeTiming();
}

// Registration and the building of the prefab happen once, before the loop; only Instantiate is
// timed. The registration has to precede it, since the prefab names its component just by the
// string "Widget".
void InstantiatePanelPrefab(benchmark::State& state) {
    engine::StaticState::ResetAll();
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &Register);
    auto prefab = MakePanel();
    for (auto _ : state) {
        engine::GameObject* go = engine::Instantiate(prefab);
        benchmark::DoNotOptimize(go);
        Teardown(state, go);
    }
}
BENCHMARK(InstantiatePanelPrefab)->Unit(benchmark::kMicrosecond);

void BuildPanelDirectly(benchmark::State& state) {
    engine::StaticState::ResetAll();
    for (auto _ : state) {
        engine::GameObject* root = engine::GameObject::Create("UIBench(Clone)");
        // The root stays inactive while the tree is built, and each object is parented before its
        // Widget is added, so the widgets join beneath an inactive root. The SetActive(true) at
        // the end then activates the finished tree in one go, and that cost is part of the timing.
        root->SetActive(false);
        for (int r = 0; r < kRows; ++r) {
            engine::GameObject* row = engine::GameObject::Create("Row" + std::to_string(r));
            row->transform()->SetParent(root->transform(), false);
            auto* w = row->AddComponent<Widget>();
            w->spriteName = "row";
            w->depth = r;
            for (int c = 0; c < kCells; ++c) {
                engine::GameObject* cell = engine::GameObject::Create("Cell" + std::to_string(c));
                cell->transform()->SetParent(row->transform(), false);
                // The same offsets as the prefab's cells: cell 3 sits at x = 30 within its row.
                cell->transform()->SetLocalPosition({c * 10.0f, 0, 0});
                auto* cw = cell->AddComponent<Widget>();
                cw->spriteName = "cell";
                cw->depth = c;
                cw->color = engine::Color(1, 1, 1, 1);
            }
        }
        root->SetActive(true);
        benchmark::DoNotOptimize(root);
        Teardown(state, root);
    }
}
BENCHMARK(BuildPanelDirectly)->Unit(benchmark::kMicrosecond);

}  // namespace bench

BENCHMARK_MAIN();
