// A buff-event storm on the HUD's buff icon row: the player holds 40 shown
// buffs and 60 of them change in one frame, each change raising the
// buffs-changed event. The row as built rebuilds its icons on every event;
// the alternative marks the event and rebuilds once at the end of the frame.
#include <benchmark/benchmark.h>

#include <string>

#include "combat/fight/BuffExt.h"
#include "combat/skills/tests/SkillTestSupport.h"
#include "combat/ui/UIBuffIconManager.h"
#include "core/ClientEventManager.h"
#include "core/ClientTime.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/PrefabBuilder.h"
#include "testing/SkillScreensPrefab.h"
#include "testing/TempDataRoot.h"

namespace {

constexpr int Buffs = 40, ChangesPerFrame = 60, FirstBuff = 4001;

// Runs the same storm for both benchmarks; `coalesce` only chooses who answers the event. The
// inner block destroys the tables, frames and temporary root before the last reset.
void Storm(benchmark::State& state, bool coalesce) {
    engine::StaticState::ResetAll();
    {
        zt::testing::TempDataRoot root;
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterGameUiScripts);
        zt::testing::CombatConfigBuilder tables;
        for (int i = 0; i < Buffs; ++i)
            tables.Buff({.id = FirstBuff + i, .uiShow = 1, .icon = "b" + std::to_string(i)});
        tables.Install();
        zt::skilltest::AddUser();
        zt::testing::PrefabBuilder prefab("BuffIcons");
        zt::testing::SkillScreensPrefab::BuffIconRow(prefab.root());
        auto* row = engine::Instantiate(prefab.Make())->GetComponent<zt::UIBuffIconManager>();
        zt::testing::FrameStepper frames;
        frames.Step();
        // Adds ids 1 to 40 with buffs 4001 to 4040. The timed loop uses the same pairs, so it
        // touches these buffs and brings in no new ones.
        for (int i = 0; i < Buffs; ++i) zt::BuffExt::AddBuff(1, i + 1, FirstBuff + i, 60000, 60000, 1);
        frames.Step();
        auto* events = zt::MonoBehaviourSingle<zt::ClientEventManager>::GetInstance();
        bool changed = false;
        if (coalesce) {
            // The row's own handler has to go first, or it would still rebuild on every event
            // beside the flag.
            events->UnRegisterEvent(zt::BuffExt::EventBuffsChanged,
                                    zt::EventDelegate(ZT_DELEGATE(row, &zt::UIBuffIconManager::OnBuffChangedEvent)));
            events->RegisterEvent(zt::BuffExt::EventBuffsChanged,
                                  zt::EventDelegate([&changed](const zt::ClientEvent&) { changed = true; }));
        }
        // Taken after the icons are first shown, so icons_made reports only the growth in children
        // during the timed loop; 0 means that none were added.
        const int childrenAfterWarmUp = row->transform()->childCount();
        int change = 0;
        for (auto _ : state) {
            // `change` runs on across iterations: the first covers ids 1 to 40 and then 1 to 20
            // again. As 40 is not a multiple of 3, a buff's last argument differs at each visit:
            // id 1 gets 1 at change 0, 2 at change 40 and 3 at change 80.
            for (int i = 0; i < ChangesPerFrame; ++i, ++change)
                zt::BuffExt::AddBuff(1, change % Buffs + 1, FirstBuff + change % Buffs, 60000, 60000, change % 3 + 1);
            // One iteration stands for one frame: however many of the 60 changes raised the event,
            // the row is rebuilt once, and not at all if none did.
            if (coalesce && changed) {
                changed = false;
                row->OnBuffChanged(nullptr);
            }
        }
        state.counters["icons_made"] = row->transform()->childCount() - childrenAfterWarmUp;
        state.counters["shown"] = static_cast<double>(row->shownIcons.size());
    }
    engine::StaticState::ResetAll();
}

void BM_BuffStormRebuildPerEvent(benchmark::State& state) { Storm(state, false); }
void BM_BuffStormRebuildOncePerFrame(benchmark::State& state) { Storm(state, true); }
BENCHMARK(BM_BuffStormRebuildPerEvent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuffStormRebuildOncePerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
