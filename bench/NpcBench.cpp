// The talk-button step with 300 entities in view, 10 of them talkable NPCs
// within 2 units of the player, against a plain scan of every entity with
// exact distances in the same run; and the function-NPC look-up over a
// table of 1,000 NPCs through the manager's id index against a linear search.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "features/cutscene/NPCManager.h"
#include "platform/engine/StaticState.h"
#include "testing/NpcConfigBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"

namespace {

constexpr int InView = 300, Near = 10, TableRows = 1000, TraderSheet = 9001;

zt::pb::PBEntity Record(int id, int type, float x, float z, int templateId) {
    zt::pb::PBEntity record;
    record.set_entity_id(id);
    record.set_entity_type(static_cast<uint32_t>(type));
    record.set_template_id(static_cast<uint32_t>(templateId));
    record.mutable_position()->set_x(x);
    record.mutable_position()->set_z(z);
    return record;
}

struct NpcWorld {
    NpcWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::NpcConfigBuilder tables;
        tables.Sheet({.id = TraderSheet, .creatureType = 1});
        for (int i = 0; i < TableRows; ++i)
            tables.Npc({.sheetId = 20000 + i, .functions = {{.id = i + 1, .name = "f", .events = "506"}}});
        tables.Install();
        auto* manager = zt::Singleton<zt::EntityManager>::GetInstance();
        zt::pb::PBEntity user = Record(1, 0, 0, 0, 0);
        user.mutable_player_main_data()->set_role_id(1);
        manager->AddEntity(0, 0, user);
        for (int i = 0; i < InView - 1; ++i) {
            // The first ten stand within 2 units; the rest further out.
            const float distance = i < Near ? 0.5f + 0.1f * static_cast<float>(i) : 3.0f + static_cast<float>(i % 40);
            const float angle = static_cast<float>(i) * 0.7f;
            auto* npc = dynamic_cast<zt::NPCEntity*>(manager->AddEntity(
                0, 2, Record(100 + i, 2, distance * std::cos(angle), distance * std::sin(angle), TraderSheet)));
            if (npc) npc->logicType = 34;
        }
        npcs = zt::SingleBase<zt::NPCManager>::GetInstance();
    }
    ~NpcWorld() { engine::StaticState::ResetAll(); }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::NPCManager* npcs = nullptr;
};

void BM_TalkButtonStep(benchmark::State& state) {
    NpcWorld world;
    for (auto _ : state) {
        world.npcs->DoUpdate(0.0f);
        benchmark::DoNotOptimize(world.npcs->AutoSelectEntityId);
    }
}
BENCHMARK(BM_TalkButtonStep);

// Baseline: every entity, exact distances, the nearest talkable one kept.
void BM_TalkButtonPlainScan(benchmark::State& state) {
    NpcWorld world;
    auto* manager = zt::Singleton<zt::EntityManager>::GetInstance();
    for (auto _ : state) {
        const zt::EntityBase* user = manager->get_userEntity();
        const engine::Vector3 origin = user->get_position();
        int best = 0;
        float bestDistance = zt::NPCManager::TalkDistance;
        for (const auto& entity : manager->get_allEntity()) {
            auto* npc = dynamic_cast<const zt::NPCEntity*>(entity.get());
            if (!npc || npc == user) continue;
            const engine::Vector3 d = npc->get_position() - origin;
            const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            if (distance <= bestDistance && (npc->ShowState == 1 || npc->ShowState == 3) &&
                npc->get_EntityLogicType() == 34) {
                best = npc->get_entityId();
                bestDistance = distance;
            }
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_TalkButtonPlainScan);

// The manager's look-up, through its id index.
void BM_IsFunctionNpc(benchmark::State& state) {
    NpcWorld world;
    int sheet = 0;
    for (auto _ : state) {
        int funcId = 0;
        benchmark::DoNotOptimize(world.npcs->IsFunctionNPC(20000 + sheet, funcId));
        sheet = (sheet + 337) % TableRows;
    }
}
BENCHMARK(BM_IsFunctionNpc);

// Baseline: the linear search over the table in list order.
void BM_IsFunctionNpcLinearSearch(benchmark::State& state) {
    NpcWorld world;
    const zt::ConfNpcConfig* config = world.npcs->get_NpcConfig();
    int sheet = 0;
    for (auto _ : state) {
        bool isFunction = false;
        for (const zt::ConfNpcFunction& entry : config->npc())
            if (entry.npc_id() == 20000 + sheet) {
                isFunction = !entry.functions().empty();
                break;
            }
        benchmark::DoNotOptimize(isFunction);
        sheet = (sheet + 337) % TableRows;
    }
}
BENCHMARK(BM_IsFunctionNpcLinearSearch);

}  // namespace

BENCHMARK_MAIN();
