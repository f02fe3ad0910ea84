// Per-frame cost of the frame driver with many scripts, reported per script.
// Baseline in the same run: a bare loop of virtual calls over the same scripts.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"

namespace {

// Measures what the driver adds to each script's per-frame call. Both benchmarks fill a reset
// engine with the same number of Tickers, whose Update is a single increment so that dispatch
// dominates. One reaches them through FrameDriver::Step, the other through base pointers, so the
// difference between the results is the driver's share.
class Ticker : public engine::MonoBehaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

void FrameWithScripts(benchmark::State& state) {
    engine::StaticState::ResetAll();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    auto* clock = engine::FrameDriver::manualClock();
    clock->Advance(1.0 / 30);
    engine::FrameDriver::Step();  // runs Start once
    for (auto _ : state) {
        clock->Advance(1.0 / 30);
        engine::FrameDriver::Step();
    }
    // The count is multiplied by the iterations, divided by the elapsed time and then inverted,
    // which gives seconds per script: 50 µs for 10,000 scripts is reported as 5e-9.
    state.counters["ns_per_script"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::StaticState::ResetAll();
}
BENCHMARK(FrameWithScripts)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BareVirtualCalls(benchmark::State& state) {
    engine::StaticState::ResetAll();
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::MonoBehaviour*> scripts;
    for (int i = 0; i < count; ++i) scripts.push_back(engine::GameObject::Create("ticker")->AddComponent<Ticker>());
    for (auto _ : state) {
        for (auto* s : scripts) s->Update();
        // Makes the compiler treat the tick increments as observed, so they cannot be merged
        // across passes.
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_script"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::StaticState::ResetAll();
}
BENCHMARK(BareVirtualCalls)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
