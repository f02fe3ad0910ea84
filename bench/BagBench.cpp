// The bag's hot paths: building a 200-grid pack from the bag message (each
// add leaves the pack in order, by insertion while it is sorted), against a
// full stable sort after every add and against appending every grid and
// sorting once, all with the same order; counting a template over four packs
// of 200 items; parsing a ten-entry cost text.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "features/items/ConsumeManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/RolePack.h"
#include "platform/engine/StaticState.h"
#include "protocol/messages/item.pb.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"

namespace {

constexpr int Grids = 200, Templates = 40;

// Templates that differ in every key of the bag order, and a fresh process state.
struct BagWorld {
    BagWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::ItemFixtureBuilder items;
        for (int i = 0; i < Templates; ++i)
            items.Item({.id = 100 + i, .family = 1 + i % 4, .type = 300 + i % 7, .itemClass = i % 6,
                        .level = (i * 7) % 50, .weight = i % 3});
        items.Install();
    }
    ~BagWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
};

std::vector<zt::testing::GridSpec> RandomGrids(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> tpl(100, 100 + Templates - 1), num(1, 20), time(0, 1000), bind(0, 1);
    std::vector<zt::testing::GridSpec> grids;
    for (int pos = 0; pos < Grids; ++pos)
        grids.push_back({.pos = pos, .tpl = tpl(rng), .num = num(rng), .bind = bind(rng) == 1, .gainTime = time(rng)});
    return grids;
}

void BM_PackInitFromMessage(benchmark::State& state) {
    BagWorld world;
    auto message = std::make_shared<zt::pb::PBMsgS2CItemPackInit>();
    *message->add_item_pack() = zt::testing::MakePack(1, Grids, RandomGrids(3));
    auto* bag = zt::Singleton<zt::PackDataManager>::GetInstance();
    for (auto _ : state) bag->OnItemPackInit(message);
    state.SetItemsProcessed(state.iterations() * Grids);
}
BENCHMARK(BM_PackInitFromMessage)->Unit(benchmark::kMillisecond);

// The same items and order, sorted after every append or once at the end.
void PackInitBySorting(benchmark::State& state, bool everyAdd) {
    BagWorld world;
    auto message = std::make_shared<zt::pb::PBItemPack>(zt::testing::MakePack(1, Grids, RandomGrids(3)));
    zt::RolePack sorter;
    for (auto _ : state) {
        zt::PackItemList items;
        items.reserve(Grids);
        for (const auto& grid : message->grid_list()) {
            items.push_back(std::make_shared<zt::PackItem>(
                std::shared_ptr<const zt::pb::PBPropsGrid>(message, &grid), zt::pb::E_PACK_MAIN));
            if (everyAdd) sorter.SortItem(items);
        }
        if (!everyAdd) sorter.SortItem(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * Grids);
}
void BM_PackInitSortAfterEveryAdd(benchmark::State& state) { PackInitBySorting(state, true); }
BENCHMARK(BM_PackInitSortAfterEveryAdd)->Unit(benchmark::kMillisecond);
void BM_PackInitAppendThenSortOnce(benchmark::State& state) { PackInitBySorting(state, false); }
BENCHMARK(BM_PackInitAppendThenSortOnce)->Unit(benchmark::kMillisecond);

void BM_ItemsCountOverFourPacks(benchmark::State& state) {
    BagWorld world;
    auto message = std::make_shared<zt::pb::PBMsgS2CItemPackInit>();
    for (int type : {1, 2, 3, 4}) *message->add_item_pack() = zt::testing::MakePack(type, Grids, RandomGrids(type));
    auto* bag = zt::Singleton<zt::PackDataManager>::GetInstance();
    bag->OnItemPackInit(message);
    int tpl = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bag->GetItemsCountByTplId(tpl));
        tpl = tpl == 100 + Templates - 1 ? 100 : tpl + 1;
    }
}
BENCHMARK(BM_ItemsCountOverFourPacks)->Unit(benchmark::kMicrosecond);

void BM_ConsumeInfoListOfTenEntries(benchmark::State& state) {
    const std::string text = "202,1500;203,20;2001,3;2002,bonus,1;1001,1;4001,12;206,99999;207,5;225,40;3001,2";
    for (auto _ : state) benchmark::DoNotOptimize(zt::ConsumeManager::GetConsumeInfoList(text));
}
BENCHMARK(BM_ConsumeInfoListOfTenEntries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
