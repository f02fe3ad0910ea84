// A creature's drop of 30 items: the whole notice (one drop entity per item,
// added to the entity manager and given its show timers), against laying
// out the same ring and waves without creating entities, in the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "features/items/PropsMgr.h"
#include "platform/engine/StaticState.h"
#include "protocol/messages/scene_world.pb.h"
#include "protocol/records/entity.pb.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"

namespace {

constexpr int Items = 30, Monster = 600, MonsterId = 77;

zt::pb::PBEntity Record(int id, int type, float x, int tpl) {
    zt::pb::PBEntity record;
    record.set_entity_id(id);
    record.set_entity_type(static_cast<uint32_t>(type));
    record.set_template_id(static_cast<uint32_t>(tpl));
    record.mutable_position()->set_x(x);
    return record;
}

// A monster ten units from the player and an item sheet of the dropped templates.
struct DropWorld {
    DropWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::ItemFixtureBuilder items;
        for (int i = 0; i < 4; ++i) items.Item({.id = 2001 + i, .family = 2, .type = 301});
        items.SheetRow(Monster, "ConfCharacterSheet", zt::testing::RowMessage().Int32(1, Monster).bytes(),
                       "ConfCharacterSheet");
        items.Install();
        auto* entities = zt::Singleton<zt::EntityManager>::GetInstance();
        entities->AddEntity(0, 0, Record(1, 0, 10.0f, 0));
        entities->AddEntity(0, 2, Record(MonsterId, 2, 0.0f, Monster));
        notice.set_creature_id(MonsterId);
        for (int i = 0; i < Items; ++i) {
            auto* item = notice.mutable_props_list()->add_props_list();
            item->set_tpl_id(2001 + i % 4);
            item->set_item_num(1 + i);
        }
    }
    ~DropWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::pb::PBMsgS2CCreatureDropNotify notice;
};

void BM_OnPropsDrop(benchmark::State& state) {
    DropWorld world;
    auto* props = zt::Singleton<zt::PropsMgr>::GetInstance();
    for (auto _ : state) {
        props->OnPropsDrop(&world.notice);
        state.PauseTiming();
        props->Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(BM_OnPropsDrop)->Unit(benchmark::kMicrosecond);

void BM_RingLayoutOnly(benchmark::State& state) {
    DropWorld world;
    auto* props = zt::Singleton<zt::PropsMgr>::GetInstance();
    for (auto _ : state) {
        props->RefreshCellsPos(engine::Vector3(1.0f, 0.0f, 2.0f));
        benchmark::DoNotOptimize(props->LayOut(Items));
    }
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(BM_RingLayoutOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
