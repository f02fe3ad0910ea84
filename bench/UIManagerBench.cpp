// The UI manager's hot paths: showing two exclusive full-screen panels in
// turn (each show closes the other) with 200 panel records and five hidden
// panels, loads done beforehand; and child look-ups by a plain name in a
// 2,000-object tree (worst case: the last object searched) beside the
// slash-path form of the same object.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "shell/GameScripts.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace {

constexpr int Records = 200, HiddenFillers = 4;

struct UiWorld {
    UiWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterGameUiScripts);
    }
    ~UiWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
};

void BM_ShowPanelPingPong(benchmark::State& state) {
    UiWorld world;
    zt::testing::UiPanelFixture panels;
    for (int i = 0; i < Records; ++i) {
        const std::string name = "Panel" + std::to_string(i);
        panels.Panel(name, i < 2 ? 1 : 2);
        panels.Prefab(name, "UIPanelBase");
    }
    panels.InitManager();
    auto* ui = zt::ZtUIManager::GetInstance();
    // Hidden panels kept around, below the count that releases one at once.
    for (int i = 2; i < 2 + HiddenFillers; ++i) {
        ui->ShowPanel("Panel" + std::to_string(i), true);
        panels.Pump();
        ui->ShowPanel("Panel" + std::to_string(i), false);
    }
    for (const char* name : {"Panel0", "Panel1"}) {
        ui->ShowPanel(name, true);
        panels.Pump();
        panels.Pump();
    }
    const std::string a = "Panel0", b = "Panel1";
    bool flip = false;
    for (auto _ : state) {
        ui->ShowPanel(flip ? a : b, true);
        flip = !flip;
    }
    state.counters["hidden"] = static_cast<double>(ui->closedPanels.size());
}
BENCHMARK(BM_ShowPanelPingPong)->Unit(benchmark::kMicrosecond);

// 1 + 40 + 40 × 49 objects; "Target" is the last grandchild of the last child.
engine::GameObject* BuildTree() {
    auto* top = engine::GameObject::Create("Root");
    for (int c = 0; c < 40; ++c) {
        auto* child = engine::GameObject::Create("Child" + std::to_string(c));
        child->transform()->SetParent(top->transform(), false);
        for (int g = 0; g < 49; ++g) {
            const bool last = c == 39 && g == 48;
            auto* grandchild = engine::GameObject::Create(last ? "Target" : "Node" + std::to_string(g));
            grandchild->transform()->SetParent(child->transform(), false);
        }
    }
    return top;
}

void BM_GetChildByPlainName(benchmark::State& state) {
    UiWorld world;
    engine::GameObject* top = BuildTree();
    for (auto _ : state) benchmark::DoNotOptimize(zt::ObjectCommon::GetChild(top, "Target"));
}
BENCHMARK(BM_GetChildByPlainName)->Unit(benchmark::kMicrosecond);

void BM_GetChildBySlashPath(benchmark::State& state) {
    UiWorld world;
    engine::GameObject* top = BuildTree();
    for (auto _ : state) benchmark::DoNotOptimize(zt::ObjectCommon::GetChild(top, "Child39/Target"));
}
BENCHMARK(BM_GetChildBySlashPath)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
