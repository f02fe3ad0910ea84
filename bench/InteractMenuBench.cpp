// The interaction menu rebuilt for a list of all 19 button types, as each
// tap on another player rebuilds it: the buttons tested, the grid's copies
// made and captioned, the background sized. The copies of the previous
// showing are destroyed at the end of an untimed frame between two showings.
// Target: ≤ 0.3 ms a rebuild.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "features/social/UICommonInteractPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/records/entity.pb.h"
#include "shell/GameScripts.h"
#include "testing/ChatFixture.h"
#include "testing/CommonInteractBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"

namespace {

constexpr int ShowType = 6;

struct MenuWorld {
    MenuWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterGameUiScripts);
        std::vector<zt::testing::InteractButtonSpec> buttons;
        std::vector<std::int32_t> all;
        for (int type = 0; type <= 18; ++type) {
            buttons.push_back({.type = type, .desc = "button " + std::to_string(type)});
            all.push_back(type);
        }
        zt::testing::ItemFixtureBuilder items;
        zt::testing::AddObject(items, zt::testing::CommonInteractiveObject(buttons, {{ShowType, all}}));
        items.Install();
        zt::pb::PBEntity user;
        user.set_entity_id(7);
        user.mutable_position();
        *user.mutable_player_main_data() = zt::testing::Player(500, "me", 30);
        zt::Singleton<zt::EntityManager>::GetInstance()->AddEntity(0, 0, user);
        other = zt::testing::Player(600, "you", 20);
        other.set_guild_name("Lions");
        panel = engine::Instantiate(zt::testing::CommonInteractPanelPrefab()->Make())->GetComponent<zt::UICommonInteractPanel>();
        panel->Initialization();
    }
    ~MenuWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::testing::FrameStepper frames;
    zt::pb::PBPlayerMainData other;
    zt::UICommonInteractPanel* panel = nullptr;
};

void BM_InteractMenuRebuildAllButtonTypes(benchmark::State& state) {
    MenuWorld world;
    for (auto _ : state) {
        world.panel->RefreshUI(&world.other, ShowType);
        benchmark::DoNotOptimize(world.panel->buttonCount);
        state.PauseTiming();
        world.frames.Step();
        state.ResumeTiming();
    }
    state.counters["buttons"] = static_cast<double>(world.panel->Buttons().size());
}
BENCHMARK(BM_InteractMenuRebuildAllButtonTypes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
