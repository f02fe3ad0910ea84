// Title look-ups over a catalogue of 1,000 titles listed under 2 types with
// 3 nodes each: the node id of a title turned into its title id and into
// its coloured name, by the catalogue walk and through the node index (the
// two are checked to agree first, also after the role's node changes), and
// the catalogue built from the title lists.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/Singleton.h"
#include "features/fashion/TitleManager.h"
#include "platform/engine/StaticState.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/TitleFixture.h"

namespace {

using zt::TitleManager;

constexpr int Titles = 1000, Types = 2, Nodes = 3;

TitleManager* Manager() { return zt::Singleton<TitleManager>::GetInstance(); }

void Install() {
    zt::testing::ItemFixtureBuilder items;
    zt::testing::AddGeneratedTitles(items, Titles, Types, Nodes);
    items.Install();
    // Every tenth title is owned at its last node, as a role's list sets them.
    for (int i = 0; i < Titles; i += 10)
        for (zt::TitleInfo& info : *Manager()->GetTitleInfoListById(1000 + i)) info.set_NodeId(100000 + 10 * i + 2);
}

// Current nodes across the catalogue, nodes no entry holds now and one of no title.
std::vector<int> Queries() {
    std::vector<int> nodes;
    for (int i = 0; i < Titles; i += 7) nodes.push_back(100000 + 10 * i + (i % 10 == 0 ? 2 : 0));
    for (int i = 0; i < Titles; i += 31) nodes.push_back(100000 + 10 * i + 1);
    nodes.push_back(5);
    return nodes;
}

void CheckAgreement() {
    for (int i = 0; i < Titles; ++i)
        for (int n = 0; n < Nodes; ++n) {
            const int node = 100000 + 10 * i + n;
            if (Manager()->GetConfTitleId(node) != Manager()->GetConfTitleIdByScan(node) ||
                TitleManager::GetQualityColorTitleNodeName(node) != Manager()->GetQualityColorTitleNodeNameByScan(node)) {
                std::fprintf(stderr, "node index and catalogue walk disagree on node %d\n", node);
                std::abort();
            }
        }
}

template <class Lookup>
void RunLookups(benchmark::State& state, Lookup lookup) {
    engine::StaticState::ResetAll();
    {
        zt::testing::TempDataRoot root;
        Install();
        CheckAgreement();
        Manager()->GetTitleInfoListById(1003)->front().set_NodeId(100031);
        CheckAgreement();
        const std::vector<int> nodes = Queries();
        std::size_t i = 0;
        for (auto _ : state) benchmark::DoNotOptimize(lookup(nodes[i++ % nodes.size()]));
    }
    engine::StaticState::ResetAll();
}

void BM_GetConfTitleIdByScan(benchmark::State& state) {
    RunLookups(state, [](int node) { return Manager()->GetConfTitleIdByScan(node); });
}
BENCHMARK(BM_GetConfTitleIdByScan)->Unit(benchmark::kMicrosecond);

void BM_GetConfTitleId(benchmark::State& state) {
    RunLookups(state, [](int node) { return Manager()->GetConfTitleId(node); });
}
BENCHMARK(BM_GetConfTitleId)->Unit(benchmark::kMicrosecond);

void BM_GetQualityColorTitleNodeNameByScan(benchmark::State& state) {
    RunLookups(state, [](int node) { return Manager()->GetQualityColorTitleNodeNameByScan(node); });
}
BENCHMARK(BM_GetQualityColorTitleNodeNameByScan)->Unit(benchmark::kMicrosecond);

void BM_GetQualityColorTitleNodeName(benchmark::State& state) {
    RunLookups(state, [](int node) { return TitleManager::GetQualityColorTitleNodeName(node); });
}
BENCHMARK(BM_GetQualityColorTitleNodeName)->Unit(benchmark::kMicrosecond);

// Target: 2 ms for the whole catalogue.
void BM_InitTitleDictByConf(benchmark::State& state) {
    engine::StaticState::ResetAll();
    {
        zt::testing::TempDataRoot root;
        Install();
        for (auto _ : state) {
            Manager()->InitTitleDictByConf();
            benchmark::DoNotOptimize(Manager()->get_TitleTabDict().size());
        }
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_InitTitleDictByConf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
