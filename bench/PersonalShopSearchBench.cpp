// Keyword search of the personal shop (run on every change of the search
// box) over a 10,000-detail trade configuration with its item rows, beside
// a plain substring scan over names built beforehand; and the first search,
// which gathers the names from the item rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "features/shop/PersonalShopManager.h"
#include "platform/engine/StaticState.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"

namespace {

constexpr int Types = 20, PerType = 500, FirstItem = 100000;
const char* const Kinds[] = {"Sword", "Shield", "Herb", "Ring", "Helm", "Boots", "Scroll", "Gem"};

std::string NameOf(int i) { return std::string(Kinds[i % 8]) + " of the " + std::to_string(i) + " hills"; }

struct TradeWorld {
    TradeWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::ItemFixtureBuilder items;
        for (int i = 0; i < Types * PerType; ++i) items.Item({.id = FirstItem + i, .family = 1, .name = NameOf(i)});
        zt::testing::RowMessage info;
        for (int t = 0; t < Types; ++t) {
            zt::testing::RowMessage type;
            type.Int32(1, t + 1);
            for (int i = 0; i < PerType; ++i) type.Message(3, zt::testing::RowMessage().Int32(1, FirstItem + t * PerType + i));
            info.Message(1, type);
        }
        zt::testing::RowMessage config;
        config.String(1, "ConfTradeConfig").Message(12, info);
        items.Object("ConfTradeConfig", "ConfTradeConfig", config.bytes());
        items.Install();
        manager = zt::Singleton<zt::PersonalShopManager>::GetInstance();
        manager->GetItemListByKeyword("warm-up: every row decoded once");
        for (int i = 0; i < Types * PerType; ++i) names.push_back(NameOf(i));
    }
    ~TradeWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::PersonalShopManager* manager = nullptr;
    std::vector<std::string> names;
};

TradeWorld& World() {
    static TradeWorld world;
    return world;
}

// Keywords as typed: a common word, a rare one, one that matches nothing.
const char* const Keywords[] = {"Sword", "of the 4242 ", "Axe"};

void BM_KeywordSearch(benchmark::State& state) {
    TradeWorld& world = World();
    const std::string keyword = Keywords[state.range(0)];
    std::size_t found = 0;
    for (auto _ : state) {
        auto list = world.manager->GetItemListByKeyword(keyword);
        found = list ? list->size() : 0;
        benchmark::DoNotOptimize(list);
    }
    state.counters["found"] = static_cast<double>(found);
    state.SetLabel("target < 2 ms a search");
}
BENCHMARK(BM_KeywordSearch)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The first search after the trade configuration is read also gathers the
// names it searches.
void BM_FirstSearch(benchmark::State& state) {
    TradeWorld& world = World();
    for (auto _ : state) {
        world.manager->InitTradeConf();
        benchmark::DoNotOptimize(world.manager->GetItemListByKeyword("Sword"));
    }
}
BENCHMARK(BM_FirstSearch)->Unit(benchmark::kMicrosecond);

void BM_PlainScanOverBuiltNames(benchmark::State& state) {
    TradeWorld& world = World();
    const std::string keyword = Keywords[state.range(0)];
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<const std::string*> list;
        for (const std::string& name : world.names)
            if (name.find(keyword) != std::string::npos) list.push_back(&name);
        found = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_PlainScanOverBuiltNames)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
