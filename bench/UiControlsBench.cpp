// The interface controls' hot paths: a one-row scroll step of a list view
// with 10 rows over 100,000 items (the clip offset moves, WrapContent
// recycles one row and fills it), and icon churn in one atlas of 64 cells
// over 10,000 icon paths (every new icon evicts the oldest released one), and
// 1,000 entries appended one by one to a list of at most 10 rows (target
// 300 µs in all) against one append of all 1,000.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/RenderLog.h"
#include "platform/engine/StaticState.h"
#include "resources/runtime/RenderTextureAtlas.h"
#include "testing/ListViewFixture.h"
#include "testing/TempDataRoot.h"

namespace {

class BenchRow : public zt::UIListItem {
public:
    void OnInitItem() override { shown = get_data().Get<int>() ? *get_data().Get<int>() : -1; }
    int shown = -1;
};

void BM_ListScrollStep(benchmark::State& state) {
    engine::StaticState::ResetAll();
    {
        zt::testing::TempDataRoot root;
        zt::testing::ListViewFixture f;
        for (int i = 0; i < 100000; ++i) f.list->AddDataItem<BenchRow>(runtime::Box(i));
        // Down 1,000 rows, then back up, one row per step.
        int step = 0;
        float direction = 100.0f;
        for (auto _ : state) {
            f.Scroll(direction);
            if (++step == 1000) {
                step = 0;
                direction = -direction;
            }
        }
        benchmark::DoNotOptimize(f.list->GetMinInstanceIndex());
    }
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_ListScrollStep);

void ListAppend(benchmark::State& state, bool oneByOne) {
    engine::StaticState::ResetAll();
    {
        zt::testing::TempDataRoot root;
        zt::testing::ListViewFixture f;
        for (auto _ : state) {
            if (oneByOne)
                for (int i = 0; i < 1000; ++i) f.list->AddDataItem<BenchRow>(runtime::Box(i));
            else
                f.list->AddItem<BenchRow>(1000, false);
            state.PauseTiming();
            f.list->Clear();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(f.list->totalCount);
    }
    engine::StaticState::ResetAll();
}
void BM_ListAddItem1000(benchmark::State& state) { ListAppend(state, true); }
void BM_ListAddItem1000AtOnce(benchmark::State& state) { ListAppend(state, false); }
BENCHMARK(BM_ListAddItem1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListAddItem1000AtOnce)->Unit(benchmark::kMicrosecond);

void BM_AtlasIconChurn(benchmark::State& state) {
    engine::StaticState::ResetAll();
    auto image = std::make_shared<engine::Texture2D>(4, 4);
    // The loader answers at once, as a cached icon does.
    zt::CustomLoaderDelegate loader = [image](const std::string&, zt::CustomLoaderCallbackDelegate,
                                              zt::CustomLoaderCallbackDelegate final) { final(image); };
    // 257 / (31 + 1) cells: 8 × 8.
    zt::RenderTextureAtlas atlas(257, 257, engine::RenderTextureFormat::ARGB32, 31, 31, 1, loader);
    std::vector<std::string> paths;
    for (int i = 0; i < 10000; ++i) paths.push_back("icons/item_" + std::to_string(i));
    std::vector<std::uint32_t> order(1 << 16);
    std::uint32_t seed = 12345;
    for (auto& o : order) {
        seed = seed * 1664525u + 1013904223u;
        o = (seed >> 8) % paths.size();
    }
    std::deque<const std::string*> held;
    engine::MaterialPtr material;
    engine::Rect uv;
    std::size_t at = 0;
    std::int64_t operations = 0;
    for (auto _ : state) {
        const std::string& path = paths[order[at++ & (order.size() - 1)]];
        if (atlas.GetIcon(path, {}, material, uv)) held.push_back(&path);
        // Widgets hold 32 icons at a time; the rest of the cells are released.
        if (held.size() > 32) {
            atlas.ReleaseIcon(*held.front());
            held.pop_front();
        }
        operations += 2;
        if ((at & 1023) == 0) engine::RenderLog::Clear();
    }
    state.counters["ops/s"] = benchmark::Counter(static_cast<double>(operations), benchmark::Counter::kIsRate);
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_AtlasIconChurn);

}  // namespace

BENCHMARK_MAIN();
