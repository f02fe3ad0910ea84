// One refresh of the HUD minimap with 500 entity dots and 5 team dots: every
// dot moved to its entity's or member's place in the HUD frame, the own
// arrow turned and the position label set (target: at most 200 µs).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "features/team/TeamManager.h"
#include "platform/engine/StaticState.h"
#include "testing/TeamFixture.h"
#include "world/map/UIMainMapPanel.h"
#include "world/map/tests/MapFixtures.h"

namespace {

using namespace zt::maptest;

constexpr int Monsters = 499, Members = 5;

void BM_MiniMapRefresh(benchmark::State& state) {
    engine::StaticState::ResetAll();
    {
        zt::testing::TempDataRoot root;
        WriteMapData();
        zt::Singleton<zt::ZtSceneManager>::GetInstance()->LoadScene(kScene);
        AddUser(100, 100);
        std::vector<zt::NPCEntity*> monsters;
        for (int i = 0; i < Monsters; ++i)
            monsters.push_back(AddNpc(100 + i, kStranger, 41, static_cast<float>(i % 200), static_cast<float>(i / 3)));
        std::vector<zt::testing::TeamMemberSpec> team{{.roleId = kOwnRole}};
        for (int i = 0; i < Members; ++i) team.push_back({.roleId = 500 + i});
        zt::Singleton<zt::TeamManager>::GetInstance()->InitTeam(
            std::make_shared<zt::pb::PBMsgS2CTeamInit>(zt::testing::TeamInit(9, kOwnRole, team)));

        engine::GameObject* map = engine::GameObject::Create("MainMap");
        map->SetActive(false);
        Child(map, zt::UIMainMapPanel::PositionPath)->AddComponent<zt::UILabel>();
        MakeDotTemplate(Child(map, zt::UIMainMapPanel::TexturePath)->transform());
        auto* panel = map->AddComponent<zt::UIMainMapPanel>();
        map->SetActive(true);
        MapFrames frames;
        frames.Tick();
        if (panel->entityDots.size() != Monsters + 1 || panel->teamDots.size() != Members)
            state.SkipWithError("the minimap lacks dots");
        float drift = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // Everyone moves between refreshes, as in play.
            drift = std::fmod(drift + 0.5f, 10.0f);
            for (zt::NPCEntity* monster : monsters) monster->SetPosition(monster->get_position() + engine::Vector3(drift, 0, 0));
            // Past the interval by a frame: this Update refreshes.
            panel->updateTimer = zt::MapDotPanel::RefreshInterval + 0.01f;
            state.ResumeTiming();
            panel->Update();
        }
        benchmark::DoNotOptimize(panel->positionLabel.get());
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_MiniMapRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
