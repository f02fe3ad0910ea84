// The HUD's type switch: every registered sub-panel of the 27 is shown or
// hidden and hears the new type, over a configuration of 300 rows (a normal
// list and one list per HUD type).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/StaticState.h"
#include "testing/FrameStepper.h"
#include "testing/HudBuilder.h"
#include "testing/TempDataRoot.h"
#include "ui/hud/UIHudPanel.h"

namespace {

// Times repeated type switches on a HUD built from generated configuration. A lambda fills the
// normal list and the fourteen type lists, the data is written out, and only then is the HUD built
// and given a frame to settle. The timed loop calls the panel's switch directly, with no frames
// between.
void BM_SwitchHudPanelByHudType(benchmark::State& state) {
    engine::StaticState::ResetAll();
    {
        zt::testing::TempDataRoot root;
        using P = zt::UIHudPanel::Paths;
        const std::vector<std::string> names = {
            P::Joystick, P::PlayerInfo, P::TaskTeam, P::MainMap,  P::Chat,        P::TopLeft,     P::SkillBar,
            P::Buttons0, P::Buttons1,   P::Buttons2, P::Interaction, P::KickGuild, P::Dungeon,    P::Pvp,
            P::Countdown, P::Hug,       P::Ride,     P::Behaviour, P::DamageState, P::Evolution, P::TangledFight,
            P::GuildBattle, P::FlushTime, P::CampBattle};
        zt::testing::HudDataSet data;
        int n = 0;
        // n runs on across the lists. 7 shares no factor with the 24 names, so the 20 rows of a
        // list name 20 different panels, and the next list starts elsewhere: type 1 begins at 20 *
        // 7 % 24 = 20.
        auto rows = [&](std::vector<zt::testing::HudDataSet::Panel>& list) {
            for (int i = 0; i < 20; ++i, ++n)
                list.push_back({names[static_cast<size_t>(n * 7 % names.size())], n % 4, n % 2 == 0});
        };
        rows(data.normal);
        for (int type = 1; type <= 14; ++type) rows(data.types[type]);
        data.Write();
        zt::testing::HudBuilder hud;
        hud.Activate();
        zt::testing::FrameStepper frames;
        frames.Step();
        int type = 0;
        for (auto _ : state) {
            // Cycles 1 to 14 and back to 1, so each switch asks for a different type from the
            // last.
            type = type % 14 + 1;
            hud.panel()->SwitchHudPanelByHudType(type, false);
        }
        benchmark::DoNotOptimize(hud.panel()->hudNameInfos.size());
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_SwitchHudPanelByHudType)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
