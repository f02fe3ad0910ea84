// Target choice of a cast with 300 entities in view: TargetManager's search
// (masks parsed once per stage row and kept) against the same filter that
// parses the four mask strings again for every candidate. Both answers are
// checked equal before timing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "combat/skills/TargetManager.h"
#include "config/ConfSkillLogic.h"
#include "config/XmlSheetConfigManager.h"
#include "core/CommonUtils.h"
#include "platform/engine/StaticState.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"

namespace {

// Sets up one crowded view that both searches share, then times each on it. View fills the entity
// manager around a user with id 1 and keeps the skill stage row that both Cached() and
// ParsePerCandidate() read. World() creates the view once for the whole process and compares the
// two answers before handing it out, so neither loop can start on searches that disagree. An
// answer of 0 means no target throughout, which works because entity ids here start at 1.
constexpr int InView = 300;

struct View {
    View() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::CombatConfigBuilder tables;
        tables.Logic({.id = 8001, .skillId = 302, .relationMask = "100", .statusMask = "10", .entityTypeMask = "100",
                      .creatureTypeMask = "10"})
            .Character({.id = 7000, .creatureType = 1})
            .Character({.id = 7001, .creatureType = 1, .attackable = false})
            .Character({.id = 7002, .creatureType = 2})
            .Warning({.radius = 40, .changeTargetRadius = 6});
        tables.Install();
        auto* entities = zt::Singleton<zt::EntityManager>::GetInstance();
        zt::pb::PBEntity user;
        user.set_entity_id(1);
        user.set_entity_type(0);
        user.mutable_position()->set_x(0);
        entities->AddEntity(1, 0, user);
        // The fixed seed puts the candidates in the same places in every run, so the chosen target
        // is repeatable.
        std::mt19937 rng(3);
        for (int i = 0; i < InView; ++i) {
            zt::pb::PBEntity record;
            record.set_entity_id(100 + i);
            record.set_entity_type(2);
            // Most candidates fail a mask: protected, dead, or of another creature type.
            const int kind = i % 4;
            // The four kinds come to 75 entities each. Kind 0 is plain, kind 1 shares its template
            // but gets state 1 below, kind 2 is not attackable and kind 3 has creature type 2.
            record.set_template_id(kind == 2 ? 7001 : kind == 3 ? 7002 : 7000);
            record.set_fight_mode(zt::pb::FIGHT_MODE_KILL);
            if (kind == 1) record.set_state(1);
            // Coordinates run from -30.00 to 29.99 in steps of 0.01. A corner lies about 42.4 from
            // the user at the origin, just past the search radius of 40, so nearly all candidates
            // are in reach.
            record.mutable_position()->set_x(static_cast<float>(rng() % 6000) / 100.0f - 30.0f);
            record.mutable_position()->set_z(static_cast<float>(rng() % 6000) / 100.0f - 30.0f);
            entities->AddEntity(0, 2, record);
        }
        // Can be fetched only after Install; the row belongs to the config manager and the view
        // just points at it.
        stage = zt::XmlSheetConfigManager::GetInstance()->GetEntitySheetById<zt::ConfSkillLogic>(8001, true);
    }
    ~View() {
        engine::StaticState::ResetAll();
        root.reset();
    }

    // The same four filters over the same candidates, each mask string
    // parsed again for every candidate.
    int ParsePerCandidate() const {
        zt::TargetManager* targets = zt::Singleton<zt::TargetManager>::GetInstance();
        auto ids = zt::Singleton<zt::EntityManager>::GetInstance()->GetEntityInRange(1, 40);
        if (!ids) return 0;
        // Replaces the list with those that pass, in their old order, so each later filter sees
        // only the survivors of the earlier ones.
        auto keep = [&](auto check) {
            std::vector<int> kept;
            for (int id : *ids)
                if (check(id)) kept.push_back(id);
            *ids = std::move(kept);
        };
        // The mask is parsed inside the lambda on purpose; moved outside, it would be parsed once
        // and the baseline would lose the cost it is there to show.
        keep([&](int id) { return targets->CheckRelationMask(zt::CommonUtils::GetMask(stage->relation_mask()), id); });
        keep([&](int id) { return targets->CheckStatusMask(zt::CommonUtils::GetMask(stage->status_mask()), id); });
        keep([&](int id) { return targets->CheckEntityTypeMask(zt::CommonUtils::GetMask(stage->entity_type_mask()), id); });
        keep([&](int id) {
            return targets->CheckCreatureTypeMask(zt::CommonUtils::GetMask(stage->creature_type_mask()), id);
        });
        // The user's own id may still be in the list and is passed over. The first survivor wins,
        // so the result depends on the order in which GetEntityInRange lists the entities.
        for (int id : *ids)
            if (id != 1) return id;
        return 0;
    }
    int Cached() const {
        // Stays 0 if the search writes no target; the call's return value is not looked at.
        int id = 0;
        zt::Singleton<zt::TargetManager>::GetInstance()->TryGetTargetListBySkill(1, stage, id);
        return id;
    }

    std::unique_ptr<zt::testing::TempDataRoot> root;
    const zt::ConfSkillLogic* stage = nullptr;
};

View& World() {
    static View view;
    static const bool checked = [] {
        // A result of 0 is refused too, since two searches that both found nothing would agree
        // without proving anything. These calls also run the cached search before timing, so its
        // first parse of the masks stays out of the measured loop.
        if (view.Cached() == 0 || view.Cached() != view.ParsePerCandidate()) {
            std::fprintf(stderr, "TargetSelectionBench: the two searches disagree (%d, %d)\n", view.Cached(),
                         view.ParsePerCandidate());
            std::abort();
        }
        return true;
    }();
    (void)checked;
    return view;
}

void BM_TryGetTargetListBySkill_CachedMasks(benchmark::State& state) {
    View& view = World();
    for (auto _ : state) benchmark::DoNotOptimize(view.Cached());
}
BENCHMARK(BM_TryGetTargetListBySkill_CachedMasks);

void BM_TargetSearch_ParseMasksPerCandidate(benchmark::State& state) {
    View& view = World();
    for (auto _ : state) benchmark::DoNotOptimize(view.ParsePerCandidate());
}
BENCHMARK(BM_TargetSearch_ParseMasksPerCandidate);

}  // namespace

BENCHMARK_MAIN();
